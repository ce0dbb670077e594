// Setting up a database directory: creating the directory and every table
// file of its catalogue that is missing. Existing files are never changed;
// those whose layout differs from the catalogue are reported.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "catalogue.h"

namespace dbtool {

struct FileDifference {
    QString path;
    QStringList differences;
};

struct InitReport {
    // Paths of the files created, in catalogue order.
    QStringList created;
    // Existing files whose layout differs from the catalogue.
    QList<FileDifference> differing;
};

// Creates the directory (with its parents) and its missing table files. A
// file whose name matches a catalogued one ignoring case counts as present.
// Fails with db::EDatabaseError when the directory or a file cannot be
// created; files created before the failure stay.
InitReport initDirectory(const QString& directory, DirectoryKind kind);

}  // namespace dbtool
