// Generated numbers: the four-digit sequence and the monthly document number,
// read through the scratch query from the stored sale headers.
#include <gtest/gtest.h>

#include <QDate>

#include "datamodule2.h"
#include "db/errors.h"
#include "db/sysutils.h"
#include "numbering.h"
#include "store_fixture.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

// Numbers shorter than four characters are padded with zeros on the left, and longer ones are left
// whole: 10000 stays five digits. The padding counts the minus sign as a character, so -3 becomes
// 000-3.
TEST(SequenceTextTest, LeadingZerosByTheSizeOfTheNumber) {
    struct Case {
        qint64 n;
        QString text;
    } cases[] = {{1, "0001"},      {9, "0009"},   {10, "0010"},   {99, "0099"},
                 {100, "0100"},    {999, "0999"}, {1000, "1000"}, {9999, "9999"},
                 {10000, "10000"}, {0, "0000"},   {-3, "000-3"}};
    for (const Case& c : cases)
        EXPECT_EQ(sequenceText(c.n), c.text) << c.n;
}

class MonthlyNumberTest : public StoreFixture {
  protected:
    // The fixed clock is removed, so later tests read the real time again.
    void TearDown() override { db::setClock({}); }
    void today(const QDate& date) {
        // Only the date is used; the time of day is fixed just to make a full timestamp.
        db::setClock([date] { return QDateTime(date, QTime(10, 30)); });
    }
    void storeSales(const QStringList& numbers) {
        QList<QVariantList> rows;
        for (const QString& n : numbers)
            rows << QVariantList{n, QDate(2026, 1, 1), "C0000001", false, 0.0, 0.0, 0.0, 0.0};
        addRows("Jual.DB", rows);
    }
    QString next() {
        // The prefix ends with "like" and no space; the number pattern is appended to it directly,
        // as the statement text at the end of the next test shows.
        return nextMonthlyNumber(*DataModule2->Query1, "Select * from Jual where NoFaktur like",
                                 "NoFaktur");
    }
};

// The prefix is the year and month of the clock: on 2026-05-14 it is 202605, and 2026050009 gives
// the sequence 9, so 10, which is 2026050010. Numbers of other months or years do not match the
// pattern, so they start the month at 0001.
TEST_F(MonthlyNumberTest, TheMonthsNextSequenceFollowsItsHighestNumberOnly) {
    struct Case {
        const char* name;
        QDate today;
        QStringList stored;
        QString next;
    } cases[] = {
        {"first of the month", {2026, 5, 14}, {}, "2026050001"},
        {"after 0009", {2026, 5, 14}, {"2026050009"}, "2026050010"},
        {"after 0099", {2026, 5, 14}, {"2026050099"}, "2026050100"},
        {"after 0999", {2026, 5, 14}, {"2026050999"}, "2026051000"},
        {"after 9998", {2026, 5, 14}, {"2026059998"}, "2026059999"},
        {"other months ignored",
         {2026, 5, 14},
         {"2026040999", "2026069000", "2025050500"},
         "2026050001"},
        {"the next month starts again", {2026, 6, 1}, {"2026050041"}, "2026060001"},
        {"across the year", {2027, 1, 31}, {"2026120077"}, "2027010001"},
    };
    ASSERT_TRUE(start());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The file is emptied before each case, so each case sees only the sales it stores itself.
        fileExec("Jual.DB", "DELETE FROM Jual");
        storeSales(c.stored);
        today(c.today);
        EXPECT_EQ(next(), c.next);
    }
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Select * from Jual where NoFaktur like'202701%'\n");
    EXPECT_TRUE(DataModule2->Query1->Active()) << "the query is left open";
}

// The last four characters are the sequence; AB12 cannot be read as a number, so the conversion
// error comes out of nextMonthlyNumber unchanged.
TEST_F(MonthlyNumberTest, ASequenceThatIsNotANumberIsAConversionError) {
    storeSales({"202605AB12"});
    ASSERT_TRUE(start());
    today({2026, 5, 14});
    try {
        next();
        FAIL() << "no error";
    } catch (const db::EConvertError& e) {
        EXPECT_EQ(e.Message(), "'AB12' is not a valid integer value");
    }
}

// Sequence 9999 would become 10000; instead of a five-digit sequence an error is raised that names
// the month and its last number.
TEST_F(MonthlyNumberTest, AMonthWhoseSequenceReached9999HasNoNumberLeft) {
    storeSales({"2026059999"});
    ASSERT_TRUE(start());
    today({2026, 5, 14});
    try {
        next();
        FAIL() << "no error";
    } catch (const db::EDatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  "No document number is left for the month 202605: 2026059999 is the last one");
    }
}

}  // namespace
