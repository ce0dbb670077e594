// Tests of the conversion and formatting helpers under fixed format settings
// and a fixed clock.
#include "db/sysutils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <typeinfo>

#include "db/errors.h"
#include "db/format_settings.h"

namespace db {
namespace {

// Each test starts from English format settings and a clock fixed at 10:00 on 15 June 2024.
// TearDown hands setClock an empty function, which puts the system clock back, as the last test
// shows; format settings are not reset there because each SetUp sets them again.
class SysUtilsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        setFormatSettings(FormatSettings::english());
        setToday(QDate(2024, 6, 15));
    }
    void TearDown() override { setClock({}); }

    // The fixed time of day does not matter; only the date is used, by Date() and by the
    // two-digit-year window of StrToDate.
    static void setToday(const QDate& date) {
        setClock([date] { return QDateTime(date, QTime(10, 0)); });
    }
    // A comma for decimals and a point for thousands make the two separators distinguishable in
    // the output, e.g. "#,##0.00" on 1234.5 gives "1.234,50".
    static void useCommaDecimals() {
        FormatSettings s = FormatSettings::english();
        s.DecimalSeparator = QLatin1Char(',');
        s.ThousandSeparator = QLatin1Char('.');
        setFormatSettings(s);
    }
    // The separator is set on its own because DateToStr writes it wherever the pattern has '/':
    // "yyyy/MM/dd" with '-' gives "2005-03-01".
    static void useDateFormat(const char* pattern, char separator) {
        FormatSettings s = FormatSettings::english();
        s.ShortDateFormat = QLatin1String(pattern);
        s.DateSeparator = QLatin1Char(separator);
        setFormatSettings(s);
    }
};

// Runs `action`, which must fail with exactly the error class E and the
// message.
template <class E, class Action>
void expectError(const char* name, Action action, const QString& message) {
    // The thrown error must have exactly the type E, so a subclass of E fails the typeid check.
    // Only Exception is caught, so any other throw leaves this function.
    try {
        action();
        ADD_FAILURE() << name << ": no error raised";
    } catch (const Exception& e) {
        EXPECT_EQ(typeid(e), typeid(E)) << name;
        EXPECT_EQ(e.Message(), message) << name;
    }
}

