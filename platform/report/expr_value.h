// Values of report expressions: nothing (an empty field of unknown kind), a
// number at extended precision, a text, a condition or a date.
#pragma once

#include <QDate>
#include <QString>
#include <variant>

namespace report {

using ExprValue = std::variant<std::monostate, long double, QString, bool, QDate>;

// The text a value prints as: a number in general format (rounded to a
// double), a condition as "True" or "False", a date in the short date format,
// nothing as "".
QString exprValueText(const ExprValue& value);

}  // namespace report
