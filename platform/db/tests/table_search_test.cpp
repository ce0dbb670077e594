// Orders, key and nearest searches and filters of a table.
#include <gtest/gtest.h>

#include "db/errors.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

// The four rows sort A0001, A0002, A0010, B0001 by code, but by name they sort Beras, Pasta, Sabun
// cuci, sabun mandi. That is A0010, A0002, B0001, A0001, so the two orders differ and the case of
// a name does not count.
class SearchTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base.createItems();
        base.addItem("A0001", "sabun mandi", 10, 2500);
        base.addItem("A0002", "Pasta", 5, 3000);
        base.addItem("A0010", "Beras", 0, 9000);
        base.addItem("B0001", "Sabun cuci", 20, 4000);
        t.SetDatabaseName(base.dir());
        t.SetTableName("Barang.db");
        // The table opens on the first row in code order, so each test starts on A0001 unless it
        // moves.
        t.Open();
    }
    QString code() { return t.FieldByName("KodeBrg")->AsString(); }
    // Walking leaves the table at Eof, so a test that calls this has changed the current row.
    QStringList codes() {
        QStringList out;
        for (t.First(); !t.Eof(); t.Next())
            out << code();
        return out;
    }
    dbtest::TempDatabase base;
    TTable t{nullptr, "Tablebrg"};
};

// Next puts the table on A0002 first. A failed key search leaves the row found before current,
// here A0010. "A001" is only a prefix of A0010, so it is no match.
TEST_F(SearchTest, KeySearchFindsExactlyOrStays) {
    t.Next();
    EXPECT_TRUE(t.FindKey({"A0010"}));
    EXPECT_EQ(code(), "A0010");
    EXPECT_FALSE(t.FindKey({"A001"}));
    EXPECT_EQ(code(), "A0010");
    EXPECT_FALSE(t.FindKey({"a0001"}));  // codes compare with case
}

// The search value is cut to the code field's width, so only "B0001" is compared and it matches
// exactly.
TEST_F(SearchTest, KeySearchCutsTheValueToTheFieldWidth) {
    EXPECT_TRUE(t.FindKey({"B0001-and-more"}));
    EXPECT_EQ(code(), "B0001");
}

