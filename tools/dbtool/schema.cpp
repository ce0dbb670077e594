#include "schema.h"

namespace dbtool {

namespace {

// The column with its constraint. The constraint bears the column's name so
// that SQLite's "CHECK constraint failed" message names the column. Text is
// never NULL (an empty text is ''); NULL is an empty number, date or flag.
QString columnDefinition(const ColumnDefinition& column) {
    const QString c = quoteIdentifier(column.name);
    const QString head = c + ' ' + declaredType(column) + ' ';
    const QString constraint = QStringLiteral("CONSTRAINT ") + c + QStringLiteral(" CHECK ");
    switch (column.type) {
        case ColumnType::Text:
            return head + QStringLiteral("NOT NULL DEFAULT '' ") + constraint +
                   QStringLiteral("(typeof(%1)='text' AND length(%1)<=%2)")
                       .arg(c)
                       .arg(column.width);
        case ColumnType::Number:
            return head + constraint + QStringLiteral("(%1 IS NULL OR typeof(%1)='real')").arg(c);
        case ColumnType::Date:
            // date() with a modifier normalises the day, so that a day the
            // month does not have (2023-02-29) fails the comparison; it is
            // NULL for a month 13, which IS (unlike =) turns into a refusal.
            // Year 0 is refused too: the programs' calendar has none.
            return head + constraint +
                   QStringLiteral(
                       "(%1 IS NULL OR (typeof(%1)='text' AND %1 GLOB "
                       "'[0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9]' AND "
                       "date(%1,'+0 days') IS %1 AND %1>='0001-01-01'))")
                       .arg(c);
        case ColumnType::Flag:
            return head + constraint + QStringLiteral("(%1 IS NULL OR %1 IN (0,1))").arg(c);
    }
    return head;
}

QString quotedList(const QStringList& names, const QString& suffix = QString()) {
    QStringList quoted;
    for (const QString& name : names)
        quoted << quoteIdentifier(name) + suffix;
    return quoted.join(',');
}

}  // namespace

QString quoteIdentifier(const QString& name) {
    QString inner = name;
    inner.replace('"', QStringLiteral("\"\""));
    return '"' + inner + '"';
}

QString declaredType(const ColumnDefinition& column) {
    switch (column.type) {
        case ColumnType::Text:
            return QStringLiteral("VARCHAR(%1)").arg(column.width);
        case ColumnType::Number:
            return QStringLiteral("FLOAT");
        case ColumnType::Date:
            return QStringLiteral("DATE");
        case ColumnType::Flag:
            return QStringLiteral("BOOLEAN");
    }
    return QString();
}

QStringList createStatements(const TableDefinition& table) {
    QStringList parts;
    for (const ColumnDefinition& column : table.columns)
        parts << columnDefinition(column);
    if (!table.primaryKey.isEmpty()) {
        parts << QStringLiteral("PRIMARY KEY (%1)").arg(quotedList(table.primaryKey));
    }
    const QString tableName = quoteIdentifier(table.tableName());
    QStringList statements;
    statements
        << QStringLiteral("CREATE TABLE %1 (%2)").arg(tableName, parts.join(QStringLiteral(", ")));
    for (const IndexDefinition& index : table.indexes) {
        const QString suffix = index.noCase ? QStringLiteral(" COLLATE NOCASE") : QString();
        statements << QStringLiteral("CREATE INDEX %1 ON %2 (%3)")
                          .arg(quoteIdentifier(index.name), tableName,
                               quotedList(index.columns, suffix));
    }
    return statements;
}

}  // namespace dbtool
