// The catalogue of every table file of the system: for each file its name,
// its columns in order with type and width, its primary key, its named
// secondary indexes and a note on the choices made for it. The data is
// static and owned by this module; callers get const references.
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

namespace dbtool {

// Kedaiva keeps its files in the store directory; the other eight programs
// share the common directory.
enum class DirectoryKind { Store, Common };

enum class ColumnType { Text, Number, Date, Flag };

struct ColumnDefinition {
    QString name{};
    ColumnType type = ColumnType::Text;
    // Width in characters of a text column; 0 for the other types.
    int width = 0;
};

// Column factories, for the catalogue and for ad-hoc tables in tests.
ColumnDefinition textColumn(const QString& name, int width);
ColumnDefinition numberColumn(const QString& name);
ColumnDefinition dateColumn(const QString& name);
ColumnDefinition flagColumn(const QString& name);

struct IndexDefinition {
    QString name{};
    QStringList columns{};
    // Names are ordered without regard to case; codes stay binary.
    bool noCase = false;
};

struct TableDefinition {
    // The file name exactly as the programs spell it ("Jual.DB").
    QString fileName{};
    QList<ColumnDefinition> columns{};
    // Empty for a table without a key (it keeps the order rows were added).
    QStringList primaryKey{};
    QList<IndexDefinition> indexes{};
    // For a line table: the header table file and the column that links a
    // line to its header's key. Empty for every other table.
    QString headerFile{};
    QString linkColumn{};
    // Why the keys, types and widths are what they are.
    QString note{};

    // The table inside the file: the file's stem as written ("Jual").
    QString tableName() const;
    // The place of the column of that name (exact spelling), or -1.
    qsizetype columnIndex(const QString& name) const;
};

// Every table file of one directory, in a fixed order (headers before their
// lines).
const QList<TableDefinition>& catalogue(DirectoryKind kind);

// The table of that file name, compared ignoring case, or nullptr.
const TableDefinition* findTable(DirectoryKind kind, const QString& fileName);

// "store" and "common".
QString directoryKindName(DirectoryKind kind);
std::optional<DirectoryKind> directoryKindFromName(const QString& name);

}  // namespace dbtool
