// Where this program's own posts leave a table read a block at a time: the
// row just posted is the current row, counted once, with every other row
// where the file has it, also when the view had not counted its rows yet,
// when the row sat at the edge of what was read, and when another program
// wrote the file before the post; a Refresh after statements of this
// program wrote the file; and an edit of a row a search found among rows not
// read.
#include <gtest/gtest.h>

#include <sqlite3.h>

#include "db/query.h"
#include "db/table.h"
#include "db/view_blocks.h"
#include "test_support.h"

using namespace db;

namespace {

class OwnWritesTest : public ::testing::Test {
  protected:
    // n rows with the codes K0000, K0001, ... stored in an order unrelated
    // to them.
    void fill(int n) {
        createItems();
        addRows(n);
    }
    void addRows(int n) {
        base.exec("Barang.db",
                  QStringLiteral(
                      "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n WHERE i < %1) "
                      "INSERT INTO Barang SELECT printf('K%04d', (i * 7919) % %2), "
                      "printf('nama %d', (i * 7919) % %2), 1.0, 1000.0, 800.0 FROM n")
                      .arg(n - 1)
                      .arg(n));
    }
    // The store's item table with codes wide enough for a letter more.
    void createItems() {
        base.create("Barang.db",
                    dbtest::textColumn("KodeBrg", 8) + ", " + dbtest::textColumn("NamaBrg", 20) +
                        ", " + dbtest::floatColumn("Stok") + ", " + dbtest::floatColumn("Harga") +
                        ", " + dbtest::floatColumn("HargaRata") + ", PRIMARY KEY (\"KodeBrg\")",
                    "CREATE INDEX \"NamaIdx\" ON \"Barang\" (\"NamaBrg\" COLLATE NOCASE);");
    }
    std::unique_ptr<TTable> items(const QString& index = QString()) {
        auto t = std::make_unique<TTable>(nullptr, "Tablebrg");
        t->SetDatabaseName(base.dir());
        t->SetTableName("Barang.db");
        t->SetIndexName(index);
        t->Open();
        return t;
    }
    QStringList fileCodes(const QString& order = QStringLiteral("KodeBrg")) const {
        QStringList out;
        sqlite3* db = nullptr;
        sqlite3_open(base.path("Barang.db").toUtf8().constData(), &db);
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db,
                           ("SELECT KodeBrg FROM Barang ORDER BY " + order).toUtf8().constData(),
                           -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            out << QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)));
        sqlite3_finalize(stmt);
        sqlite3_close(db);
        return out;
    }
    static QString code(TTable& t) { return t.FieldByName("KodeBrg")->AsString(); }
    static QStringList walk(TTable& t) {
        QStringList codes;
        for (t.First(); !t.Eof(); t.Next())
            codes << code(t);
        return codes;
    }
    static void insert(TTable& t, const QString& kode, const QString& name = "Baru") {
        t.Insert();
        t.FieldByName("KodeBrg")->SetAsString(kode);
        t.FieldByName("NamaBrg")->SetAsString(name);
        t.Post();
    }
    dbtest::TempDatabase base;
};

