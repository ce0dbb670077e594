// Conversion and formatting helpers. Numbers go through std::to_chars and
// std::from_chars so that the C library's locale never changes a result; the
// separators and names come from formatSettings() alone.
#include "sysutils.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "errors.h"
#include "format_settings.h"

namespace db {

namespace {

// Long input is cut by shortInput before it replaces %1. Being noreturn, this can end a function
// that returns a value.
[[noreturn]] void conversionError(const char* pattern, const QString& text) {
    throw EConvertError(QString::fromLatin1(pattern).arg(shortInput(text)));
}

bool isAsciiDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// Example: padded(7, 2) gives "07". A value wider than width is not cut: padded(2024, 2) gives
// "2024".
QString padded(int value, int width) {
    return QString::number(value).rightJustified(width, QLatin1Char('0'));
}

// ---- Clock ----

std::function<QDateTime()>& clockFunction() {
    // An empty function, the default, makes Now read the system clock.
    static std::function<QDateTime()> clock;
    return clock;
}

// ---- Dates ----

enum class DatePart { Day, Month, Year };

// The order of day, month and year in the short date format.
std::array<DatePart, 3> shortDateOrder() {
    // Each of d, m and y counts once, at its first appearance, in either case. Example:
    // "MM/dd/yyyy" gives Month, Day, Year. If any of the three letters is missing, the order falls
    // back to day, month, year.
    std::array<DatePart, 3> order{DatePart::Day, DatePart::Month, DatePart::Year};
    bool seen[3] = {false, false, false};
    int count = 0;
    for (QChar c : formatSettings().ShortDateFormat) {
        QChar lower = c.toLower();
        int part = lower == QLatin1Char('d')   ? 0
                   : lower == QLatin1Char('m') ? 1
                   : lower == QLatin1Char('y') ? 2
                                               : -1;
        if (part < 0 || seen[part])
            continue;
        seen[part] = true;
        if (count < 3)
            order[count++] = DatePart(part);
    }
    if (count < 3)
        return {DatePart::Day, DatePart::Month, DatePart::Year};
    return order;
}

// Places a year of one or two digits in the window of the 100 years that
// starts 50 years before today's year.
int windowedYear(int shortYear) {
    // Example: with a pivot of 1974, the year 80 gives 1900 + 80 = 1980, which is kept. The year 5
    // gives 1905, which is below the pivot, so it becomes 2005. The window runs from 1974 to 2073.
    const int pivot = Date().year() - 50;
    int year = pivot / 100 * 100 + shortYear;
    if (year < pivot)
        year += 100;
    return year;
}

// Reads three numbers of up to four digits, each with optional blanks around,
// separated by one of the separators, in the given order. Returns an invalid
// date when the text is not such a date.
QDate readDate(const QString& text, const std::array<DatePart, 3>& order,
               const QString& separators) {
    // Any separator character splits, and the separators may be mixed. Two separators in a row
    // make an empty part, which fails below.
    const QStringList parts = [&] {
        QStringList out;
        QString current;
        for (QChar c : text) {
            if (separators.contains(c)) {
                out << current;
                current.clear();
            } else {
                current += c;
            }
        }
        out << current;
        return out;
    }();
    if (parts.size() != 3)
        return QDate();
    int values[3] = {0, 0, 0};
    int yearDigits = 0;
    for (int i = 0; i < 3; ++i) {
        const QString digits = parts[i].trimmed();
        if (digits.isEmpty() || digits.size() > 4)
            return QDate();
        for (QChar c : digits) {
            if (!isAsciiDigit(c))
                return QDate();
        }
        // values is indexed by DatePart: day 0, month 1, year 2.
        const int index = int(order[i]);
        values[index] = digits.toInt();
        if (order[i] == DatePart::Year)
            yearDigits = int(digits.size());
    }
    int year = values[2];
    // Only a year written with one or two digits is windowed. Three or four digits are taken as
    // written, so "024" is year 24.
    if (yearDigits <= 2)
        year = windowedYear(year);
    // QDate rejects an impossible month or day, such as 31/02, with an invalid date, which callers
    // turn into the error.
    return QDate(year, values[1], values[0]);
}

QString dateSeparators() {
    // '/', '-' and '.' are always accepted, plus the settings' separator when it is set and not
    // among them.
    QString separators = QStringLiteral("/-.");
    const QChar own = formatSettings().DateSeparator;
    if (!own.isNull() && !separators.contains(own))
        separators += own;
    return separators;
}

// ---- Date and time formats ----

QString nameAt(const QStringList& names, int index) {
    // Gives an empty name when the list is shorter than the index, for example a month list with
    // fewer than 12 entries.
    return index >= 0 && index < names.size() ? names[index] : QString();
}

// The format is read in runs of one letter in either case. Quoted text is copied without its
// quotes, and an unclosed quote runs to the end. afterHour makes an "m" or "mm" mean minutes. Only
// another letter run resets it, so punctuation between them does not: "hh:mm" writes minutes.
QString formatDateTimeParts(const QString& format, const QDate& date, const QTime& time) {
    const FormatSettings& settings = formatSettings();
    QString out;
    bool afterHour = false;
    const int n = int(format.size());
    for (int i = 0; i < n;) {
        const QChar c = format[i];
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int close = int(format.indexOf(c, i + 1));
            if (close < 0)
                close = n;
            out += format.mid(i + 1, close - i - 1);
            i = close + 1;
            continue;
        }
        const QChar letter = c.toLower();
        int run = 1;
        while (i + run < n && format[i + run].toLower() == letter)
            ++run;
        if (letter == QLatin1Char('y')) {
            // A run of one or two y gives the last two digits; three or more give four digits.
            out += run <= 2 ? padded(date.year() % 100, 2) : padded(date.year(), 4);
            afterHour = false;
        } else if (letter == QLatin1Char('m') && afterHour && run <= 2) {
            out += padded(time.minute(), run);
            afterHour = false;
        } else if (letter == QLatin1Char('m')) {
            if (run <= 2) {
                // With "m" the month has no leading zero (7); with "mm" it has one (07).
                out += padded(date.month(), run);
            } else {
                const QStringList& names =
                    run == 3 ? settings.ShortMonthNames : settings.LongMonthNames;
                out += nameAt(names, date.month() - 1);
            }
            afterHour = false;
        } else if (letter == QLatin1Char('d')) {
            if (run <= 2) {
                out += padded(date.day(), run);
            } else {
                const QStringList& names =
                    run == 3 ? settings.ShortDayNames : settings.LongDayNames;
                // dayOfWeek counts Monday as 1, so a day name list starts with Monday.
                out += nameAt(names, date.dayOfWeek() - 1);
            }
            afterHour = false;
        } else if (letter == QLatin1Char('h')) {
            // A run of h longer than two still writes two digits.
            out += padded(time.hour(), std::min(run, 2));
            afterHour = true;
        } else if (letter == QLatin1Char('n')) {
            out += padded(time.minute(), std::min(run, 2));
            afterHour = false;
        } else if (letter == QLatin1Char('s')) {
            out += padded(time.second(), std::min(run, 2));
            afterHour = false;
        } else if (c == QLatin1Char('/')) {
            // Each '/' in the run writes one date separator.
            out += QString(run, settings.DateSeparator);
        } else {
            // Any other character is copied, in its run.
            out += format.mid(i, run);
        }
        i += run;
    }
    return out;
}

// ---- Number formats ----

// One section of a number format: literal text around the digit placeholders.
struct NumberPattern {
    // The prefix is the literal text before the first placeholder or point. The suffix is the
    // literal text after the last placeholder, because each placeholder clears it.
    QString prefix;
    QString suffix;
    int minIntegerDigits = 0;  // '0' placeholders before the point
    int minDecimals = 0;       // '0' placeholders after the point
    int maxDecimals = 0;       // all placeholders after the point
    bool thousands = false;    // a ',' before the point
};

// Example: "$#,##0.00 USD" gives prefix "$", suffix " USD", one required integer digit, two
// required and two maximum decimals, and thousands separators. Literal text between placeholders
// is dropped.
NumberPattern parsePattern(const QString& section) {
    NumberPattern p;
    bool inNumber = false;  // a placeholder or the point has been seen
    bool afterPoint = false;
    const int n = int(section.size());
    for (int i = 0; i < n; ++i) {
        const QChar c = section[i];
        QString literal;
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            int close = int(section.indexOf(c, i + 1));
            if (close < 0)
                close = n;
            literal = section.mid(i + 1, close - i - 1);
            // Stopping on the closing quote lets the loop's ++i step past it.
            i = close;
        } else if (c == QLatin1Char('#') || c == QLatin1Char('0')) {
            inNumber = true;
            const bool required = c == QLatin1Char('0');
            if (afterPoint) {
                ++p.maxDecimals;
                // The required decimals run to the last '0' after the point: ".#0" gives minimum 2
                // and maximum 2.
                if (required)
                    p.minDecimals = p.maxDecimals;
            } else if (required) {
                ++p.minIntegerDigits;
            }
            p.suffix.clear();
            continue;
        } else if (c == QLatin1Char(',') && !afterPoint) {
            p.thousands = true;
            continue;
        } else if (c == QLatin1Char('.') && !afterPoint) {
            inNumber = true;
            afterPoint = true;
            continue;
        } else {
            literal = c;
        }
        if (inNumber)
            p.suffix += literal;
        else
            p.prefix += literal;
    }
    return p;
}

