// Master-detail links, lookup fields and calculated fields: the sale header
// and line tables of the store.
#include <gtest/gtest.h>

#include "db/datasource.h"
#include "db/errors.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

// Fixture of one store database with four tables. Jual holds sale headers and SubJual their lines,
// and the items table holds what the lines name. Jual has a lookup of the customer name. SubJual
// has two lookups into the items and the calculated Bayar, and follows Jual as its detail through
// datajual.
class SaleTables : public ::testing::Test {
  protected:
    void SetUp() override {
        base.createItems();
        // These two items are the only ones the lines can find: the tests expect the names Sabun
        // and Pasta and the price 3000 from them.
        base.addItem("A0001", "Sabun", 10, 2500);
        base.addItem("A0002", "Pasta", 5, 3000);
        base.create("Customer.db", dbtest::textColumn("KodeCust", 8) + ", " +
                                       dbtest::textColumn("NamaCust", 20) +
                                       ", PRIMARY KEY (\"KodeCust\")");
        base.exec("Customer.db", "INSERT INTO Customer VALUES ('C0000001','Budi')");
        base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", " +
                                   dbtest::textColumn("KodeCust", 30) +
                                   ", PRIMARY KEY (\"NoFaktur\")");
        // The second header names customer 'X', which has no Customer row, so its lookup has
        // nothing to show.
        base.exec("Jual.DB",
                  "INSERT INTO Jual VALUES ('2026120001','C0000001'),('2026120002','X')");
        // SubJual has no primary key; this index on NoFaktur is the one the detail's order names
        // further down.
        base.create("SubJual.db",
                    dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5) +
                        ", " + dbtest::floatColumn("Jumlah") + ", " +
                        dbtest::floatColumn("HargaJual"),
                    "CREATE INDEX \"NoFaktur\" ON \"SubJual\" (\"NoFaktur\");");
        // Lines of the first header give Bayar 2*2500=5000 and 1*3000=3000. The one line of the
        // second names item ZZZ, which is not in the items table, and gives 4*10=40.
        base.exec("SubJual.db",
                  "INSERT INTO SubJual VALUES ('2026120001','A0001',2,2500),"
                  "('2026120001','A0002',1,3000),('2026120002','ZZZ',4,10)");

        // Every table reads the same directory; the component names differ from the file names,
        // and error messages carry both.
        for (TTable* t : {&brg, &cust, &jual, &sub})
            t->SetDatabaseName(base.dir());
        brg.SetTableName("Barang.db");
        cust.SetTableName("Customer.db");
        jual.SetTableName("Jual.DB");
        sub.SetTableName("SubJual.db");

        new TStringField(&jual, "NoFaktur", 10);
        new TStringField(&jual, "KodeCust", 30);
        // Arguments in order: the owning table, the field's name, this table's key field, the
        // table looked in, its key field, the field whose value is shown, and the size.
        makeLookupField<TStringField>(&jual, "namacust", "KodeCust", &cust, "KodeCust", "NamaCust",
                                      20);

        new TStringField(&sub, "NoFaktur", 10);
        new TStringField(&sub, "KodeBrg", 5);
        new TFloatField(&sub, "Jumlah");
        new TFloatField(&sub, "HargaJual");
        makeLookupField<TStringField>(&sub, "Namabrg", "KodeBrg", &brg, "KodeBrg", "NamaBrg", 20);
        // A float lookup with no size; for a code the items table lacks, it reads as 0.
        makeLookupField<TFloatField>(&sub, "harga", "KodeBrg", &brg, "KodeBrg", "Harga");
        makeCalcField<TFloatField>(&sub, "Bayar");
        // calcRuns counts every calculation so a test can check how often a field write starts
        // one; Bayar is Jumlah times HargaJual.
        sub.OnCalcFields = [this](TDataSet*) {
            ++calcRuns;
            sub.FieldByName("Bayar")->SetAsFloat(sub.FieldByName("Jumlah")->AsFloat() *
                                                 sub.FieldByName("HargaJual")->AsFloat());
        };
        // The detail keeps only the lines whose NoFaktur equals the current header's, ordered by
        // that same field so the range lies on the first field of the order.
        sub.SetMasterSource(&datajual);
        sub.SetMasterFields("NoFaktur");
        sub.SetIndexFieldNames("NoFaktur");
    }
    // Walks the detail from First to Eof and leaves it at Eof; each row becomes
    // "KodeBrg:Namabrg:Bayar", with 5000.0 written as 5000.
    QStringList lines() {
        QStringList out;
        for (sub.First(); !sub.Eof(); sub.Next())
            out << sub.FieldByName("KodeBrg")->AsString() + ":" +
                       sub.FieldByName("Namabrg")->AsString() + ":" +
                       sub.FieldByName("Bayar")->AsString();
        return out;
    }

    dbtest::TempDatabase base;
    TTable brg{nullptr, "Tablebrg"}, cust{nullptr, "tablecusrtomer"}, jual{nullptr, "Tablejual"},
        sub{nullptr, "Tablesubjual"};
    TDataSource datajual{nullptr, "Datajual", &jual};
    int calcRuns = 0;
};

