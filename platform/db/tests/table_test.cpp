// Opening, moving and editing a table over a table file.
#include <gtest/gtest.h>

#include <QFile>
#include <functional>

#include "db/errors.h"
#include "db/query.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

// Rows go in out of code order, A0002 first, so the tests show that a table sorts them by key. The
// prices 2500, 12.5 and 0.5 test how numbers are formatted.
class TableTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base.createItems();
        base.addItem("A0002", "Sabun", 10, 2500);
        base.addItem("A0001", "Pasta", 5, 12.5);
        base.addItem("B0001", "Beras", 0, 0.5);
    }
    // The table comes back closed, so a test can change its file name or add fields before calling
    // Open.
    std::unique_ptr<TTable> items() {
        auto t = std::make_unique<TTable>(nullptr, "Tablebrg");
        t->SetDatabaseName(base.dir());
        t->SetTableName("Barang.db");
        return t;
    }
    dbtest::TempDatabase base;
};

// On opening, the first row is current and Bof holds. A walk ends at Eof on RecNo 3, with the last
// row still current. Field names match whatever their case.
TEST_F(TableTest, OpensInPrimaryKeyOrderAndWalks) {
    auto t = items();
    t->Open();
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecordCount(), 3);
    EXPECT_TRUE(t->Bof());
    EXPECT_FALSE(t->Eof());
    QStringList codes;
    for (t->First(); !t->Eof(); t->Next())
        codes << t->FieldByName("kodebrg")->AsString();
    EXPECT_EQ(codes, QStringList({"A0001", "A0002", "B0001"}));
    EXPECT_EQ(t->RecNo(), 3);
    t->Prior();
    EXPECT_EQ(t->FieldByName("KodeBrg")->AsString(), "A0002");
    EXPECT_FALSE(t->Eof());
    // From A0002 (RecNo 2), only one step back is possible. MoveBy returns the steps actually
    // taken, -1, and sets Bof.
    EXPECT_EQ(t->MoveBy(-5), -1);
    EXPECT_TRUE(t->Bof());
    t->Last();
    EXPECT_TRUE(t->Eof());
    EXPECT_EQ(t->FieldByName("KodeBrg")->AsString(), "B0001");
}

// A second Open keeps the position, A0002 after Next.
TEST_F(TableTest, OpeningAnOpenTableChangesNothing) {
    auto t = items();
    t->Open();
    t->Next();
    t->Open();
    EXPECT_EQ(t->FieldByName("KodeBrg")->AsString(), "A0002");
}

// The file on disk is named barang6.DB, and the table asks for BARANG6.db.
TEST_F(TableTest, FileNameIsFoundWhateverItsCase) {
    base.createItems("barang6.DB");
    base.addItem("X1", "Kopi", 1, 1, "barang6.DB");
    TTable t(nullptr, "Tablebarang");
    t.SetDatabaseName(base.dir());
    t.SetTableName("BARANG6.db");
    t.Open();
    EXPECT_EQ(t.FieldByName("NamaBrg")->AsString(), "Kopi");
}

