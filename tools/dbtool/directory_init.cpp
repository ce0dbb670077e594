/*
 * Walks the kind's catalogue in order, creating each table file not found in any letter case and
 * comparing each found one with its definition, collecting both outcomes in one report.
 */
#include "directory_init.h"

#include <QDir>

#include "db/errors.h"
#include "table_file.h"

namespace dbtool {

InitReport initDirectory(const QString& directory, DirectoryKind kind) {
    if (!QDir().mkpath(directory)) {
        throw db::EDatabaseError(QStringLiteral("Cannot create database directory %1")
                                     .arg(QDir::toNativeSeparators(directory)));
    }
    InitReport report;
    for (const TableDefinition& table : catalogue(kind)) {
        const QString existing = findFileIgnoringCase(directory, table.fileName);
        if (existing.isEmpty()) {
            report.created << createTableFile(directory, table);
            continue;
        }
        // An unreadable file comes back here as a difference, not an exception, so the walk goes
        // on to the remaining tables.
        QStringList differences = compareTableFile(existing, table);
        if (!differences.isEmpty())
            report.differing.append({existing, differences});
    }
    return report;
}

}  // namespace dbtool