// The digits of a magnitude rounded to `decimals` places: it is first read to
// 15 significant digits (so that 1.005 is taken as written), then rounded with
// halves away from zero.
struct RoundedDigits {
    std::string integer;   // without leading zeros; empty for zero
    std::string fraction;  // exactly `decimals` digits
    // True when there are no integer digits and the fraction is empty or all zeros.
    bool isZero() const {
        return integer.empty() && fraction.find_first_not_of('0') == std::string::npos;
    }
};

// Precision 14 in scientific form gives 15 significant digits. Example: 1.005 to 2 decimals gives
// the digits "100500000000000" with point 1 and keep 3. digits[3] is '5', so the number rounds up
// to "101", which gives integer "1" and fraction "01".
RoundedDigits roundMagnitude(double magnitude, int decimals) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    std::string digits = text.substr(0, 1) + text.substr(2, e - 2);
    int point = std::stoi(text.substr(e + 1)) + 1;  // digits before the point
    const int keep = point + decimals;
    // The value lies wholly below the kept places, as 0.0004 to 2 decimals does (keep = -1), so it
    // becomes zero.
    if (keep < 0) {
        digits.clear();
    } else if (keep < int(digits.size())) {
        // With keep 0, as for 0.006 to 2 decimals, the first digit decides. Rounding up inserts a
        // '1' and gives 0.01.
        const bool up = digits[keep] >= '5';
        digits.resize(keep);
        if (up) {
            int k = keep - 1;
            while (k >= 0 && digits[k] == '9')
                digits[k--] = '0';
            // A carry through all nines adds a digit: 9.996 to 2 decimals gives "1000", point 2,
            // and so 10.00.
            if (k < 0) {
                digits.insert(digits.begin(), '1');
                ++point;
            } else {
                ++digits[k];
            }
        }
    }
    RoundedDigits out;
    if (point <= 0) {
        out.fraction = std::string(-point, '0') + digits;
    } else {
        if (int(digits.size()) < point)
            digits.append(point - digits.size(), '0');
        out.integer = digits.substr(0, point);
        out.fraction = digits.substr(point);
    }
    // Pads the fraction with zeros, or cuts it, to exactly decimals digits.
    out.fraction.resize(decimals, '0');
    const size_t first = out.integer.find_first_not_of('0');
    out.integer = first == std::string::npos ? std::string() : out.integer.substr(first);
    return out;
}