// Whole numbers show without decimals, and fractions show only their needed digits: 2500, 12.5,
// 0.5.
TEST_F(TableTest, FieldsDisplayInThePlatformFormats) {
    auto t = items();
    t->Open();
    struct Case {
        const char* code;
        const char* stock;
        const char* price;
    } cases[] = {{"A0001", "5", "12.5"}, {"A0002", "10", "2500"}, {"B0001", "0", "0.5"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ASSERT_TRUE(t->FindKey({c.code}));
        EXPECT_EQ(t->FieldByName("Stok")->DisplayText(), c.stock);
        EXPECT_EQ(t->FieldByName("Harga")->AsString(), c.price);
    }
}

// Both a missing file and one of 4096 'x' bytes, which has no database header, throw an error
// naming the file and leave the table inactive.
TEST_F(TableTest, MissingOrDamagedFileLeavesTheTableClosed) {
    auto t = items();
    t->SetTableName("Nothing.db");
    try {
        t->Open();
        FAIL() << "opened a missing file";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("Nothing.db")) << e.Message().toStdString();
    }
    EXPECT_FALSE(t->Active());

    QFile bad(base.path("Rusak.db"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write(QByteArray(4096, 'x'));
    bad.close();
    t->SetTableName("Rusak.db");
    try {
        t->Open();
        FAIL() << "opened a damaged file";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("Rusak.db")) << e.Message().toStdString();
    }
    EXPECT_FALSE(t->Active());
}

// A file that opens but holds damaged pages: whichever read meets them, the
// error names the table file, for a table and for a statement alike.
TEST_F(TableTest, ADamagedPageFoundWhileReadingNamesTheTableFile) {
    // Three thousand rows make the file longer than twelve 4096-byte pages, which the assert below
    // checks, so there are pages left to spoil past the sixth.
    QString rows;
    for (int i = 0; i < 3000; ++i)
        rows += QStringLiteral("%1('C%2','Barang nomor %2',1,2,3)")
                    .arg(i ? QStringLiteral(",") : QString())
                    .arg(i, 4, 10, QLatin1Char('0'));
    base.exec("Barang.db", "INSERT INTO Barang VALUES " + rows);
    QFile file(base.path("Barang.db"));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    const qint64 page = 4096;
    ASSERT_GT(file.size(), 12 * page);
    // Keep the first pages (the schema), spoil the rest but the last.
    for (qint64 offset = 6 * page; offset < file.size() - page; offset += page) {
        file.seek(offset);
        file.write(QByteArray(int(page), '\xff'));
    }
    file.close();

    // The read must throw, and the message must name Barang.db as damaged. A read that succeeds
    // fails the test.
    auto expectNamed = [](const std::function<void()>& read, const char* what) {
        SCOPED_TRACE(what);
        try {
            read();
            ADD_FAILURE() << "read a damaged file";
        } catch (const EDatabaseError& e) {
            EXPECT_TRUE(e.Message().contains("Barang.db: the file is damaged"))
                << e.Message().toStdString();
        }
    };
    auto t = items();
    expectNamed(
        [&] {
            // The damage may surface at Open or at any row of the walk. Reading each name makes
            // every row be read.
            t->Open();
            for (t->First(); !t->Eof(); t->Next())
                t->FieldByName("NamaBrg")->AsString();
        },
        "table");
    TQuery q(nullptr, "Query1");
    q.SetDatabaseName(base.dir());
    q.SQL.Add("Select * from barang");
    expectNamed([&] { q.Open(); }, "query");
}

// The fields are made before Open, with the table as their owner. Diskon is not a column, so Open
// throws with the table, field and file named, and stays closed.
TEST_F(TableTest, PersistentFieldsMustExistInTheFile) {
    TTable t(nullptr, "Tablebrg");
    t.SetDatabaseName(base.dir());
    t.SetTableName("Barang.db");
    new TStringField(&t, "KodeBrg", 5);
    new TFloatField(&t, "Diskon");
    try {
        t.Open();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Tablebrg: Field 'Diskon' not found in Barang.db");
    }
    EXPECT_FALSE(t.Active());
}

// The new code A0003 sorts between A0002 and B0001, so it is current at RecNo 3. The stock given
// as text "7" is converted. The name is cut to the column's 20 characters. Harga, never set, is
// null yet reads as 0.
TEST_F(TableTest, InsertPostStoresTheRowAndMakesItCurrent) {
    auto t = items();
    t->Open();
    t->Insert();
    EXPECT_EQ(t->State(), dsInsert);
    t->FieldByName("KodeBrg")->SetAsString("A0003");
    t->FieldByName("NamaBrg")->SetAsString("Sikat gigi yang sangat panjang");
    t->FieldByName("Stok")->SetAsString("7");
    t->Post();
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecordCount(), 4);
    EXPECT_EQ(t->FieldByName("KodeBrg")->AsString(), "A0003");
    EXPECT_EQ(t->RecNo(), 3);
    EXPECT_EQ(t->FieldByName("NamaBrg")->AsString(), "Sikat gigi yang sang");  // cut to 20
    EXPECT_EQ(base.count("Barang.db"), 4);
    EXPECT_TRUE(t->FieldByName("Harga")->IsNull());
    EXPECT_EQ(t->FieldByName("Harga")->AsFloat(), 0.0);
}

// Both a Post and a field write in browse state fail, with the table's name before the message.
TEST_F(TableTest, PostOutsideEditFailsWithTheTableName) {
    auto t = items();
    t->Open();
    try {
        t->Post();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Tablebrg: Dataset not in edit or insert mode");
    }
    try {
        t->FieldByName("Stok")->SetAsFloat(1);
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Tablebrg: Dataset not in edit or insert mode");
    }
}

TEST_F(TableTest, DeleteOnEmptyTableFails) {
    base.exec("Barang.db", "DELETE FROM Barang");
    auto t = items();
    t->Open();
    EXPECT_TRUE(t->IsEmpty());
    try {
        t->Delete();
        FAIL();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "Tablebrg: Cannot perform this operation on an empty dataset");
    }
}

// Deleting A0002 (row 2) makes the next row, B0001, current. A Delete while inserting only drops
// the new row, so the file keeps two rows.
TEST_F(TableTest, DeleteRemovesCurrentRowAndInInsertStateCancels) {
    auto t = items();
    t->Open();
    t->Next();
    t->Delete();
    EXPECT_EQ(t->RecordCount(), 2);
    EXPECT_EQ(t->FieldByName("KodeBrg")->AsString(), "B0001");
    EXPECT_EQ(base.count("Barang.db"), 2);
    t->Insert();
    t->FieldByName("KodeBrg")->SetAsString("C0001");
    t->Delete();
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(base.count("Barang.db"), 2);
}

