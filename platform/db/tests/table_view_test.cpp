// A table larger than the blocks it reads its view in: every position, order,
// search and change of this program lands where a full read of the file
// would put it, and what another program changes shows after a Refresh.
#include <gtest/gtest.h>

#include <sqlite3.h>
#include <functional>

#include "db/datasource.h"
#include "db/query.h"
#include "db/table.h"
#include "db/view_blocks.h"
#include "test_support.h"

using namespace db;

namespace {

// Large enough that a row can lie further from every block read than a
// table counts from a block before it counts from an end of the view.
constexpr int kItems = 24000;
static_assert(kItems > 40 * ViewBlocks::kBlockRows, "the view must be read in blocks");

class TableViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base.createItems();
        // Codes A0000..C3999 stored in an order unrelated to them; names in
        // ties that differ only in case.
        base.exec("Barang.db",
                  QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < %1) "
                      "INSERT INTO Barang SELECT char(65 + (i * 1999) % %2 / 10000) || "
                      "printf('%04d', (i * 1999) % %2 % 10000), "
                      "(CASE i % 3 WHEN 0 THEN 'nama ' WHEN 1 THEN 'Nama ' ELSE 'NAMA ' END) "
                      "|| (i % 500), (i % 100) * 1.0, 1000.0, 800.0 FROM n")
                      .arg(kItems - 1)
                      .arg(kItems));
    }
    std::unique_ptr<TTable> items(const QString& index = QString()) {
        auto t = std::make_unique<TTable>(nullptr, "Tablebrg");
        t->SetDatabaseName(base.dir());
        t->SetTableName("Barang.db");
        t->SetIndexName(index);
        t->Open();
        return t;
    }
    // One text column of a statement on the file, read by a connection of
    // its own.
    QStringList file(const QString& sql) const {
        QStringList out;
        sqlite3* db = nullptr;
        sqlite3_open(base.path("Barang.db").toUtf8().constData(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql.toUtf8().constData(), -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }
    QStringList fileCodes() const { return file("SELECT KodeBrg FROM Barang ORDER BY KodeBrg"); }
    QStringList fileCodesByName() const {
        return file("SELECT KodeBrg FROM Barang ORDER BY NamaBrg COLLATE NOCASE, rowid");
    }
    static QString code(TTable& t) { return t.FieldByName("KodeBrg")->AsString(); }
    static QStringList walk(TTable& t) {
        QStringList codes;
        for (t.First(); !t.Eof(); t.Next()) {
            EXPECT_EQ(t.RecNo(), codes.size() + 1);
            codes << code(t);
        }
        return codes;
    }
    static QStringList walkBack(TTable& t) {
        QStringList codes;
        for (t.Last(); !t.Bof(); t.Prior())
            codes.prepend(code(t));
        return codes;
    }
    void otherProgram(const QString& sql) { base.exec("Barang.db", sql); }
    dbtest::TempDatabase base;
};

TEST_F(TableViewTest, WalksEveryOrderAsTheFileHoldsIt) {
    struct Case {
        const char* index;
        QStringList expected;
    } cases[] = {{"", fileCodes()}, {"NamaIdx", fileCodesByName()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto t = items(c.index);
        EXPECT_EQ(t->RecordCount(), kItems);
        EXPECT_EQ(walk(*t), c.expected);
        EXPECT_EQ(walkBack(*items(c.index)), c.expected);
    }
}

TEST_F(TableViewTest, AnyPositionAndAnyRowIsFoundFirstThingAfterTheOpen) {
    const QStringList codes = fileCodes();
    const QStringList byName = fileCodesByName();
    for (int pos : {0, 1, 511, 512, 1499, 2488, 12000, 20000, kItems - 2, kItems - 1}) {
        SCOPED_TRACE(pos);
        auto t = items();
        t->SetRecNo(pos + 1);
        EXPECT_EQ(code(*t), codes[pos]);
        EXPECT_EQ(t->RecNo(), pos + 1);

        auto found = items();
        ASSERT_TRUE(found->FindKey({codes[pos]}));
        EXPECT_EQ(found->RecNo(), pos + 1);
        found->Next();
        EXPECT_EQ(code(*found), codes[std::min(pos + 1, kItems - 1)]);

        // The same after the last rows were read first.
        auto fromEnd = items();
        fromEnd->Last();
        ASSERT_TRUE(fromEnd->FindKey({codes[pos]}));
        EXPECT_EQ(fromEnd->RecNo(), pos + 1);

        auto named = items("NamaIdx");
        named->SetRecNo(pos + 1);
        EXPECT_EQ(code(*named), byName[pos]);
    }
}

TEST_F(TableViewTest, NearestSearchesOnNamesThatDifferOnlyInCase) {
    const QStringList byName = fileCodesByName();
    struct Case {
        const char* value;
    } cases[] = {{"NAMA 250"}, {"nama 1"}, {"Nama 499"}, {"nama 3"}, {"zzz"}, {"a"}};
    auto t = items("NamaIdx");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const int before =
            file(QStringLiteral("SELECT count(*) FROM Barang WHERE NamaBrg COLLATE NOCASE < '%1'")
                     .arg(c.value))
                .first()
                .toInt();
        t->FindNearest({c.value});
        const int expected = std::min(before, kItems - 1);
        EXPECT_EQ(t->RecNo(), expected + 1);
        EXPECT_EQ(code(*t), byName[expected]);
        // A fresh table finds the same.
        auto fresh = items("NamaIdx");
        fresh->FindNearest({c.value});
        EXPECT_EQ(fresh->RecNo(), expected + 1);
    }
}

TEST_F(TableViewTest, MovesAcrossPartsNotReadYet) {
    const QStringList codes = fileCodes();
    auto t = items();
    ASSERT_TRUE(t->FindKey({codes[17000]}));
    EXPECT_EQ(t->MoveBy(-10000), -10000);
    EXPECT_EQ(code(*t), codes[7000]);
    EXPECT_EQ(t->MoveBy(15000), 15000);
    EXPECT_EQ(code(*t), codes[22000]);
    EXPECT_EQ(t->MoveBy(5000), kItems - 1 - 22000);
    EXPECT_TRUE(t->Eof());
    t->Prior();
    EXPECT_EQ(code(*t), codes[kItems - 2]);
}

TEST_F(TableViewTest, RowsThisTableAddsLandWhereTheFilePutsThem) {
    struct Case {
        const char* code;
        int visitedFirst;  // a position read before the post
    } cases[] = {{"0AAAA", 1500}, {"A07X0", 1500}, {"A149X", 1500}, {"A000Z", 2900},
                 {"D0000", 10},   {"C39X9", 0},    {"B20X0", 0},    {"B00X0", 20000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        auto t = items();
        t->SetRecNo(c.visitedFirst + 1);
        t->Insert();
        t->FieldByName("KodeBrg")->SetAsString(c.code);
        t->FieldByName("NamaBrg")->SetAsString("Baru");
        t->Post();
        const QStringList codes = fileCodes();
        EXPECT_EQ(t->RecordCount(), kItems + 1);
        EXPECT_EQ(code(*t), c.code);
        EXPECT_EQ(t->RecNo(), codes.indexOf(c.code) + 1);
        EXPECT_EQ(walk(*t), codes);
        t.reset();
        otherProgram(QStringLiteral("DELETE FROM Barang WHERE KodeBrg = '%1'").arg(c.code));
    }
}

TEST_F(TableViewTest, DeletesAndChangedKeysMoveTheRowsAfterThem) {
    const QStringList before = fileCodes();
    auto t = items();
    t->SetRecNo(1201);
    t->Delete();
    EXPECT_EQ(t->RecordCount(), kItems - 1);
    EXPECT_EQ(code(*t), before[1201]);
    EXPECT_EQ(t->RecNo(), 1201);

    // A code changed to follow every other: the row moves to the end.
    ASSERT_TRUE(t->FindKey({before[5]}));
    t->Edit();
    t->FieldByName("KodeBrg")->SetAsString("D0001");
    t->Post();
    EXPECT_EQ(t->RecNo(), kItems - 1);
    t->Prior();
    EXPECT_EQ(code(*t), before.last());

    // A changed name in the name order, among names that tie.
    t->SetIndexName("NamaIdx");
    t->FindNearest({"NAMA 7"});
    t->Edit();
    t->FieldByName("NamaBrg")->SetAsString("nAmA 300");
    t->Post();
    const QStringList byName = fileCodesByName();
    EXPECT_EQ(t->RecNo(), byName.indexOf(code(*t)) + 1);
    EXPECT_EQ(walk(*t), byName);
    t->SetIndexName(QString());
    EXPECT_EQ(walk(*t), fileCodes());
}

TEST_F(TableViewTest, WhatAnotherProgramChangesShowsAfterARefresh) {
    auto t = items();
    t->SetRecNo(1001);
    const QString current = code(*t);
    otherProgram(
        "INSERT INTO Barang VALUES ('0AAAA','Lain',1.0,1.0,1.0),('B500X','Lain',1.0,1.0,1.0),"
        "('E0000','Lain',1.0,1.0,1.0);"
        "DELETE FROM Barang WHERE KodeBrg IN ('A0001','C2000');"
        "UPDATE Barang SET NamaBrg = 'Diubah' WHERE KodeBrg = '" +
        current + "'");
    EXPECT_EQ(t->RecordCount(), kItems);  // the view as it was read
    t->Refresh();
    const QStringList codes = fileCodes();
    EXPECT_EQ(t->RecordCount(), kItems + 1);
    EXPECT_EQ(code(*t), current);
    EXPECT_EQ(t->FieldByName("NamaBrg")->AsString(), "Diubah");
    EXPECT_EQ(t->RecNo(), codes.indexOf(current) + 1);
    EXPECT_EQ(walk(*t), codes);
}

TEST_F(TableViewTest, RowsCountedAfterAnotherProgramWroteAreTheRowsShown) {
    // Opened and not moved past its first rows: the view has not counted
    // its rows yet when another program adds and deletes some, within the
    // rows read and after them.
    const QStringList before = fileCodes();
    auto t = items();
    otherProgram(
        "INSERT INTO Barang VALUES ('0AAAA','Lain',1.0,1.0,1.0),('0AAAB','Lain',1.0,1.0,1.0),"
        "('B500X','Lain',1.0,1.0,1.0),('E0000','Lain',1.0,1.0,1.0),('E0001','Lain',1.0,1.0,1.0);"
        "DELETE FROM Barang WHERE KodeBrg IN ('A0001','C2000')");
    // The first rows as they were read (the deleted one empty), then every
    // row after them as the file holds them now.
    QStringList shown = before.mid(0, ViewBlocks::kBlockRows);
    shown[1] = QString();
    const QString lastRead = shown.last();
    for (const QString& c : fileCodes())
        if (c > lastRead)
            shown << c;
    EXPECT_EQ(t->RecordCount(), shown.size());
    EXPECT_EQ(walk(*t), shown);
    EXPECT_EQ(walkBack(*t), shown);
    t->Refresh();
    EXPECT_EQ(walk(*t), fileCodes());
}

TEST_F(TableViewTest, WhatThisProgramsStatementsChangeShowsAfterARefresh) {
    auto t = items();
    t->SetRecNo(2001);
    TQuery q(nullptr, "Query1");
    q.SetDatabaseName(base.dir());
    q.SQL.Add(
        "Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
        "values('C000X','Baru','1','2','3')");
    q.ExecSQL();
    t->Refresh();
    EXPECT_EQ(t->RecordCount(), kItems + 1);
    EXPECT_EQ(walk(*t), fileCodes());
    // A statement that empties the table (SQLite tells of no single row).
    q.SQL.Clear();
    q.SQL.Add("Delete from barang");
    q.ExecSQL();
    t->Refresh();
    EXPECT_EQ(t->RecordCount(), 0);
    EXPECT_TRUE(t->Eof());
}

TEST_F(TableViewTest, FiltersSwitchedOnAndOff) {
    auto t = items();
    t->SetFilter("Stok < 3");
    t->SetRecNo(2500);
    t->SetFiltered(true);
    const QStringList kept = file("SELECT KodeBrg FROM Barang WHERE Stok < 3 ORDER BY KodeBrg");
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_EQ(t->RecordCount(), kept.size());
    EXPECT_EQ(walk(*t), kept);
    ASSERT_TRUE(t->FindKey({kept[40]}));
    EXPECT_EQ(t->RecNo(), 41);
    QString notKept;
    for (const QString& c : fileCodes())
        if (!kept.contains(c) && notKept.isEmpty())
            notKept = c;
    EXPECT_FALSE(t->FindKey({notKept}));
    EXPECT_EQ(t->RecNo(), 41);

    // A new row the filter keeps takes its place; one it does not keep
    // leaves the view as it was.
    t->Insert();
    t->FieldByName("KodeBrg")->SetAsString("C000X");
    t->FieldByName("Stok")->SetAsFloat(1);
    t->Post();
    EXPECT_EQ(t->RecordCount(), kept.size() + 1);
    EXPECT_EQ(code(*t), "C000X");
    t->Insert();
    t->FieldByName("KodeBrg")->SetAsString("C001X");
    t->FieldByName("Stok")->SetAsFloat(50);
    t->Post();
    EXPECT_EQ(t->RecordCount(), kept.size() + 1);

    t->SetFiltered(false);
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_EQ(t->RecordCount(), kItems + 2);
    t->SetRecNo(100);
    t->SetFiltered(false);  // also when it was off
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_EQ(walk(*t), fileCodes());
}

// The list of a lookup control reads the rows of the lookup table where it
// shows them: each position and each key's position is the view's, first
// thing after the open, in the name order, after this table's posts and
// deletes, and with a filter.
TEST_F(TableViewTest, LookupRowsAndPositionsAreTheViewsAfterPostsAndFilters) {
    auto expectList = [](TTable& t, const QStringList& codes, const QList<int>& positions) {
        ASSERT_EQ(t.lookupCount(), codes.size());
        for (int pos : positions) {
            SCOPED_TRACE(pos);
            const auto [key, result] = t.lookupRow(pos, "KodeBrg", "NamaBrg");
            EXPECT_EQ(key.toString(), codes[pos]);
            EXPECT_FALSE(result.toString().isEmpty());
            EXPECT_EQ(t.lookupPosition("KodeBrg", codes[pos]), pos);
        }
    };
    const QStringList codes = fileCodes();
    for (int pos : {kItems / 2, 7, kItems - 1}) {
        auto fresh = items();
        EXPECT_EQ(fresh->lookupPosition("KodeBrg", codes[pos]), pos) << "first after the open";
    }
    auto byName = items("NamaIdx");
    expectList(*byName, fileCodesByName(), {0, 777, kItems / 2, kItems - 1});
    EXPECT_EQ(byName->lookupPosition("KodeBrg", "Z9999"), -1);
    EXPECT_EQ(byName->lookupPosition("KodeBrg", QVariant()), -1);

    auto t = items();
    t->SetRecNo(9000);
    t->Insert();
    t->FieldByName("KodeBrg")->SetAsString("B");
    t->FieldByName("NamaBrg")->SetAsString("Baru");
    t->FieldByName("Stok")->SetAsFloat(50);
    t->Post();
    ASSERT_TRUE(t->FindKey({codes[3000]}));
    t->Delete();
    const QStringList afterPosts = fileCodes();
    ASSERT_EQ(afterPosts.indexOf("B"), 10000 - 1);
    expectList(*t, afterPosts, {0, 2999, 3000, 9998, 9999, 10000, kItems - 1});
    EXPECT_EQ(t->lookupPosition("KodeBrg", codes[3000]), -1) << "the deleted row";

    t->SetFilter("Stok < 3");
    t->SetFiltered(true);
    const QStringList kept = file("SELECT KodeBrg FROM Barang WHERE Stok < 3 ORDER BY KodeBrg");
    expectList(*t, kept, {0, int(kept.size()) / 2, int(kept.size()) - 1});
    EXPECT_EQ(t->lookupPosition("KodeBrg", "B"), -1) << "a row the filter does not keep";
}

// The search of a lookup list for typed letters: the first row from a
// position on (then from the start, when wrapping) whose value matches, as a
// pass over the file in the view's order finds it; in the code and the name
// order, with a filter, and where nothing matches.
TEST_F(TableViewTest, LookupMatchFindsTheFirstRowFromAPositionOnAndWraps) {
    struct Search {
        const char* what;
        std::function<bool(const QString&)> matches;
    };
    const Search searches[] = {
        {"every 500th name", [](const QString& n) { return n.endsWith(" 499"); }},
        {"one spelling of a name", [](const QString& n) { return n == "NAMA 7"; }},
        {"nothing", [](const QString& n) { return n.startsWith("x"); }},
    };
    struct View {
        const char* index;
        const char* filter;
        const char* names;
    };
    const View views[] = {
        {"", "", "SELECT NamaBrg FROM Barang ORDER BY KodeBrg"},
        {"NamaIdx", "", "SELECT NamaBrg FROM Barang ORDER BY NamaBrg COLLATE NOCASE, rowid"},
        {"", "Stok < 3", "SELECT NamaBrg FROM Barang WHERE Stok < 3 ORDER BY KodeBrg"},
    };
    for (const View& view : views) {
        auto t = items(view.index);
        if (*view.filter) {
            t->SetFilter(view.filter);
            t->SetFiltered(true);
        }
        const QStringList names = file(view.names);
        const int n = int(names.size());
        for (const Search& search : searches) {
            for (int from : {0, 7, n / 2, n - 1, n}) {
                for (bool wrap : {false, true}) {
                    SCOPED_TRACE(QStringLiteral("%1 %2, %3 from %4%5")
                                     .arg(view.index, view.filter, search.what)
                                     .arg(from)
                                     .arg(wrap ? " wrapping" : "")
                                     .toStdString());
                    int expected = -1;
                    for (int pos = from; pos < n && expected < 0; ++pos)
                        if (search.matches(names[pos]))
                            expected = pos;
                    for (int pos = 0; wrap && pos < from && expected < 0; ++pos)
                        if (search.matches(names[pos]))
                            expected = pos;
                    const int found = t->lookupMatch(
                        "NamaBrg", [&](const QVariant& v) { return search.matches(v.toString()); },
                        from, wrap);
                    EXPECT_EQ(found, expected);
                }
            }
        }
    }
}

// In an order on a column that may be empty, the rows without a value come
// first; the search for a typed letter finds a match after them, from the
// given position on, before it looks at rows before that position.
TEST(LookupMatchOrderTest, AfterRowsWithoutAValue) {
    dbtest::TempDatabase base;
    base.createItems();
    base.exec("Barang.db",
              "INSERT INTO Barang VALUES ('A1','garam',NULL,1,1),('A2','kopi',NULL,1,1),"
              "('A3','gula',5,1,1),('A4','teh',7,1,1),('A5','gandum',NULL,1,1)");
    TTable t(nullptr, "Tablebrg");
    t.SetDatabaseName(base.dir());
    t.SetTableName("Barang.db");
    t.SetIndexFieldNames("Stok");
    t.Open();
    // The order: garam, kopi, gandum (no stock), gula (5), teh (7).
    auto startsWithG = [](const QVariant& v) { return v.toString().startsWith('g'); };
    struct Case {
        int from;
        bool wrap;
        int expected;
    } cases[] = {{0, false, 0},  {1, false, 2}, {1, true, 2}, {3, false, 3},
                 {4, false, -1}, {4, true, 0},  {5, true, 0}, {2, false, 2}};
    for (const Case& c : cases)
        EXPECT_EQ(t.lookupMatch("NamaBrg", startsWithG, c.from, c.wrap), c.expected)
            << "from " << c.from << (c.wrap ? " wrapping" : "");
}

TEST_F(TableViewTest, ARollbackTakesBackWhatTheTransactionPosted) {
    auto t = items();
    t->SetRecNo(1500);
    t->database()->StartTransaction();
    t->Insert();
    t->FieldByName("KodeBrg")->SetAsString("C000X");
    t->Post();
    t->SetRecNo(2500);
    t->Delete();
    EXPECT_EQ(t->RecordCount(), kItems);
    t->database()->Rollback();
    EXPECT_EQ(t->RecordCount(), kItems);
    EXPECT_EQ(walk(*t), fileCodes());
    EXPECT_FALSE(t->FindKey({"C000X"}));
}

TEST_F(TableViewTest, ADetailRangeLargerThanABlock) {
    base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
    base.exec("Jual.DB", "INSERT INTO Jual VALUES ('F1'),('F2')");
    base.create("SubJual.db",
                dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5),
                "CREATE INDEX \"NoFaktur\" ON \"SubJual\" (\"NoFaktur\");");
    base.exec("SubJual.db",
              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < 1499) "
              "INSERT INTO SubJual SELECT CASE WHEN i % 500 = 7 THEN 'F2' ELSE 'F1' END, "
              "printf('L%04d', i) FROM n");
    TTable jual(nullptr, "Tablejual");
    TTable sub(nullptr, "Tablesubjual");
    for (TTable* t : {&jual, &sub})
        t->SetDatabaseName(base.dir());
    jual.SetTableName("Jual.DB");
    sub.SetTableName("SubJual.db");
    TDataSource source(nullptr, "Datajual", &jual);
    sub.SetIndexFieldNames("NoFaktur");
    sub.SetMasterFields("NoFaktur");
    sub.SetMasterSource(&source);
    jual.Open();
    sub.Open();
    EXPECT_EQ(sub.RecordCount(), 1497);
    sub.Last();
    EXPECT_EQ(sub.FieldByName("KodeBrg")->AsString(), "L1499");
    sub.SetRecNo(800);
    sub.Append();
    sub.FieldByName("KodeBrg")->SetAsString("L9999");
    sub.Post();
    EXPECT_EQ(sub.RecNo(), 1498);
    EXPECT_EQ(sub.FieldByName("NoFaktur")->AsString(), "F1");
    jual.Next();
    EXPECT_EQ(sub.RecordCount(), 3);
    jual.First();
    EXPECT_EQ(sub.RecordCount(), 1498);
    sub.Last();
    EXPECT_EQ(sub.FieldByName("KodeBrg")->AsString(), "L9999");
}