QString applyPattern(const NumberPattern& p, const RoundedDigits& digits) {
    const FormatSettings& settings = formatSettings();
    QString integer = QString::fromLatin1(digits.integer.c_str());
    // Zeros are added in front up to the required integer digits. Then a separator goes in every
    // three digits from the right: "1234567" gives "1,234,567".
    if (integer.size() < p.minIntegerDigits)
        integer = integer.rightJustified(p.minIntegerDigits, QLatin1Char('0'));
    if (p.thousands) {
        for (int pos = int(integer.size()) - 3; pos > 0; pos -= 3)
            integer.insert(pos, settings.ThousandSeparator);
    }
    std::string fraction = digits.fraction;
    // Trailing zeros are removed down to the required decimals. The separator is written only when
    // some fraction digit remains.
    while (int(fraction.size()) > p.minDecimals && fraction.back() == '0')
        fraction.pop_back();
    QString number = integer;
    if (!fraction.empty())
        number += settings.DecimalSeparator + QString::fromLatin1(fraction.c_str());
    return p.prefix + number + p.suffix;
}

// Splits a format into its sections (positive;negative;zero), keeping quoted
// text whole.
QStringList formatSections(const QString& format) {
    // Quote characters stay in the section so that parsePattern still sees the quoted text. A ';'
    // inside quotes does not split.
    QStringList sections;
    QString current;
    QChar quote;
    for (QChar c : format) {
        if (!quote.isNull()) {
            if (c == quote)
                quote = QChar();
        } else if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            quote = c;
        } else if (c == QLatin1Char(';')) {
            sections << current;
            current.clear();
            continue;
        }
        current += c;
    }
    sections << current;
    return sections;
}

