/*
 * Turns an expression value into printed text by testing the variant's alternatives in turn; the
 * empty alternative falls through to an empty string.
 */
#include "expr_value.h"

#include "db/sysutils.h"

namespace report {

QString exprValueText(const ExprValue& value) {
    if (const auto* n = std::get_if<long double>(&value))
        return db::FloatToStr(double(*n));
    if (const auto* s = std::get_if<QString>(&value))
        return *s;
    if (const auto* b = std::get_if<bool>(&value)) {
        return *b ? QStringLiteral("True") : QStringLiteral("False");
    }
    if (const auto* d = std::get_if<QDate>(&value))
        return db::DateToStr(*d);
    return QString();
}

}  // namespace report