// Orders of several columns (a key of two), and an order on a column that
// may be empty (read whole): positions, walks and new rows as the file has
// them.
TEST(TableViewOrdersTest, KeysOfTwoColumnsAndColumnsThatMayBeEmpty) {
    dbtest::TempDatabase base;
    base.create("jual1.db",
                dbtest::textColumn("NoJual", 5) + ", " + dbtest::textColumn("Kdbrg", 5) + ", " +
                    dbtest::floatColumn("Jumlah") + ", PRIMARY KEY (\"NoJual\", \"Kdbrg\")",
                "CREATE INDEX \"JumlahIdx\" ON \"jual1\" (\"Jumlah\");");
    base.exec("jual1.db",
              "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < 19999) "
              "INSERT INTO jual1 SELECT printf('J%04d', (i * 7) % 2000), "
              "printf('B%04d', i / 2000 * 37 % 100), "
              "CASE WHEN i % 11 = 0 THEN NULL ELSE (i * 13) % 50 END FROM n");
    auto fileOrder = [&](const QString& order) {
        QStringList out;
        sqlite3* db = nullptr;
        sqlite3_open(base.path("jual1.db").toUtf8().constData(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(
            db, ("SELECT NoJual || '/' || Kdbrg FROM jual1 ORDER BY " + order).toUtf8().constData(),
            -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    };
    struct Case {
        const char* index;
        const char* order;
    } cases[] = {{"", "NoJual, Kdbrg"}, {"JumlahIdx", "Jumlah, rowid"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.index);
        auto open = [&] {
            auto t = std::make_unique<TTable>(nullptr, "Table1");
            t->SetDatabaseName(base.dir());
            t->SetTableName("jual1.db");
            t->SetIndexName(c.index);
            t->Open();
            return t;
        };
        auto row = [](TTable& t) {
            return t.FieldByName("NoJual")->AsString() + "/" + t.FieldByName("Kdbrg")->AsString();
        };
        const QStringList expected = fileOrder(c.order);
        for (int pos : {0, 700, 9999, 15000, 19999}) {
            auto t = open();
            t->SetRecNo(pos + 1);
            EXPECT_EQ(row(*t), expected[pos]) << pos;
            t->Next();
            EXPECT_EQ(row(*t), expected[std::min(pos + 1, 19999)]) << pos;
        }
        auto t = open();
        t->SetRecNo(12001);
        t->Insert();
        t->FieldByName("NoJual")->SetAsString("J0999");
        t->FieldByName("Kdbrg")->SetAsString("B0050");
        t->FieldByName("Jumlah")->SetAsFloat(25.5);
        t->Post();
        const QStringList after = fileOrder(c.order);
        EXPECT_EQ(t->RecNo(), after.indexOf("J0999/B0050") + 1);
        QStringList walked;
        for (t->First(); !t->Eof(); t->Next())
            walked << row(*t);
        EXPECT_EQ(walked, after);
        t->SetRecNo(after.indexOf("J0999/B0050") + 1);
        ASSERT_EQ(row(*t), "J0999/B0050");
        t->Delete();
        EXPECT_EQ(t->RecordCount(), 20000);
    }
}

}  // namespace
