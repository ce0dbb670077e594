// Turns the filter text of a table ("KodeCust='C0000001'",
// "Tanggal>='01/03/05'and Tanggal <='31/03/05'") into an SQL condition with
// bound values, so that no value of the text ever becomes SQL text.
#pragma once

#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>

#include "field.h"

namespace db {

// A field that a filter names, as the table's file holds it.
struct FilterField {
    QString column;  // column name in the table file
    TFieldType type = ftString;
};

// Finds a field by the name written in the filter (any case); nullopt when
// the table has no such data field.
using FilterFieldResolver = std::function<std::optional<FilterField>(const QString& name)>;

struct CompiledFilter {
    QString condition;    // SQL with ? placeholders, columns in double quotes
    QVariantList values;  // one per placeholder, in order
};

// Grammar: expression of comparisons (field or literal on either side;
// = <> < > <= >=) joined by and, or, not and parentheses (keywords in any
// case). Literals: quoted strings with doubled quotes, numbers. A quoted value
// compared with a number field is read as a number, with a date field as a
// date under the short date format (stored dates are 'yyyy-MM-dd' text), with
// a flag field as True or False. Text compares exactly, with case. A
// comparison with an empty literal ('') matches empty fields.
// Errors: a text that does not parse, or names no field: EDatabaseError whose
// message names the filter text; a value that is not a valid number or date:
// EConvertError with the platform's conversion message.
CompiledFilter compileFilter(const QString& text, const FilterFieldResolver& resolve);

}  // namespace db
