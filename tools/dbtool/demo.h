// Demo rows: a small, sensible set of rows for every table of a directory,
// enough that each program shows something, and the loader that adds them.
// Loading creates missing files first and never adds a row twice.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariantList>

#include "catalogue.h"
#include "directory_init.h"

namespace dbtool {

struct DemoTable {
    QString fileName;
    QList<QVariantList> rows;
};

// The demo rows of each directory. Document numbers and dates follow today:
// the store's sale and purchase carry the current month's first number
// ("yyyymm0001") and today's date.
QList<DemoTable> storeDemoRows(const QDate& today);
QList<DemoTable> commonDemoRows(const QDate& today);

struct DemoFileResult {
    QString path;
    int added = 0;
};

struct DemoReport {
    InitReport init;
    // Per file in catalogue order, how many rows were added (files that
    // differ are left out).
    QList<DemoFileResult> files;
};

// Initialises the directory, then adds the demo rows. A keyed table gets
// each row whose key is not present yet. The lines of a document go in only
// together with their header, when the header row was added by this run, so
// that running the load twice adds nothing and no demo line joins a
// document of the user's. Files that differ from the catalogue get no rows.
// Each file's rows are added in one transaction. Fails with
// db::EDatabaseError; files completed before the failure keep their rows.
DemoReport loadDemoRows(const QString& directory, DirectoryKind kind, const QDate& today);

}  // namespace dbtool
