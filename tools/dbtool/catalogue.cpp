/*
 * Describes the table files, looks up their columns and tables, and maps directory kinds to and
 * from their command-line names. The two table lists are built on the first call to catalogue()
 * and kept as function-local statics. Every later call returns references into them, so a pointer
 * from findTable stays valid for the rest of the run.
 */
#include "catalogue.h"

#include <QFileInfo>

#include "catalogue_tables.h"

namespace dbtool {

ColumnDefinition textColumn(const QString& name, int width) {
    return {name, ColumnType::Text, width};
}

ColumnDefinition numberColumn(const QString& name) {
    return {name, ColumnType::Number, 0};
}

ColumnDefinition dateColumn(const QString& name) {
    return {name, ColumnType::Date, 0};
}

ColumnDefinition flagColumn(const QString& name) {
    return {name, ColumnType::Flag, 0};
}

QString TableDefinition::tableName() const {
    // completeBaseName drops only the last suffix: "Jual.DB" gives "Jual", and "a.b.db" would give
    // "a.b".
    return QFileInfo(fileName).completeBaseName();
}

qsizetype TableDefinition::columnIndex(const QString& name) const {
    // A linear scan with an exact, case-sensitive match; with two columns of one name the first
    // one wins.
    for (qsizetype i = 0; i < columns.size(); ++i) {
        if (columns[i].name == name)
            return i;
    }
    return -1;
}

const QList<TableDefinition>& catalogue(DirectoryKind kind) {
    // Both statics are initialised on the first call, whichever kind is asked for.
    static const QList<TableDefinition> store = storeTables();
    static const QList<TableDefinition> common = commonTables();
    return kind == DirectoryKind::Store ? store : common;
}

const TableDefinition* findTable(DirectoryKind kind, const QString& fileName) {
    for (const TableDefinition& table : catalogue(kind)) {
        // Compares ignoring case, so "jual.db" finds "Jual.DB"; the pointer refers into the static
        // list.
        if (table.fileName.compare(fileName, Qt::CaseInsensitive) == 0)
            return &table;
    }
    return nullptr;
}

QString directoryKindName(DirectoryKind kind) {
    return kind == DirectoryKind::Store ? QStringLiteral("store") : QStringLiteral("common");
}

std::optional<DirectoryKind> directoryKindFromName(const QString& name) {
    // Case-sensitive: "Store" gives nullopt.
    if (name == QLatin1String("store"))
        return DirectoryKind::Store;
    if (name == QLatin1String("common"))
        return DirectoryKind::Common;
    return std::nullopt;
}

}  // namespace dbtool