// ---- Format ----

[[noreturn]] void formatError(const QString& format) {
    conversionError("Format '%1' invalid or incompatible with argument", format);
}

// Accepts blanks around, an optional sign and at least one digit, and nothing else. The check
// before each step keeps v * 10 - digit at or above the lowest qint64. "-9223372036854775808" is
// therefore accepted, while the same digits without a minus fail when negated.
bool readWholeNumber(const QString& s, qint64 min, qint64 max, qint64* value) {
    const QString t = s.trimmed();
    int i = 0;
    bool negative = false;
    if (i < t.size() && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        negative = t[i] == QLatin1Char('-');
        ++i;
    }
    if (i == t.size())
        return false;
    // Accumulate as a negative number so that the lowest value fits.
    qint64 v = 0;
    for (; i < t.size(); ++i) {
        if (!isAsciiDigit(t[i]))
            return false;
        const int digit = t[i].unicode() - '0';
        if (v < (std::numeric_limits<qint64>::min() + digit) / 10)
            return false;
        v = v * 10 - digit;
    }
    if (!negative) {
        if (v == std::numeric_limits<qint64>::min())
            return false;
        v = -v;
    }
    // The caller's range then applies: StrToInt passes the int limits.
    if (v < min || v > max)
        return false;
    *value = v;
    return true;
}

}  // namespace

QString QuotedStr(const QString& s) {
    QString inner = s;
    inner.replace(QLatin1Char('\''), QLatin1String("''"));
    return QLatin1Char('\'') + inner + QLatin1Char('\'');
}

QString shortInput(const QString& text) {
    constexpr int kLongest = 40;
    if (text.size() <= kLongest)
        return text;
    return text.left(kLongest) + QStringLiteral("...");
}

QString IntToStr(qint64 value) {
    return QString::number(value);
}

int StrToInt(const QString& s) {
    qint64 value = 0;
    if (!readWholeNumber(s, std::numeric_limits<int>::min(), std::numeric_limits<int>::max(),
                         &value))
        conversionError("'%1' is not a valid integer value", s);
    // The range check above guarantees the value fits in an int.
    return int(value);
}

