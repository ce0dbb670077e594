// Table files on disk: finding one in a directory whatever the case of its
// name, creating one from its definition, and telling how an existing file's
// layout differs from its definition. A created file belongs to the
// directory; nothing here changes or removes an existing file.
#pragma once

#include <QString>
#include <QStringList>

#include "catalogue.h"

namespace dbtool {

// The path of the entry of that name in the directory, compared ignoring
// case (an exact match wins); empty when there is none.
QString findFileIgnoringCase(const QString& directory, const QString& fileName);

// Creates the table file in an existing directory and returns its path. The
// file is built under a temporary name and renamed into place, so a failure
// leaves no half-made file behind. Fails with db::EDatabaseError when the
// directory is missing, a file of that name (in any case) exists, or SQLite
// refuses.
QString createTableFile(const QString& directory, const TableDefinition& table);

// How the file's table differs from the definition: one text per difference
// in the columns (names, declared types, order) or the primary key; empty
// when they agree. A file that cannot be read yields one text saying why.
QStringList compareTableFile(const QString& path, const TableDefinition& table);

}  // namespace dbtool