// After the refused post, the table is still inserting and keeps the typed values, so the user can
// correct the key.
TEST_F(TableTest, DuplicateKeyIsRefusedAndTheRowStaysPending) {
    auto t = items();
    t->Open();
    t->Insert();
    t->FieldByName("KodeBrg")->SetAsString("A0001");
    EXPECT_THROW(t->Post(), EKeyViolation);
    EXPECT_EQ(t->State(), dsInsert);
    EXPECT_EQ(t->FieldByName("KodeBrg")->AsString(), "A0001");
    // The next move tries the post again and fails the same way.
    EXPECT_THROW(t->Next(), EKeyViolation);
    EXPECT_EQ(t->State(), dsInsert);
    // With a free code, the post run by Next succeeds and the file gains the row.
    t->FieldByName("KodeBrg")->SetAsString("A0009");
    t->Next();
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(base.count("Barang.db"), 4);
}

// Moving away in edit state posts the change. Moving away from an untouched new row drops it.
// Cancel restores the stored 99.
TEST_F(TableTest, LeavingARecordPostsChangesAndDropsUntouchedRows) {
    auto t = items();
    t->Open();
    t->Edit();
    t->FieldByName("Stok")->SetAsFloat(99);
    t->Next();  // posts
    EXPECT_EQ(
        dbtest::queryInt(base.path("Barang.db"), "SELECT Stok FROM Barang WHERE KodeBrg='A0001'"),
        99);
    t->Insert();
    t->First();  // an untouched new row is dropped
    EXPECT_EQ(t->State(), dsBrowse);
    EXPECT_EQ(t->RecordCount(), 3);
    t->Edit();
    t->Cancel();
    EXPECT_EQ(t->FieldByName("Stok")->AsFloat(), 99);
}

// The edit starts on A0001. A text that fails to convert leaves the field's value and the edit
// state as they were.
TEST_F(TableTest, ConversionErrorsKeepTheRecordBuffer) {
    auto t = items();
    t->Open();
    t->Edit();
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"Stok", "12x", "'12x' is not a valid floating point value"},
        {"Harga", "abc", "'abc' is not a valid floating point value"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        double before = t->FieldByName(c.field)->AsFloat();
        try {
            t->FieldByName(c.field)->SetAsString(c.text);
            FAIL();
        } catch (const EConvertError& e) {
            EXPECT_EQ(e.Message(), c.message);
        }
        EXPECT_EQ(t->FieldByName(c.field)->AsFloat(), before);
        EXPECT_EQ(t->State(), dsEdit);
    }
}

// The row another program adds is unseen until Refresh. A0001 stays current even though A0000 now
// sorts before it.
TEST_F(TableTest, RefreshShowsWhatAnotherProgramStored) {
    auto t = items();
    t->Open();
    base.addItem("A0000", "Garam", 3, 1000);
    EXPECT_EQ(t->RecordCount(), 3);
    t->Refresh();
    EXPECT_EQ(t->RecordCount(), 4);
    EXPECT_EQ(t->FieldByName("KodeBrg")->AsString(), "A0001");  // stays on its record
}

// Fields come from the file's columns: a date column gives ftDate and shows as 02/05/2012, 1 shows
// as True, and Nama takes its width of 30. Close removes these fields, so FieldCount drops to 0.
TEST_F(TableTest, DynamicFieldsFollowTheFile) {
    base.create("Siswa.db", dbtest::textColumn("NPM", 10) + ", " + dbtest::textColumn("Nama", 30) +
                                ", " + dbtest::dateColumn("Lahir") + ", " +
                                dbtest::boolColumn("Aktif") + ", " + dbtest::floatColumn("Nilai") +
                                ", PRIMARY KEY (\"NPM\")");
    base.exec("Siswa.db", "INSERT INTO Siswa VALUES ('01','Ani','2012-05-02',1,80.5)");
    TTable t(nullptr, "Table1");
    t.SetDatabaseName(base.dir());
    t.SetTableName("Siswa.db");
    t.Open();
    ASSERT_EQ(t.FieldCount(), 5);
    EXPECT_EQ(t.Fields()[2]->DataType(), ftDate);
    EXPECT_EQ(t.FieldByName("lahir")->DisplayText(), "02/05/2012");
    EXPECT_EQ(t.FieldByName("Aktif")->DisplayText(), "True");
    EXPECT_EQ(t.FieldByName("Nilai")->DisplayText(), "80.5");
    EXPECT_EQ(t.FieldByName("Nama")->Size(), 30);
    t.Close();
    EXPECT_EQ(t.FieldCount(), 0);
}

}  // namespace