QString FloatToStr(double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value > 0 ? QStringLiteral("INF") : QStringLiteral("-INF");
    // -0 also compares equal to 0 and is written as "0".
    if (value == 0)
        return QStringLiteral("0");
    char buffer[64];
    // General form with 15 digits writes the number without trailing zeros and switches to an
    // exponent for large or small magnitudes: 1e20 comes out as "1e+20", and stoi turns "+20" into
    // 20, which gives "1E20".
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, 15);
    const std::string text(buffer, result.ptr);
    const size_t e = text.find('e');
    QString mantissa = QString::fromLatin1(text.substr(0, e).c_str());
    mantissa.replace(QLatin1Char('.'), formatSettings().DecimalSeparator);
    if (e == std::string::npos)
        return mantissa;
    const int exponent = std::stoi(text.substr(e + 1));
    return mantissa + QLatin1Char('E') + QString::number(exponent);
}

double StrToFloat(const QString& s) {
    // An ASCII copy is built with '.' as the point, whatever the separator is. A '+' sign is
    // dropped here, since from_chars takes no leading plus. At least one mantissa digit is needed,
    // before or after the separator.
    const QString t = s.trimmed();
    const QChar decimal = formatSettings().DecimalSeparator;
    std::string ascii;
    int i = 0;
    const int n = int(t.size());
    if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-'))) {
        if (t[i] == QLatin1Char('-'))
            ascii += '-';
        ++i;
    }
    int mantissaDigits = 0;
    for (; i < n && isAsciiDigit(t[i]); ++i, ++mantissaDigits)
        ascii += char(t[i].unicode());
    if (i < n && t[i] == decimal) {
        ascii += '.';
        for (++i; i < n && isAsciiDigit(t[i]); ++i, ++mantissaDigits)
            ascii += char(t[i].unicode());
    }
    if (mantissaDigits == 0)
        conversionError("'%1' is not a valid floating point value", s);
    if (i < n && (t[i] == QLatin1Char('e') || t[i] == QLatin1Char('E'))) {
        ascii += 'e';
        ++i;
        if (i < n && (t[i] == QLatin1Char('+') || t[i] == QLatin1Char('-')))
            ascii += char(t[i++].unicode());
        int exponentDigits = 0;
        for (; i < n && isAsciiDigit(t[i]); ++i, ++exponentDigits)
            ascii += char(t[i].unicode());
        // An 'e' must be followed by at least one digit.
        if (exponentDigits == 0)
            conversionError("'%1' is not a valid floating point value", s);
    }
    double value = 0;
    const auto result = std::from_chars(ascii.data(), ascii.data() + ascii.size(), value);
    // Text left unread, such as a '.' when the separator is ',', fails, and so does a value out of
    // double range, for which from_chars reports an error.
    if (i != n || result.ec != std::errc() || result.ptr != ascii.data() + ascii.size())
        conversionError("'%1' is not a valid floating point value", s);
    return value;
}

QString DateToStr(const QDate& date) {
    if (!date.isValid())
        return QString();
    // An invalid date gives an empty string. The time is midnight, so hour letters in the short
    // date format write 00.
    return formatDateTimeParts(formatSettings().ShortDateFormat, date, QTime(0, 0));
}

QDate StrToDate(const QString& s) {
    const QDate date = readDate(s, shortDateOrder(), dateSeparators());
    if (!date.isValid())
        conversionError("'%1' is not a valid date", s);
    return date;
}

QDate StrToDateMDY(const QString& s) {
    const QDate date =
        readDate(s, {DatePart::Month, DatePart::Day, DatePart::Year}, QStringLiteral("/-."));
    if (!date.isValid())
        conversionError("'%1' is not a valid date", s);
    return date;
}