// A nearest search lands on the first row whose key is not below the value. In code order, "A0003"
// gives A0010, "" gives the first row and "Z", past every code, gives the last. In name order,
// "sab" reaches Sabun cuci (B0001) before sabun mandi, and "c" falls between Beras and Pasta,
// giving A0002.
TEST_F(SearchTest, NearestSearchOnCodeAndName) {
    struct Case {
        const char* index;
        const char* value;
        const char* expected;
    } cases[] = {
        {"", "A0003", "A0010"},
        {"", "", "A0001"},
        {"", "Z", "B0001"},
        {"NamaIdx", "sab", "B0001"},
        {"NamaIdx", "SABUN M", "A0001"},
        {"NamaIdx", "", "A0010"},
        {"NamaIdx", "c", "A0002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.index) + "/" + c.value);
        t.SetIndexName(c.index);
        t.FindNearest({c.value});
        EXPECT_EQ(code(), c.expected);
    }
}

// The current row stays A0002 across the switch. A name no index has throws and keeps the empty
// index name set before.
TEST_F(SearchTest, ChangingTheIndexKeepsTheRecordAndChangesTheOrder) {
    t.FindKey({"A0002"});
    t.SetIndexName("NamaIdx");
    EXPECT_EQ(code(), "A0002");
    EXPECT_EQ(codes(), QStringList({"A0010", "A0002", "B0001", "A0001"}));
    t.SetIndexName("");
    EXPECT_EQ(codes(), QStringList({"A0001", "A0002", "A0010", "B0001"}));
    EXPECT_THROW(t.SetIndexName("NoSuchIdx"), EDatabaseError);
    EXPECT_EQ(t.IndexName(), "");
}

// SetUp leaves A0001 current, so the edit is on A0001. The search must post it, and the file's
// stock shows it did.
TEST_F(SearchTest, ASearchPostsAPendingChangeFirst) {
    t.Edit();
    t.FieldByName("Stok")->SetAsFloat(42);
    t.FindNearest({"B"});
    EXPECT_EQ(t.State(), dsBrowse);
    EXPECT_EQ(
        dbtest::queryInt(base.path("Barang.db"), "SELECT Stok FROM Barang WHERE KodeBrg='A0001'"),
        42);
}

// Only A0001 (stock 10) and B0001 (20) pass the filter. Switching the filter on or off makes the
// first row of the new set current. A new text while it is on applies at once.
TEST_F(SearchTest, FilterLimitsTheRowsAndSwitchingMakesTheFirstCurrent) {
    t.Last();
    t.SetFilter("Stok>=10");
    EXPECT_EQ(code(), "B0001");  // text set while off changes nothing
    t.SetFiltered(true);
    EXPECT_EQ(code(), "A0001");
    EXPECT_EQ(codes(), QStringList({"A0001", "B0001"}));
    t.SetFilter("NamaBrg='Pasta'");
    EXPECT_EQ(codes(), QStringList({"A0002"}));
    t.Last();
    t.SetFiltered(false);
    EXPECT_EQ(code(), "A0001");
    EXPECT_EQ(t.RecordCount(), 4);
    t.Last();
    t.SetFiltered(false);  // also when it was off
    EXPECT_EQ(code(), "A0001");
}

// A filter given while the table is closed holds from the open on; a text
// that cannot be read keeps the table closed.
TEST_F(SearchTest, AFilterGivenWhileClosedHoldsWhenTheTableOpens) {
    t.Close();
    t.SetFilter("Stok>=10");
    t.SetFiltered(true);
    t.Open();
    EXPECT_EQ(codes(), QStringList({"A0001", "B0001"}));
    t.Close();
    t.SetFilter("NamaBrg='Pasta'");
    t.Open();
    EXPECT_EQ(codes(), QStringList({"A0002"}));
    t.Close();
    t.SetFiltered(false);
    t.Open();
    EXPECT_EQ(t.RecordCount(), 4);
    t.Close();
    t.SetFiltered(true);
    t.SetFilter("Stok>=");
    EXPECT_THROW(t.Open(), EDatabaseError);
    EXPECT_FALSE(t.Active());
}

// The refused text leaves the earlier filter in force, still passing the same two rows.
TEST_F(SearchTest, ABadFilterIsRefusedAndChangesNothing) {
    t.SetFilter("Stok>=10");
    t.SetFiltered(true);
    EXPECT_THROW(t.SetFilter("Stok>="), EDatabaseError);
    EXPECT_EQ(t.Filter(), "Stok>=10");
    EXPECT_EQ(t.RecordCount(), 2);
}

// Under dd/MM/yy, '01/03/05' reads as 1 March 2005. March holds F1 and F2, while F3 is in April
// and F4 has no date. A blank date throws a conversion error, and the one-day filter set before it
// stays in force.
TEST(DateFilterTest, QuotedDatesReadUnderTheShortDateFormat) {
    dbtest::TempDatabase base;
    base.create("jual6.db", dbtest::textColumn("Nofaktur", 5) + ", " +
                                dbtest::dateColumn("Tanggal") + ", PRIMARY KEY (\"Nofaktur\")");
    base.exec("jual6.db",
              "INSERT INTO jual6 VALUES ('F1','2005-03-01'),('F2','2005-03-02'),"
              "('F3','2005-04-01'),('F4',NULL)");
    FormatSettings s = FormatSettings::english();
    s.ShortDateFormat = "dd/MM/yy";
    setFormatSettings(s);
    TTable t(nullptr, "Tablejual");
    t.SetDatabaseName(base.dir());
    t.SetTableName("jual6.db");
    t.Open();
    t.SetFilter("Tanggal>='01/03/05'and Tanggal <='31/03/05'");
    t.SetFiltered(true);
    EXPECT_EQ(t.RecordCount(), 2);
    t.SetFilter("Tanggal>='01/03/05'and Tanggal <='01/03/05'");
    EXPECT_EQ(t.RecordCount(), 1);
    try {
        t.SetFilter("Tanggal>='  /  /  'and Tanggal <='  /  /  '");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'  /  /  ' is not a valid date");
    }
    EXPECT_EQ(t.RecordCount(), 1);
    EXPECT_TRUE(t.Filtered());
}

}  // namespace
