// Reads a quoted value of a statement as the column it meets expects, so that
// the value can be bound to the statement instead of standing in its text.
// The caller owns nothing here; the functions are pure.
#pragma once

#include <QString>
#include <QVariant>

#include "database.h"

namespace db {

// How the value meets its column.
enum class LiteralUse {
    Compare,  // compared with the column (= <> < > <= >=, BETWEEN, IN)
    Store,    // written into the column (INSERT values, UPDATE ... SET)
};

// The value to bind for the quoted text against the column:
// - text columns take the text ('' stays ''); a text written into a column
//   must fit its width;
// - number columns take a number read under the format settings;
// - date columns take month/day/year with a two- or four-digit year (an ISO
//   'yyyy-MM-dd' date is taken as well), bound as 'yyyy-MM-dd';
// - flag columns take True or False (any case), 1 or 0, bound as 1 or 0;
// - '' is an empty value (NULL) for number, date and flag columns.
// Fails with EDatabaseError naming the text and the column.
QVariant literalForColumn(const QString& text, const ColumnInfo& column, LiteralUse use);

}  // namespace db