// A view not counted yet (just opened, or read again after another program
// wrote) counts the new row once, and the row is current: a save that posts
// its header and then edits it edits the header just posted.
TEST_F(OwnWritesTest, ANewRowInAViewNotCountedYetIsCountedOnceAndCurrent) {
    fill(2000);
    struct Case {
        const char* what;
        std::function<void(TTable&)> before;
    } cases[] = {
        {"just opened", [](TTable&) {}},
        {"read again after another program wrote",
         [this](TTable& t) {
             t.Last();
             base.exec("Barang.db", "INSERT INTO Barang VALUES ('K0000a','Lain',1,1,1)");
             t.Refresh();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = items();
        c.before(*t);
        const int rows = int(fileCodes().size());
        insert(*t, "K1500x");
        EXPECT_EQ(code(*t), "K1500x");
        EXPECT_EQ(t->RecordCount(), rows + 1);
        t->Edit();
        t->FieldByName("Stok")->SetAsFloat(77);
        t->Post();
        EXPECT_EQ(
            dbtest::queryInt(base.path("Barang.db"), "SELECT count(*) FROM Barang WHERE Stok = 77"),
            1);
        EXPECT_EQ(dbtest::queryInt(base.path("Barang.db"),
                                   "SELECT count(*) FROM Barang WHERE Stok = 77 AND "
                                   "KodeBrg = 'K1500x'"),
                  1);
        EXPECT_EQ(walk(*t), fileCodes());
        t.reset();
        base.exec("Barang.db", "DELETE FROM Barang WHERE KodeBrg = 'K1500x'");
    }
}

// A row edited in place keeps the view's knowledge of where each block
// starts: searches and later posts still find their place.
TEST_F(OwnWritesTest, AnEditedFirstRowOfABlockIsFoundByItsNewKey) {
    createItems();
    base.exec("Barang.db",
              "INSERT INTO Barang VALUES ('B','b',1,1,1),('D','d',1,1,1),('F','f',1,1,1)");
    auto t = items("NamaIdx");
    ASSERT_TRUE(t->FindKey({"d"}));
    t->First();
    t->Edit();
    t->FieldByName("NamaBrg")->SetAsString("a");
    t->Post();
    EXPECT_EQ(t->RecNo(), 1);
    EXPECT_TRUE(t->FindKey({"a"}));
    EXPECT_EQ(code(*t), "B");
    t->FindNearest({"a"});
    EXPECT_EQ(code(*t), "B");
    insert(*t, "A", "a0");
    EXPECT_EQ(t->RecNo(), 2);
    EXPECT_EQ(walk(*t), QStringList({"B", "A", "D", "F"}));
}

// A row whose key moves it out of the rows read, at either edge of a block
// and of the view, lands where the file has it and takes no row with it.
TEST_F(OwnWritesTest, AnEditAtTheEdgeOfTheRowsReadMovesOnlyThatRow) {
    fill(2000);
    const int block = ViewBlocks::kBlockRows;
    struct Case {
        int recNo;
        const char* newCode;
    } cases[] = {{block, "K0515x"},     {block, "K0509x"}, {block + 1, "K0510x"},
                 {block + 1, "K1999x"}, {1, "K0003x"},     {2000, "K0000x"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("RecNo %1 to %2").arg(c.recNo).arg(c.newCode).toStdString());
        base.exec("Barang.db",
                  "DELETE FROM Barang; "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n "
                  "WHERE i < 1999) INSERT INTO Barang SELECT printf('K%04d', "
                  "(i * 7919) % 2000), 'nama', 1.0, 1.0, 1.0 FROM n");
        auto t = items();
        t->SetRecNo(c.recNo);
        t->Edit();
        t->FieldByName("KodeBrg")->SetAsString(c.newCode);
        t->Post();
        const QStringList codes = fileCodes();
        EXPECT_EQ(code(*t), c.newCode);
        EXPECT_EQ(t->RecNo(), codes.indexOf(c.newCode) + 1);
        EXPECT_EQ(t->RecordCount(), 2000);
        EXPECT_EQ(walk(*t), codes);
    }
}

// After another program wrote, this program's own post shows the file as it
// is now, with the row posted current.
TEST_F(OwnWritesTest, APostAfterAnotherProgramWroteShowsTheFileWithThePostedRowCurrent) {
    fill(5000);
    struct Case {
        const char* other;
        const char* newCode;
    } cases[] = {
        {"DELETE FROM Barang WHERE KodeBrg IN ('K0100','K4000')", "K3800x"},
        {"INSERT INTO Barang VALUES ('K0100a','Lain',1,1,1),('K3700a','Lain',1,1,1)", "K3800x"},
        {"DELETE FROM Barang WHERE KodeBrg IN ('K0010','K0011')", "K0005x"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.other);
        base.exec("Barang.db",
                  "DELETE FROM Barang; "
                  "WITH RECURSIVE n(i) AS (SELECT 0 UNION ALL SELECT i+1 FROM n "
                  "WHERE i < 4999) INSERT INTO Barang SELECT printf('K%04d', i), "
                  "'nama', 1.0, 1.0, 1.0 FROM n");
        auto t = items();
        t->SetRecNo(3000);  // counts the view
        base.exec("Barang.db", c.other);
        insert(*t, c.newCode);
        const QStringList codes = fileCodes();
        EXPECT_EQ(code(*t), c.newCode);
        EXPECT_EQ(t->RecNo(), codes.indexOf(c.newCode) + 1);
        EXPECT_EQ(t->RecordCount(), codes.size());
        EXPECT_EQ(walk(*t), codes);

        // An edit and a delete do the same.
        base.exec("Barang.db", "DELETE FROM Barang WHERE KodeBrg = 'K2000'");
        ASSERT_TRUE(t->FindKey({"K2500"}));
        t->Edit();
        t->FieldByName("KodeBrg")->SetAsString("K2500y");
        t->Post();
        EXPECT_EQ(code(*t), "K2500y");
        EXPECT_EQ(t->RecNo(), fileCodes().indexOf("K2500y") + 1);
        base.exec("Barang.db", "DELETE FROM Barang WHERE KodeBrg = 'K2001'");
        const int at = t->RecNo();
        t->Delete();
        EXPECT_EQ(t->RecNo(), at);
        EXPECT_EQ(code(*t), fileCodes()[at - 1]);
        EXPECT_EQ(walk(*t), fileCodes());
    }
}

// A statement of this program (the new-item window's insert) writes the
// file behind a counted table; the Refresh after it shows the file's rows and
// count, whether SQLite told of every row the statement added or deleted or
// not (a DELETE may empty the table silently, REPLACE deletes the row in its
// way silently), also after a rolled-back transaction and another program's
// write.
TEST_F(OwnWritesTest, ARefreshAfterThisProgramsStatementsShowsTheFileAndItsCount) {
    struct Case {
        const char* what;
        std::vector<const char*> statements;
        const char* other;  // run by another program after the statements
        bool rolledBack;    // the statements ran in a transaction rolled back
    } cases[] = {
        {"insert of values", {"Insert into barang values('K1500x','Baru',1,1,1)"}, nullptr, false},
        {"two inserts and an update",
         {"Insert into barang values('K1500x','Baru',1,1,1)",
          "Insert into barang values('~0001','Baru',1,1,1)",
          "Update barang set NamaBrg='Lain' where KodeBrg='K0001'"},
         nullptr,
         false},
        {"insert or replace of a stored code",
         {"Insert or replace into barang values('K0100','Ganti',1,1,1)"},
         nullptr,
         false},
        {"replace of a new code",
         {"Replace into barang values('K0100x','Baru',1,1,1)"},
         nullptr,
         false},
        {"insert of selected rows",
         {"Insert into barang select KodeBrg || 'z', NamaBrg, Stok, Harga, HargaRata from barang "
          "where KodeBrg < 'K0003'"},
         nullptr,
         false},
        {"delete of one row", {"Delete from barang where KodeBrg='K0700'"}, nullptr, false},
        {"delete of every row", {"Delete from barang"}, nullptr, false},
        {"insert, then another program's delete",
         {"Insert into barang values('K1500x','Baru',1,1,1)"},
         "DELETE FROM Barang WHERE KodeBrg = 'K0900'",
         false},
        {"inserts of a rolled-back transaction",
         {"Insert into barang values('K1500x','Baru',1,1,1)",
          "Insert into barang values('K1500y','Baru',1,1,1)"},
         nullptr,
         true},
    };
    createItems();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        base.exec("Barang.db", "DELETE FROM Barang");
        addRows(2000);
        {
            auto t = items();
            ASSERT_EQ(t->RecordCount(), 2000);
            Database* db = t->database();
            if (c.rolledBack)
                db->StartTransaction();
            for (const char* sql : c.statements) {
                TQuery q(nullptr, "Query1");
                q.SetDatabaseName(base.dir());
                q.SQL.Add(sql);
                q.ExecSQL();
            }
            // Another table counting the file meanwhile (in the transaction,
            // its rows included).
            ASSERT_EQ(items()->RecordCount(),
                      dbtest::queryInt(base.path("Barang.db"), "SELECT count(*) FROM Barang") +
                          (c.rolledBack ? int(c.statements.size()) : 0));
            if (c.rolledBack)
                db->Rollback();
            if (c.other)
                base.exec("Barang.db", c.other);
            const QStringList codes = fileCodes();
            // A table opened now counts what the file holds now.
            EXPECT_EQ(items()->RecordCount(), codes.size());
            t->Refresh();
            EXPECT_EQ(t->RecordCount(), codes.size());
            EXPECT_EQ(walk(*t), codes);
            // A post of the table's own goes on from the count shown.
            insert(*t, "K1999q");
            EXPECT_EQ(t->RecordCount(), codes.size() + 1);
            EXPECT_EQ(t->RecNo(), fileCodes().indexOf("K1999q") + 1);
            EXPECT_EQ(walk(*t), fileCodes());
            EXPECT_EQ(items()->RecordCount(), codes.size() + 1);
        }
    }
}

// A key search for a row among rows not read yet, then an edit of it (the
// store's save lowering an item's stock): the row's position, the count, the
// rows beside it and a walk are those of the file whenever they are asked
// for, whether the edit kept the row's key (in any case where the order
// ignores it) or moved the row.
TEST_F(OwnWritesTest, ASearchedRowEditedShowsWhereTheFileHasIt) {
    fill(5000);
    struct Case {
        const char* what;
        const char* index;
        const char* sought;
        const char* field;  // the field the edit writes
        const char* value;
    } cases[] = {
        {"stock changed", "", "K3000", "Stok", "7"},
        {"code changed to one further on", "", "K3000", "KodeBrg", "K4500x"},
        {"code changed to one before", "", "K3000", "KodeBrg", "K0100x"},
        {"name changed in case only", "NamaIdx", "nama 3000", "NamaBrg", "NAMA 3000"},
        {"name changed", "NamaIdx", "nama 3000", "NamaBrg", "nama 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto t = items(c.index);
        const QString order =
            QString(c.index).isEmpty() ? "KodeBrg" : "NamaBrg COLLATE NOCASE, rowid";
        ASSERT_TRUE(t->FindKey({c.sought}));
        const QString sought = code(*t);
        t->Edit();
        t->FieldByName(c.field)->SetAsString(c.value);
        t->Post();
        const QString edited = code(*t);
        EXPECT_EQ(t->FieldByName(c.field)->AsString(), c.value);
        const QStringList codes = fileCodes(order);
        EXPECT_EQ(t->RecNo(), codes.indexOf(edited) + 1);
        EXPECT_EQ(t->RecordCount(), codes.size());
        t->Next();
        EXPECT_EQ(code(*t), codes[codes.indexOf(edited) + 1]);
        t->MoveBy(-2);
        EXPECT_EQ(code(*t), codes[codes.indexOf(edited) - 1]);
        EXPECT_EQ(walk(*t), codes);
        t.reset();
        base.exec("Barang.db", "UPDATE Barang SET KodeBrg = '" + sought + "', NamaBrg = 'nama " +
                                   QString::number(sought.mid(1).toInt()) +
                                   "', Stok = 1 WHERE KodeBrg = '" + edited + "'");
    }
}

}  // namespace
