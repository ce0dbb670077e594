// Turns one statement of the local SQL, as a program writes it, into the text
// SQLite runs: table names become the attached table files of the database
// directory, every quoted value becomes a bound parameter read for the column
// it meets, and a select over one table gets the order of that table's key.
// The result owns its text and values; the schemas are shared with the
// connection that attached them.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <memory>
#include <vector>

#include "database.h"

namespace db {

enum class StatementKind { Select, Insert, Update, Delete };

struct RewrittenStatement {
    StatementKind kind = StatementKind::Select;
    QString sql;          // for SQLite: ? placeholders, tables as "alias"."table"
    QVariantList values;  // one per placeholder, in order
    // The table an INSERT, UPDATE or DELETE writes; nullptr for a select.
    std::shared_ptr<const TableSchema> target;
    // The table files the statement names, for messages (set by the caller
    // whose resolver attaches them).
    QStringList files;
    // For a select that gets its table's key order and has a condition: the
    // same text with that order written so that SQLite cannot serve it from
    // the key's index (it reads the rows that match and sorts them), and the
    // name of that index. Empty otherwise. chooseKeyOrder picks between the
    // two.
    QString sortedSql;
    QString keyIndex;
};

// Finds the table file of a table name as the statement writes it, attaches
// it and returns what it holds. Fails with EDatabaseError naming the table.
using TableResolver = std::function<std::shared_ptr<const TableSchema>(const QString& name)>;

// Rewrites the statement text into *out. Fails with EDatabaseError when the
// text holds no statement or more than one (a second one after ';' is never
// run), is not a SELECT, INSERT, UPDATE or DELETE, holds comments or
// parameters, names a table that has no file, or holds a quoted value its
// column cannot take (the message names the value and the column). The kind
// and the target are set as soon as they are known, so that the message of a
// failure can name the table written.
void rewriteStatement(const QString& text, const TableResolver& resolve, RewrittenStatement* out);

// Picks the cheaper of the two forms of a select's key order: SQLite is asked
// for its plan of the statement as rewritten, with its values bound; when it
// would walk the key's whole index, looking up each row to test the
// condition, the sorted form takes its place (its rows come in the same
// order). A condition that SQLite reads through the key's index (a range or
// a prefix of the key's first column, the key itself) keeps the walk, which
// needs no sort. Afterwards statement->sortedSql is empty. A statement that
// SQLite cannot prepare keeps its text (running it reports the fault). The
// answer for a text whose plan does not hang on its values (SQLite prepares
// it again for the values only where they matter, as for a LIKE pattern) is
// kept by the connection and not asked for again.
void chooseKeyOrder(Database& db, RewrittenStatement* statement);

}  // namespace db
