/*
 * Adds each directory's demo rows after running initDirectory. Files are visited in catalogue
 * order, so header files are written before their line files. Each file's writer commits on its
 * own. The keys of header rows added in this run are gathered per file and decide which line rows
 * may follow.
 */
#include "demo.h"

#include <QHash>
#include <QSet>

#include "row_writer.h"
#include "table_file.h"

namespace dbtool {

namespace {

QList<DemoTable> demoRows(DirectoryKind kind, const QDate& today) {
    return kind == DirectoryKind::Store ? storeDemoRows(today) : commonDemoRows(today);
}

bool differs(const InitReport& init, const QString& path) {
    for (const FileDifference& d : init.differing) {
        if (d.path == path)
            return true;
    }
    return false;
}

}  // namespace

DemoReport loadDemoRows(const QString& directory, DirectoryKind kind, const QDate& today) {
    DemoReport report;
    report.init = initDirectory(directory, kind);
    QHash<QString, QList<QVariantList>> demo;
    for (const DemoTable& table : demoRows(kind, today))
        demo.insert(table.fileName, table.rows);
    // The keys of the header rows added by this run, per header file.
    QHash<QString, QSet<QString>> addedKeys;
    // The catalogue lists headers before their lines.
    for (const TableDefinition& table : catalogue(kind)) {
        const QString path = findFileIgnoringCase(directory, table.fileName);
        // A file with an empty path, or one the init report lists as differing, gets no rows and
        // no entry in report.files.
        if (path.isEmpty() || differs(report.init, path))
            continue;
        // Keys are recorded only for single-column keys; jual1.db, keyed on two columns, records
        // none.
        const qsizetype keyColumn =
            table.primaryKey.size() == 1 ? table.columnIndex(table.primaryKey.first()) : -1;
        const qsizetype linkColumn = table.columnIndex(table.linkColumn);
        // Keyed tables pass Skip; an insert that returns false is neither counted nor recorded.
        const OnDuplicateKey onDuplicate =
            table.primaryKey.isEmpty() ? OnDuplicateKey::Fail : OnDuplicateKey::Skip;
        RowWriter writer(path);
        int added = 0;
        for (const QVariantList& row : demo.value(table.fileName)) {
            // On a second run the header "00001" is already present and is skipped, so its key is
            // never recorded and all its lines are skipped as well.
            if (linkColumn >= 0 &&
                !addedKeys.value(table.headerFile).contains(row[linkColumn].toString())) {
                continue;
            }
            if (!writer.insert(row, onDuplicate))
                continue;
            ++added;
            if (keyColumn >= 0)
                addedKeys[table.fileName].insert(row[keyColumn].toString());
        }
        // Each file's rows are committed together, before the next file is opened.
        writer.commit();
        report.files.append({path, added});
    }
    return report;
}

}  // namespace dbtool