// The text is wrapped in single quotes and every quote inside is doubled, so two quotes become six
// characters.
TEST_F(SysUtilsTest, QuotedStrDoublesInnerQuotes) {
    struct Case {
        const char* text;
        const char* quoted;
    } cases[] = {
        {"", "''"},
        {"C0000001", "'C0000001'"},
        {"O'Brien", "'O''Brien'"},
        {"''", "''''''"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QuotedStr(c.text), c.quoted) << c.text;
}

// The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit in an
// int before it is negated.
TEST_F(SysUtilsTest, IntegersRoundTrip) {
    struct Case {
        const char* text;
        int value;
    } cases[] = {
        {"0", 0},
        {"42", 42},
        {" -17 ", -17},
        {"+5", 5},
        {"007", 7},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    // IntToStr takes values wider than int, so -9000000000 is written in full.
    EXPECT_EQ(IntToStr(-9000000000LL), "-9000000000");
}

// Each failure quotes the text exactly as given, blanks included. One past either end of the int
// range is rejected, not wrapped.
TEST_F(SysUtilsTest, StrToIntRejectsNonIntegers) {
    for (const char* text : {"", "  ", "12x", "1.5", "1 2", "--1", "+", "2147483648", "-2147483649",
                             "99999999999999999999"}) {
        expectError<EConvertError>(
            text, [&] { StrToInt(text); },
            QStringLiteral("'%1' is not a valid integer value").arg(text));
    }
}

// Up to fifteen significant digits are shown, so 0.1 + 0.2 prints as 0.3. A sixteen-digit integer
// switches to an exponent rounded to fifteen digits (1234567890123456 gives 1.23456789012346E15).
// Exponents carry no plus sign or leading zeros, 0.0001 stays plain while 1e-5 does not, and minus
// zero prints as 0.
TEST_F(SysUtilsTest, FloatToStrUsesGeneralFormat) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {2500, "2500"},
        {12.5, "12.5"},
        {0.5, "0.5"},
        {-3.25, "-3.25"},
        {0, "0"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1.23456789012346E15"},
        {1e20, "1E20"},
        {1.5e20, "1.5E20"},
        {0.0001, "0.0001"},
        {1e-5, "1E-5"},
        {-2.5e-7, "-2.5E-7"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

// Only the decimal separator comes from the settings; general format never groups thousands, so
// 2500 stays 2500.
TEST_F(SysUtilsTest, FloatToStrWritesTheDecimalSeparatorOfTheSettings) {
    useCommaDecimals();
    EXPECT_EQ(FloatToStr(0.5), "0,5");
    EXPECT_EQ(FloatToStr(2500), "2500");
    EXPECT_EQ(FloatToStr(1234.75), "1234,75");
    EXPECT_EQ(FloatToStr(1.5e20), "1,5E20");
}

// Blanks around the text, a sign, a missing side of the point and a signed exponent are all
// accepted.
TEST_F(SysUtilsTest, StrToFloatReadsNumbers) {
    struct Case {
        const char* text;
        double value;
    } cases[] = {
        {"12.5", 12.5}, {" -3 ", -3},   {"+0.5", 0.5},   {".5", 0.5},  {"5.", 5},
        {"1E3", 1000},  {"1e-2", 0.01}, {"2.5E+2", 250}, {"0.1", 0.1},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StrToFloat(c.text), c.value) << c.text;
}

// Under English settings a comma is not a separator, so "1,5" fails. "1e400" fails because it
// exceeds the double range, and hex is not read.
TEST_F(SysUtilsTest, StrToFloatRejectsOtherTexts) {
    for (const char* text : {"", "   ", "abc", "1,5", "1.2.3", "1e", "e5", "-", ".", "1 000", "12x",
                             "1e400", "0x10"}) {
        expectError<EConvertError>(
            text, [&] { StrToFloat(text); },
            QStringLiteral("'%1' is not a valid floating point value").arg(text));
    }
}

// A text longer than forty characters is quoted as its first forty plus "...": the 5001-character
// entry becomes forty sevens and "...". The same rule holds for floats, integers and dates.
TEST_F(SysUtilsTest, ALongEntryIsQuotedByItsFirstFortyCharacters) {
    const QString entry = QString(5000, QLatin1Char('7')) + QLatin1Char('x');
    const QString quoted = QString(40, QLatin1Char('7')) + QStringLiteral("...");
    expectError<EConvertError>(
        "float", [&] { StrToFloat(entry); },
        QStringLiteral("'%1' is not a valid floating point value").arg(quoted));
    expectError<EConvertError>(
        "integer", [&] { StrToInt(entry); },
        QStringLiteral("'%1' is not a valid integer value").arg(quoted));
    expectError<EConvertError>(
        "date", [&] { StrToDate(entry); }, QStringLiteral("'%1' is not a valid date").arg(quoted));
    // Forty characters are quoted whole.
    const QString forty = QString(39, QLatin1Char('7')) + QLatin1Char('x');
    expectError<EConvertError>(
        "forty", [&] { StrToFloat(forty); },
        QStringLiteral("'%1' is not a valid floating point value").arg(forty));
}

// Once the settings use a comma, the point is no longer accepted.
TEST_F(SysUtilsTest, StrToFloatReadsTheDecimalSeparatorOfTheSettings) {
    useCommaDecimals();
    EXPECT_EQ(StrToFloat("0,5"), 0.5);
    EXPECT_EQ(StrToFloat("-1234,25"), -1234.25);
    expectError<EConvertError>(
        "point", [] { StrToFloat("0.5"); }, "'0.5' is not a valid floating point value");
}

// Each pattern letter run gives its width, "d.M.yy" drops leading zeros and shortens the year, and
// an invalid date gives an empty string.
TEST_F(SysUtilsTest, DateToStrUsesTheShortDateFormat) {
    EXPECT_EQ(DateToStr(QDate(2005, 3, 1)), "01/03/2005");
    useDateFormat("d.M.yy", '.');
    EXPECT_EQ(DateToStr(QDate(2005, 3, 1)), "1.3.05");
    useDateFormat("yyyy/MM/dd", '-');
    EXPECT_EQ(DateToStr(QDate(2005, 3, 1)), "2005-03-01");
    EXPECT_EQ(DateToStr(QDate()), "");
}

// The fields are read in the order of the pattern. Besides the settings' separator, '/', '-' and
// '.' are accepted. A two-digit year falls in the hundred years starting fifty before today's
// year: with today in 2024, 74 gives 1974 and 73 gives 2073. A single-digit year such as 5 gives
// 2005.
TEST_F(SysUtilsTest, StrToDateReadsInTheOrderOfTheShortDateFormat) {
    struct Case {
        const char* name;
        const char* pattern;
        char separator;
        const char* text;
        QDate date;
    } cases[] = {
        {"two-digit year", "dd/MM/yyyy", '/', "01/03/05", QDate(2005, 3, 1)},
        {"four-digit year", "dd/MM/yyyy", '/', "31/03/2005", QDate(2005, 3, 31)},
        {"single digits", "dd/MM/yyyy", '/', "1/3/5", QDate(2005, 3, 1)},
        {"blanks around", "dd/MM/yyyy", '/', " 01/03/05 ", QDate(2005, 3, 1)},
        {"dash accepted", "dd/MM/yyyy", '/', "01-03-05", QDate(2005, 3, 1)},
        {"point accepted", "dd/MM/yyyy", '/', "01.03.05", QDate(2005, 3, 1)},
        {"leap day", "dd/MM/yyyy", '/', "29/02/2024", QDate(2024, 2, 29)},
        {"window start", "dd/MM/yyyy", '/', "05/06/74", QDate(1974, 6, 5)},
        {"window end", "dd/MM/yyyy", '/', "05/06/73", QDate(2073, 6, 5)},
        {"month first", "MM/dd/yy", '/', "03/31/05", QDate(2005, 3, 31)},
        {"year first", "yyyy/MM/dd", '-', "2005-03-01", QDate(2005, 3, 1)},
        {"own separator", "dd/MM/yyyy", ':', "01:03:05", QDate(2005, 3, 1)},
    };
    for (const auto& c : cases) {
        useDateFormat(c.pattern, c.separator);
        EXPECT_EQ(StrToDate(c.text), c.date) << c.name;
    }
}

// With today in 2090 the window runs from 2040 to 2139, so 40 gives 2040 and 39 gives 2139.
TEST_F(SysUtilsTest, StrToDateCenturyWindowFollowsToday) {
    setToday(QDate(2090, 1, 1));
    EXPECT_EQ(StrToDate("01/01/40"), QDate(2040, 1, 1));
    EXPECT_EQ(StrToDate("01/01/39"), QDate(2139, 1, 1));
}

// Rejected texts include days that do not exist in their month, too few or too many fields, a
// five-digit year, year zero and a trailing time.
TEST_F(SysUtilsTest, StrToDateRejectsInvalidDates) {
    for (const char* text :
         {"  /  /  ", "", "31/02/05", "29/02/2023", "01/13/05", "00/01/05", "01/00/05", "01/03",
          "01/03/05/07", "1a/03/05", "01/03/12345", "01/03/0000", "01/03/05 10:00"}) {
        expectError<EConvertError>(
            text, [&] { StrToDate(text); }, QStringLiteral("'%1' is not a valid date").arg(text));
    }
}

// Month, day and year are always read in that order whatever the settings say, so "31/12/99" fails
// because 31 is taken as the month.
TEST_F(SysUtilsTest, StrToDateMDYIgnoresTheSettings) {
    useDateFormat("yyyy/MM/dd", '-');
    EXPECT_EQ(StrToDateMDY("05/02/12"), QDate(2012, 5, 2));
    EXPECT_EQ(StrToDateMDY("12-31-1999"), QDate(1999, 12, 31));
    EXPECT_EQ(StrToDateMDY("5.2.12"), QDate(2012, 5, 2));
    expectError<EConvertError>(
        "day first", [] { StrToDateMDY("31/12/99"); }, "'31/12/99' is not a valid date");
}

// Halves round away from zero (2.5 gives 3, -2.5 gives -3, 999.5 gives 1,000), judged at fifteen
// digits, so 10.1 - 9.6 and 1.005 round up. '#' leaves a zero integer part empty, and a negative
// value that rounds to zero loses its sign. Sections split by ';' serve negatives and then zero:
// 0.2 under "#,##0;;'nol'" rounds to zero and prints "nol". An empty format falls back to general
// format.
TEST_F(SysUtilsTest, FormatFloatFormats) {
    struct Case {
        const char* format;
        double value;
        const char* text;
    } cases[] = {
        {"#,###", 0, ""},
        {"#,###", 0.4, ""},
        {"#,###", -0.4, ""},
        {"#,###", 2.5, "3"},
        {"#,###", 10.1 - 9.6, "1"},  // a half, within 15 digits
        {"#,###", 1234.6, "1,235"},
        {"#,###", 1234567, "1,234,567"},
        {"#,###", -1234567.5, "-1,234,568"},
        {"#,###", 999.5, "1,000"},
        {"#,###", 1e20, "100,000,000,000,000,000,000"},
        {"#,##0", 0, "0"},
        {"#,##0", 0.4, "0"},
        {"#,##0", 123, "123"},
        {"0", 2.5, "3"},
        {"0", -2.5, "-3"},
        {"0", 0.49, "0"},
        {"#", 7.5, "8"},
        {"#", 0, ""},
        {"0.00", 2, "2.00"},
        {"0.00", 1.005, "1.01"},
        {"0.00", 0.125, "0.13"},
        {"0.00", -0.001, "0.00"},
        {"#,##0.00", 1234567.891, "1,234,567.89"},
        {"#,##0.00", 0.5, "0.50"},
        {"0.##", 1.5, "1.5"},
        {"0.##", 2, "2"},
        {"#.##", 0.5, ".5"},
        {"000", 7, "007"},
        {"Rp #,##0", 1500, "Rp 1,500"},
        {"#,##0 'kg'", 1500, "1,500 kg"},
        {"#,##0;(#,##0)", -1500, "(1,500)"},
        {"#,##0;(#,##0)", 1500, "1,500"},
        {"#,##0;;'nol'", 0.2, "nol"},
        {"", 12.5, "12.5"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatFloat(c.format, c.value), c.text)
            << "format " << c.format << " value " << c.value;
    }
}

// Both the thousand and the decimal separator come from the settings.
TEST_F(SysUtilsTest, FormatFloatWritesTheSeparatorsOfTheSettings) {
    useCommaDecimals();
    EXPECT_EQ(FormatFloat("#,###", 1234567), "1.234.567");
    EXPECT_EQ(FormatFloat("#,##0.00", 1234.5), "1.234,50");
}

// Letters match in either case. 'm' means minutes when the last field before it was an hour ("h:m"
// gives 14:7), otherwise month ("hh dd mm" gives 03). 'n' is always minutes, and text in either
// kind of quote is copied as is. An invalid date-time gives an empty string.
TEST_F(SysUtilsTest, FormatDateTimeFormats) {
    const QDateTime monday(QDate(2001, 3, 5), QTime(14, 7, 9));
    struct Case {
        const char* format;
        const char* text;
    } cases[] = {
        {"DDDD,DD-MM-YYYY   HH:mm:SS", "Monday,05-03-2001   14:07:09"},
        {"yyyymm", "200103"},
        {"MM/dd/yy", "03/05/01"},
        {"dd-MMM-yyyy", "05-Mar-2001"},
        {"dddd d mmmm yyyy", "Monday 5 March 2001"},
        {"ddd", "Mon"},
        {"d/m/yy", "5/3/01"},
        {"hh:nn:ss", "14:07:09"},
        {"h:m", "14:7"},
        {"hh dd mm", "14 05 03"},
        {"'at' hh", "at 14"},
        {"\"Day\" d", "Day 5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatDateTime(c.format, monday), c.text) << c.format;
    EXPECT_EQ(FormatDateTime("yyyy", QDateTime()), "");
}

// The day list starts with Monday: 11 March 2001 is a Sunday and takes the seventh entry. The '/'
// in the format becomes the settings' '-'.
TEST_F(SysUtilsTest, FormatDateTimeUsesTheSettings) {
    FormatSettings s = FormatSettings::english();
    s.DateSeparator = QLatin1Char('-');
    s.LongDayNames = QStringList{"Senin", "Selasa", "Rabu", "Kamis", "Jumat", "Sabtu", "Minggu"};
    setFormatSettings(s);
    EXPECT_EQ(FormatDateTime("dddd dd/mm/yyyy", QDateTime(QDate(2001, 3, 11), QTime(0, 0))),
              "Minggu 11-03-2001");
}

// Width pads on the left, or on the right with '-'. Precision zero-pads %d and cuts %s. %S acts as
// %s, and arguments left over are ignored.
TEST_F(SysUtilsTest, FormatFillsArguments) {
    struct Case {
        const char* format;
        QStringList args;
        const char* text;
    } cases[] = {
        {"[%S: %S]", {"Tablejual", "Inserting"}, "[Tablejual: Inserting]"},
        {"%s-%d", {"a", "-7"}, "a--7"},
        {"%d%%", {"15"}, "15%"},
        {"%5s|%-5s|", {"ab", "cd"}, "   ab|cd   |"},
        {"%.3d|%.2s", {"7", "abc"}, "007|ab"},
        {"no arguments", {"extra"}, "no arguments"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.format, c.args), c.text) << c.format;
}

// Too few arguments, a non-integer for %d, an unknown conversion and a lone trailing '%' all raise
// the same error, quoting the format.
TEST_F(SysUtilsTest, FormatRejectsMissingOrWrongArguments) {
    struct Case {
        const char* format;
        QStringList args;
    } cases[] = {
        {"%s %s", {"a"}},
        {"%d", {"abc"}},
        {"%x", {"1"}},
        {"50%", {}},
    };
    for (const auto& c : cases) {
        expectError<EConvertError>(
            c.format, [&] { Format(c.format, c.args); },
            QStringLiteral("Format '%1' invalid or incompatible with argument").arg(c.format));
    }
}

// After an empty clock function, Now() must fall within sixty seconds of the system time.
TEST_F(SysUtilsTest, ClockCanBeReplacedAndRestored) {
    const QDateTime fixed(QDate(2012, 5, 2), QTime(8, 30));
    setClock([fixed] { return fixed; });
    EXPECT_EQ(Now(), fixed);
    EXPECT_EQ(Date(), QDate(2012, 5, 2));
    setClock({});
    EXPECT_LT(std::llabs(Now().secsTo(QDateTime::currentDateTime())), 60);
}

}  // namespace
}  // namespace db