// Only the header is opened; the customer table opens because a lookup field refers to it.
TEST_F(SaleTables, OpeningATableOpensItsLookupTables) {
    jual.Open();
    EXPECT_TRUE(cust.Active());
    EXPECT_EQ(jual.FieldByName("namacust")->AsString(), "Budi");
    // The row with customer 'X' has a null lookup value rather than an empty string.
    jual.Next();
    EXPECT_TRUE(jual.FieldByName("namacust")->IsNull());  // no such customer
}

// Opening the detail also opens the items table through its lookups, and each move of the master
// narrows the lines at once.
TEST_F(SaleTables, DetailFollowsEveryMoveOfTheMaster) {
    jual.Open();
    sub.Open();
    EXPECT_TRUE(brg.Active());
    EXPECT_EQ(lines(), QStringList({"A0001:Sabun:5000", "A0002:Pasta:3000"}));
    jual.Next();
    EXPECT_EQ(lines(), QStringList({"ZZZ::40"}));  // unknown item: empty name
    EXPECT_EQ(sub.FieldByName("harga")->AsFloat(), 0.0);
}

// The header is in insert state and not posted, yet the detail's range already uses its new
// number, so no line shows. The new line takes the number from the master, and that fill does not
// mark the line as modified. Its HargaJual is never set, so Bayar reads 0.
TEST_F(SaleTables, NewLinesTakeTheMastersNumberAlsoWhileItIsInserted) {
    jual.Open();
    sub.Open();
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120003");
    EXPECT_EQ(sub.RecordCount(), 0);
    sub.Insert();
    EXPECT_EQ(sub.FieldByName("NoFaktur")->AsString(), "2026120003");
    EXPECT_FALSE(sub.Modified());
    sub.FieldByName("KodeBrg")->SetAsString("A0002");
    sub.FieldByName("Jumlah")->SetAsFloat(3);
    sub.Post();
    jual.Post();
    EXPECT_EQ(dbtest::queryInt(base.path("SubJual.db"),
                               "SELECT count(*) FROM SubJual WHERE NoFaktur='2026120003'"),
              1);
    EXPECT_EQ(lines(), QStringList({"A0002:Pasta:0"}));
}

