/*
 * Keeps one process-wide FormatSettings, filled from the system locale on the first call to
 * formatSettings() unless setFormatSettings() stored settings before it. fromSystemLocale() starts
 * from english() and replaces the date pattern, separators and names wherever the locale supplies
 * them. numericPattern() turns the locale's short date pattern into ShortDateFormat's
 * '/'-separated letters, or rejects it.
 */
#include "format_settings.h"

#include <QLocale>
#include <optional>

namespace db {

namespace {

// The function-local static is built on first use and stays empty until formatSettings() or
// setFormatSettings() fills it.
std::optional<FormatSettings>& current() {
    static std::optional<FormatSettings> settings;
    return settings;
}

// Turns a Qt short date pattern into ours: day, month and year letters with
// '/' for the separator. Returns an empty text for patterns with month names
// or without all three parts.
QString numericPattern(const QString& pattern, QChar* separator) {
    QString out;
    bool day = false, month = false, year = false;
    // Walks the pattern one run of equal characters at a time, e.g. "d.M.yy" gives runs d, '.', M,
    // '.', yy, so the result is "d/M/yy" with '.' as the separator.
    for (int i = 0; i < pattern.size();) {
        QChar c = pattern[i];
        int run = 1;
        while (i + run < pattern.size() && pattern[i + run] == c)
            ++run;
        if (c == QLatin1Char('d')) {
            // Three or more d or M letters stand for a day or month name, which a numeric pattern
            // cannot hold.
            if (run > 2)
                return QString();
            day = true;
            out += QString(run, c);
        } else if (c == QLatin1Char('M')) {
            if (run > 2)
                return QString();
            month = true;
            out += QString(run, c);
        } else if (c == QLatin1Char('y')) {
            year = true;
            // One to three y letters become "yy"; four or more become "yyyy".
            out += run >= 4 ? QStringLiteral("yyyy") : QStringLiteral("yy");
        } else if (c.isLetter()) {
            return QString();
        } else {
            *separator = c;
            out += QLatin1Char('/');
        }
        i += run;
    }
    if (!(day && month && year))
        return QString();
    return out;
}

}  // namespace

FormatSettings FormatSettings::english() {
    FormatSettings s;
    s.ShortDateFormat = QStringLiteral("dd/MM/yyyy");
    s.DateSeparator = QLatin1Char('/');
    s.DecimalSeparator = QLatin1Char('.');
    s.ThousandSeparator = QLatin1Char(',');
    QLocale c(QLocale::English, QLocale::UnitedStates);
    for (int d = 1; d <= 7; ++d) {
        s.LongDayNames << c.dayName(d, QLocale::LongFormat);
        s.ShortDayNames << c.dayName(d, QLocale::ShortFormat);
    }
    for (int m = 1; m <= 12; ++m) {
        s.LongMonthNames << c.monthName(m, QLocale::LongFormat);
        s.ShortMonthNames << c.monthName(m, QLocale::ShortFormat);
    }
    return s;
}

FormatSettings FormatSettings::fromSystemLocale() {
    QLocale locale = QLocale::system();
    // Starting from english() keeps fixed values for anything the locale does not supply.
    FormatSettings s = english();
    QChar separator = QLatin1Char('/');
    QString pattern = numericPattern(locale.dateFormat(QLocale::ShortFormat), &separator);
    if (!pattern.isEmpty()) {
        s.ShortDateFormat = pattern;
        s.DateSeparator = separator;
    }
    // Qt gives these separators as strings; only their first character is kept.
    if (!locale.decimalPoint().isEmpty())
        s.DecimalSeparator = locale.decimalPoint().at(0);
    if (!locale.groupSeparator().isEmpty())
        s.ThousandSeparator = locale.groupSeparator().at(0);
    // The C locale keeps the English names from english().
    if (locale.language() != QLocale::C) {
        s.LongDayNames.clear();
        s.ShortDayNames.clear();
        s.LongMonthNames.clear();
        s.ShortMonthNames.clear();
        for (int d = 1; d <= 7; ++d) {
            s.LongDayNames << locale.dayName(d, QLocale::LongFormat);
            s.ShortDayNames << locale.dayName(d, QLocale::ShortFormat);
        }
        for (int m = 1; m <= 12; ++m) {
            s.LongMonthNames << locale.monthName(m, QLocale::LongFormat);
            s.ShortMonthNames << locale.monthName(m, QLocale::ShortFormat);
        }
    }
    return s;
}

FormatSettings& formatSettings() {
    auto& s = current();
    if (!s)
        s = FormatSettings::fromSystemLocale();
    return *s;
}

void setFormatSettings(const FormatSettings& settings) {
    // Set before the first formatSettings() call, this means the system locale is never read.
    current() = settings;
}

}  // namespace db
