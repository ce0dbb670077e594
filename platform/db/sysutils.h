// Conversion and formatting helpers that the programs call, in the platform's
// words. Texts are read and written under the format settings in use
// (format_settings.h). Every conversion failure raises EConvertError with the
// platform's message, for example "'12x' is not a valid integer value".
#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <functional>

namespace db {

// Encloses the text in single quotes and doubles every single quote inside.
QString QuotedStr(const QString& s);

// The user's text as an error message quotes it: whole up to 40 characters,
// else its first 40 followed by "...", so that a long entry leaves the error
// box readable.
QString shortInput(const QString& text);

QString IntToStr(qint64 value);
// Reads a whole number (optional sign, decimal digits, blanks around allowed).
// Fails with "'<s>' is not a valid integer value".
int StrToInt(const QString& s);

// General number format: up to 15 significant digits, no thousands separator,
// no trailing zeros, the decimal separator of the settings; very large or very
// small values in exponent form ("1E20", "1E-5").
QString FloatToStr(double value);
// Reads a number written with the decimal separator of the settings (an
// exponent is allowed). Fails with "'<s>' is not a valid floating point value".
double StrToFloat(const QString& s);

// The date in the short date format.
QString DateToStr(const QDate& date);
// Reads a date in the order of the short date format (day, month and year
// separated by the date separator). A year of one or two digits is placed in
// the century window of 50 years around today. Fails with
// "'<s>' is not a valid date".
QDate StrToDate(const QString& s);
// Reads a date as month/day/year with a two- or four-digit year, whatever the
// settings say (the date literals of the local SQL). '/', '-' and '.' separate.
// Fails with "'<s>' is not a valid date".
QDate StrToDateMDY(const QString& s);

// Number formats: '#' an optional digit, '0' a required digit, ',' thousands
// separators, '.' the decimal point. "#,###" writes 1234.6 as "1,235" and
// 0.4 as "" (an amount that rounds to zero has no digits). Halves round away
// from zero.
QString FormatFloat(const QString& format, double value);

// Date and time formats, letters in either case: yyyy yy, m mm (month; minutes
// right after an hour), mmm (short month name), mmmm (long month name), d dd,
// ddd (short weekday), dddd (long weekday), h hh, n nn (minutes), s ss; '/'
// writes the date separator; text in quotes is copied.
// Examples: "yyyymm", "MM/dd/yy", "dd-MMM-yyyy", "DDDD,DD-MM-YYYY   HH:mm:SS".
QString FormatDateTime(const QString& format, const QDateTime& value);

// printf-like formatting with %s (or %S) for texts and %d for whole numbers,
// "%%" for a percent sign: Format("[%S: %S]", {"Tablejual", "Inserting"}).
QString Format(const QString& format, const QStringList& args);

// Today's date and the current date and time (the system clock).
QDate Date();
QDateTime Now();
// Replaces the clock that Date and Now read (tests); an empty function brings
// back the system clock.
void setClock(std::function<QDateTime()> clock);

}  // namespace db