// With a line changed, a move of the master posts it: the first header then has three lines. A
// line appended but never changed is dropped, whether the master moves or cancels its edit.
TEST_F(SaleTables, MasterSettlesAPendingDetailRowBeforeItMovesOrPosts) {
    jual.Open();
    sub.Open();
    sub.Append();
    sub.FieldByName("KodeBrg")->SetAsString("A0001");
    jual.Next();  // the changed line is posted first
    EXPECT_EQ(sub.State(), dsBrowse);
    EXPECT_EQ(dbtest::queryInt(base.path("SubJual.db"),
                               "SELECT count(*) FROM SubJual WHERE NoFaktur='2026120001'"),
              3);
    sub.Append();  // untouched: dropped when the master moves
    jual.Prior();
    EXPECT_EQ(sub.State(), dsBrowse);
    EXPECT_EQ(sub.RecordCount(), 3);
    jual.Edit();
    sub.Append();
    jual.Cancel();
    EXPECT_EQ(sub.State(), dsBrowse);
    EXPECT_EQ(sub.RecordCount(), 3);
}

// In edit state, each write to a data field recalculates at once, so two writes give two runs. The
// second write gives Bayar 2*100=200, with Jumlah 2 from the first line. Writing the calculated
// field itself starts no run, and Cancel brings back A0001 and its lookup.
TEST_F(SaleTables, KeyChangeShowsNewLookupValuesAndRecalculatesAtOnce) {
    jual.Open();
    sub.Open();
    sub.Edit();
    int before = calcRuns;
    sub.FieldByName("KodeBrg")->SetAsString("A0002");
    EXPECT_EQ(sub.FieldByName("Namabrg")->AsString(), "Pasta");
    EXPECT_EQ(sub.FieldByName("harga")->AsFloat(), 3000);
    sub.FieldByName("HargaJual")->SetAsFloat(100);
    EXPECT_EQ(sub.FieldByName("Bayar")->AsFloat(), 200);
    EXPECT_EQ(calcRuns, before + 2);
    sub.FieldByName("Bayar")->SetAsFloat(1);  // a calculated field starts no calculation
    EXPECT_EQ(calcRuns, before + 2);
    EXPECT_EQ(sub.FieldByName("Bayar")->AsFloat(), 1);
    sub.Cancel();
    EXPECT_EQ(sub.FieldByName("Namabrg")->AsString(), "Sabun");
}

// Outside edit and insert state, a write to a calculated or lookup field raises an error.
TEST_F(SaleTables, ACalculatedFieldIsRefusedInBrowseState) {
    jual.Open();
    sub.Open();
    EXPECT_THROW(sub.FieldByName("Bayar")->SetAsFloat(1), EDatabaseError);
    EXPECT_THROW(sub.FieldByName("Namabrg")->SetAsString("x"), EDatabaseError);
}

// The detail is opened while its master is closed, so there is no range and all three lines show.
// Opening the master narrows them to its first header. A new master source that is already open
// and on its last row gives that row's lines at once. Pointing back at datajual restores the range
// of jual's current row.
TEST_F(SaleTables, AClosedMasterShowsAllLinesAndPointingAtAnotherMasterFollowsIt) {
    sub.Open();
    EXPECT_EQ(sub.RecordCount(), 3);
    jual.Open();
    EXPECT_EQ(sub.RecordCount(), 2);
    TTable other(nullptr, "Other");
    other.SetDatabaseName(base.dir());
    other.SetTableName("Jual.DB");
    other.Open();
    other.Last();
    TDataSource otherSource(nullptr, "DataSource1", &other);
    sub.SetMasterSource(&otherSource);
    EXPECT_EQ(lines(), QStringList({"ZZZ::40"}));
    sub.SetMasterSource(&datajual);
    EXPECT_EQ(sub.RecordCount(), 2);
}

