/*
 * Gives tests a QTemporaryDir to fill with table files. A catalogued file is looked up by kind and
 * name and then built through the same createTableFile path as an ad-hoc definition. createAll
 * hands the whole directory to initDirectory, and insert finds the file ignoring case and writes
 * every row through one RowWriter.
 */
#include "test_directory.h"

#include "db/errors.h"
#include "directory_init.h"
#include "row_writer.h"
#include "table_file.h"

namespace dbtool {

TestDirectory::TestDirectory() {
    if (!dir_.isValid()) {
        throw db::EDatabaseError(
            QStringLiteral("Cannot create a temporary directory: %1").arg(dir_.errorString()));
    }
}

QString TestDirectory::create(DirectoryKind kind, const QString& fileName) {
    const TableDefinition* table = findTable(kind, fileName);
    if (!table) {
        throw db::EDatabaseError(QStringLiteral("The %1 catalogue has no table file %2")
                                     .arg(directoryKindName(kind), fileName));
    }
    return create(*table);
}

QString TestDirectory::create(const TableDefinition& table) {
    return createTableFile(path(), table);
}

void TestDirectory::createAll(DirectoryKind kind) {
    initDirectory(path(), kind);
}

void TestDirectory::insert(const QString& fileName, const QList<QVariantList>& rows) {
    const QString file = findFileIgnoringCase(path(), fileName);
    if (file.isEmpty()) {
        throw db::EDatabaseError(
            QStringLiteral("Table file %1 not found in %2").arg(fileName, path()));
    }
    // Commit follows the loop, so a row that throws leaves it unreached.
    RowWriter writer(file);
    for (const QVariantList& row : rows)
        writer.insert(row);
    writer.commit();
}

}  // namespace dbtool
