// The format settings that display texts and conversions use: the short date
// format, the separators and the names of weekdays and months. They come from
// the system locale once, on first use; tests set them explicitly.
#pragma once

#include <QChar>
#include <QString>
#include <QStringList>

namespace db {

struct FormatSettings {
    // Short date format in Qt's pattern letters (d, dd, M, MM, yy, yyyy); the
    // character '/' in it stands for DateSeparator.
    QString ShortDateFormat;
    QChar DateSeparator;
    QChar DecimalSeparator;
    QChar ThousandSeparator;
    QStringList LongDayNames;     // Monday first, seven entries
    QStringList ShortDayNames;    // Monday first, seven entries
    QStringList LongMonthNames;   // January first, twelve entries
    QStringList ShortMonthNames;  // January first, twelve entries

    // Settings read from the system locale. A locale whose short date format is
    // not all digits (the C locale) gets "dd/MM/yyyy".
    static FormatSettings fromSystemLocale();
    // Fixed settings for tests: "dd/MM/yyyy", '/', '.', ',', English names.
    static FormatSettings english();
};

// The settings in use. The first call reads the system locale.
FormatSettings& formatSettings();
// Replaces the settings in use (tests).
void setFormatSettings(const FormatSettings& settings);

}  // namespace db