// A detail's range lies on the first fields of its order, whichever way the
// order is chosen: by index name as by field names.
TEST(DetailOrderTest, AChangedIndexTakesTheRangeOnItsFirstFields) {
    dbtest::TempDatabase base;
    base.create("Grup.db", dbtest::textColumn("Grp", 2) + ", PRIMARY KEY (\"Grp\")");
    base.exec("Grup.db", "INSERT INTO Grup VALUES ('A'),('B')");
    base.create("Isi.db",
                dbtest::textColumn("Kode", 5) + ", " + dbtest::textColumn("Grp", 2) + ", " +
                    dbtest::textColumn("Nama", 10) + ", PRIMARY KEY (\"Kode\")",
                "CREATE INDEX \"GrpNama\" ON \"Isi\" (\"Grp\", \"Nama\");"
                "CREATE INDEX \"NamaIdx\" ON \"Isi\" (\"Nama\");");
    // Group A holds K1 kopi, K3 gula and K5 'B'; group B holds K2 teh, K4 'A' and K6 'B'.
    // Upper-case 'A' and 'B' sort before the lower-case names.
    base.exec("Isi.db",
              "INSERT INTO Isi VALUES ('K1','A','kopi'),('K2','B','teh'),('K3','A','gula'),"
              "('K4','B','A'),('K5','A','B'),('K6','B','B')");
    TTable grup(nullptr, "Tablegrup"), isi(nullptr, "Tableisi");
    for (TTable* t : {&grup, &isi})
        t->SetDatabaseName(base.dir());
    grup.SetTableName("Grup.db");
    isi.SetTableName("Isi.db");
    TDataSource source(nullptr, "Datagrup", &grup);
    isi.SetIndexName("GrpNama");
    isi.SetMasterFields("Grp");
    isi.SetMasterSource(&source);
    grup.Open();
    isi.Open();
    auto codes = [&] {
        QStringList out;
        for (isi.First(); !isi.Eof(); isi.Next())
            out << isi.FieldByName("Kode")->AsString();
        return out;
    };
    // GrpNama ranges on Grp = 'A' and orders by Nama: 'B' (K5), gula (K3), kopi (K1).
    EXPECT_EQ(codes(), QStringList({"K5", "K3", "K1"}));
    isi.SetIndexName("NamaIdx");
    EXPECT_EQ(codes(), QStringList({"K4"}));  // the names equal to the group's code
    grup.Next();
    // The group is now 'B', so under NamaIdx the range keeps the names equal to 'B'.
    EXPECT_EQ(codes(), QStringList({"K5", "K6"}));
    isi.SetIndexFieldNames("Nama");
    // Naming the order by field names gives the same range as naming the same index.
    EXPECT_EQ(codes(), QStringList({"K5", "K6"}));
    isi.SetIndexFieldNames("");
    isi.SetIndexName("GrpNama");
    // Back on GrpNama in group B, the order is by name: 'A' (K4), 'B' (K6), teh (K2).
    EXPECT_EQ(codes(), QStringList({"K4", "K6", "K2"}));
}

TEST(DataSourceTest, StateChangesAndSwitchingDataSets) {
    dbtest::TempDatabase base;
    base.createItems();
    TTable a(nullptr, "Tablejual"), b(nullptr, "Tablesubjual");
    for (TTable* t : {&a, &b}) {
        t->SetDatabaseName(base.dir());
        t->SetTableName("Barang.db");
        t->Open();
    }
    TDataSource mode(nullptr, "DataSource1");
    std::vector<std::pair<QString, TDataSetState>> seen;
    // Records the data set's name and the state at each event; with no data set the name is
    // recorded empty.
    mode.OnStateChange = [&] {
        seen.emplace_back(mode.DataSet() ? mode.DataSet()->Name() : QString(), mode.State());
    };
    mode.SetDataSet(&a);  // from no data set: once
    a.Insert();
    a.Cancel();
    mode.SetDataSet(&b);  // from one to another: twice
    using P = std::pair<QString, TDataSetState>;
    // Insert and Cancel each give one event. Switching between two open data sets first reports
    // dsInactive with no data set, then the new one in dsBrowse.
    std::vector<P> expected = {P("Tablejual", dsBrowse), P("Tablejual", dsInsert),
                               P("Tablejual", dsBrowse), P("", dsInactive),
                               P("Tablesubjual", dsBrowse)};
    EXPECT_EQ(seen, expected);
}

}  // namespace