QString FormatFloat(const QString& format, double value) {
    if (format.isEmpty() || !std::isfinite(value))
        return FloatToStr(value);
    const QStringList sections = formatSections(format);
    // An empty section, as in "#;;0", counts as missing.
    auto hasSection = [&](int i) { return i < sections.size() && !sections[i].isEmpty(); };
    // A negative section of its own is written without a minus sign.
    const bool ownNegative = value < 0 && hasSection(1);
    const NumberPattern pattern = parsePattern(sections[ownNegative ? 1 : 0]);
    const RoundedDigits digits = roundMagnitude(std::fabs(value), pattern.maxDecimals);
    // A value that rounds to zero, of either sign, uses the zero section, or else the first,
    // rounded to that section's own decimals and written without a minus sign.
    if (digits.isZero()) {
        const NumberPattern zero = parsePattern(sections[hasSection(2) ? 2 : 0]);
        return applyPattern(zero, roundMagnitude(0, zero.maxDecimals));
    }
    const QString text = applyPattern(pattern, digits);
    return value < 0 && !ownNegative ? QLatin1Char('-') + text : text;
}

QString FormatDateTime(const QString& format, const QDateTime& value) {
    // An invalid value gives an empty string.
    if (!value.isValid())
        return QString();
    return formatDateTimeParts(format, value.date(), value.time());
}

// Each directive reads an optional '-' for left justification, a width and a .precision, then s or
// d in either case. A '%' at the end, an unknown type or too few arguments raises the format
// error. Extra arguments are ignored. Padding uses spaces and never cuts.
QString Format(const QString& format, const QStringList& args) {
    QString out;
    int next = 0;
    const int n = int(format.size());
    for (int i = 0; i < n; ++i) {
        if (format[i] != QLatin1Char('%')) {
            out += format[i];
            continue;
        }
        if (++i == n)
            formatError(format);
        if (format[i] == QLatin1Char('%')) {
            out += QLatin1Char('%');
            continue;
        }
        const bool left = format[i] == QLatin1Char('-');
        if (left)
            ++i;
        int width = 0;
        for (; i < n && isAsciiDigit(format[i]); ++i)
            width = width * 10 + format[i].digitValue();
        int precision = -1;
        if (i < n && format[i] == QLatin1Char('.')) {
            precision = 0;
            for (++i; i < n && isAsciiDigit(format[i]); ++i)
                precision = precision * 10 + format[i].digitValue();
        }
        if (i == n || next >= args.size())
            formatError(format);
        const QChar type = format[i].toLower();
        QString piece;
        if (type == QLatin1Char('s')) {
            // For %s the precision cuts the text: "%.2s" of "abc" gives "ab".
            piece = precision >= 0 ? args[next].left(precision) : args[next];
        } else if (type == QLatin1Char('d')) {
            qint64 number = 0;
            // A %d argument is text that must read as a whole number, so "1.5" raises the format
            // error.
            if (!readWholeNumber(args[next], std::numeric_limits<qint64>::min(),
                                 std::numeric_limits<qint64>::max(), &number))
                formatError(format);
            piece = QString::number(number);
            // For %d the precision counts digits without the sign: "%.3d" of "-7" gives "-007".
            const bool minus = number < 0;
            if (minus)
                piece.remove(0, 1);
            if (precision > piece.size())
                piece = piece.rightJustified(precision, QLatin1Char('0'));
            if (minus)
                piece.prepend(QLatin1Char('-'));
        } else {
            formatError(format);
        }
        ++next;
        out += left ? piece.leftJustified(width) : piece.rightJustified(width);
    }
    return out;
}

QDate Date() {
    // Date reads Now, so a replaced clock moves both.
    return Now().date();
}

QDateTime Now() {
    const auto& clock = clockFunction();
    return clock ? clock() : QDateTime::currentDateTime();
}

void setClock(std::function<QDateTime()> clock) {
    clockFunction() = std::move(clock);
}

}  // namespace db
