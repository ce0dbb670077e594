/*
 * Turns a statement's quoted text into the value to bind, chosen by the column's type. Text
 * columns keep the text, with a width check only when storing. Numbers, dates and flags are
 * parsed, and an empty text becomes NULL. Conversion failures become EDatabaseError through
 * refuse.
 */
#include "sql_literal.h"

#include "errors.h"
#include "sysutils.h"

namespace db {

namespace {

// Being noreturn lets the switch cases below end in refuse without a return or a fall-through.
[[noreturn]] void refuse(const QString& text, const QString& what, const ColumnInfo& column) {
    throw EDatabaseError(QStringLiteral("'%1' is not a valid %2 for field '%3'")
                             .arg(shortInput(text), what, column.name));
}

QDate readDate(const QString& text) {
    const QString t = text.trimmed();
    // The ISO form is tried first, so only other forms reach the month/day/year reader.
    QDate iso = QDate::fromString(t, QStringLiteral("yyyy-MM-dd"));
    if (iso.isValid())
        return iso;
    return StrToDateMDY(t);
}

}  // namespace

QVariant literalForColumn(const QString& text, const ColumnInfo& column, LiteralUse use) {
    if (column.type == ftString) {
        // Width counts characters, as the file's CHECK constraint does.
        if (use == LiteralUse::Store && column.size > 0 && text.toUcs4().size() > column.size)
            throw EDatabaseError(
                QStringLiteral("'%1' is too long for field '%2' (at most %3 characters)")
                    .arg(text, column.name)
                    .arg(column.size));
        return text;
    }
    // This is checked after the text case, so '' stays '' for text columns but is NULL for every
    // other type.
    if (text.isEmpty())
        return QVariant();
    switch (column.type) {
        case ftFloat:
        // Integer columns are read as floats too, so '3.5' binds as a double rather than being
        // refused.
        case ftInteger:
            try {
                return StrToFloat(text);
            } catch (const EConvertError&) {
                refuse(text, QStringLiteral("number"), column);
            }
        case ftDate:
            try {
                return readDate(text).toString(QStringLiteral("yyyy-MM-dd"));
            } catch (const EConvertError&) {
                refuse(text, QStringLiteral("date (month/day/year)"), column);
            }
        case ftBoolean: {
            const QString t = text.trimmed();
            // Only the trimmed exact forms count, so 'yes' or '2' is refused.
            if (t.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0 ||
                t == QLatin1String("1"))
                return qint64(1);
            if (t.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0 ||
                t == QLatin1String("0"))
                return qint64(0);
            refuse(text, QStringLiteral("boolean value"), column);
        }
        default:
            // Other column types bind the text unchanged.
            return text;
    }
}

}  // namespace db
