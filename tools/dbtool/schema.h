// The SQL that lays out a table file: one rowid table named after the file's
// stem, a CHECK constraint per column that keeps widths and types, the
// primary key as a table constraint, and the named secondary indexes.
#pragma once

#include <QString>
#include <QStringList>

#include "catalogue.h"

namespace dbtool {

// An identifier in double quotes, inner quotes doubled.
QString quoteIdentifier(const QString& name);

// The declared type that PRAGMA table_info shows: VARCHAR(n), FLOAT, DATE or
// BOOLEAN.
QString declaredType(const ColumnDefinition& column);

// CREATE TABLE followed by one CREATE INDEX per secondary index.
QStringList createStatements(const TableDefinition& table);

}  // namespace dbtool
