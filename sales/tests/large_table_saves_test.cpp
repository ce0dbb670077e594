// Saves through Niagora's windows on tables of 5,000 rows that were written
// before the program started: new items and customers typed into the master
// windows and posted with the navigator, then edited, left and found again,
// a second one after every other and a third after another program added a
// row; stored ones edited in the middle and at the edge of the rows a table
// reads first (its 512th and 513th row); new sales entered with the entry
// window's navigator, edited next, given lines in the grid, left and found
// again; a new customer chosen by name for a sale; lines typed under a sale
// of 1,500 lines. After each save every row of the four table files is read
// back with plain SQLite: exactly the rows saved changed, and the window
// shows the row saved. The fixture and the master windows' test bodies are
// shared with the other MDI program's tests (testing/master_window_saves.h).
#include "dbtool/tests/file_rows.h"
#include "niagora_fixture.h"
#include "sales/frmmstpelanggan.h"
#include "sales/frmtransjual.h"
#include "testing/master_window_saves.h"
#include "ui/db_edit.h"
#include "ui/db_navigator.h"

namespace niagoratest {
namespace {

using dbtool::testing::firstDifference;
using dbtool::testing::queryRows;
using niagora::TFrmUtama;
using uitest::press;

using Tables = mastertest::LargeTables<NiagoraTest, TFrmUtama, niagora::TDataModule3>;

// The code of the stored item, customer or sale numbered n (from 0). Item
// and sale codes are even, so that odd ones fall between them; customer
// codes are a letter A to Y, a letter A to T and a digit, so that those with
// a second letter U to Z fall between them.
QString itemCode(int n) {
    return QString("B%1").arg(2 * n, 4, 10, QChar('0'));
}
QString customerCode(int n) {
    return QString(QChar('A' + n / 200)) + QChar('A' + n / 10 % 20) + QChar('0' + n % 10);
}

// 5,000 rows in each file. Sale F0000 holds the first 1,500 lines, F0002 to
// F7000 one line each.
const Tables::Program kNiagora{
    {
        {"barang6.DB",
         "INSERT INTO barang6 SELECT printf('B%04d', 2 * i), "
         "printf('Barang %04d', 2 * i), 1000 + i FROM n"},
        {"pelanggan6.db",
         "INSERT INTO pelanggan6 SELECT char(65 + i / 200, 65 + i / 10 % 20, "
         "48 + i % 10), printf('Lgn %d', i), printf('Jl. Pasar %d', i) FROM n"},
        {"jual6.db",
         "INSERT INTO jual6 SELECT printf('F%04d', 2 * i), "
         "date('2005-01-01', printf('+%d days', i % 365)), "
         "CASE WHEN i % 2 THEN 'T' ELSE 'Y' END, "
         "char(65 + i / 200, 65 + i / 10 % 20, 48 + i % 10) FROM n"},
        {"djual6.db",
         "INSERT INTO djual6 SELECT CASE WHEN i < 1500 THEN 'F0000' "
         "ELSE printf('F%04d', 2 * (i - 1499)) END, printf('B%04d', 2 * ((i * 7) % 5000)), "
         "i % 50 + 1 FROM n"},
    },
    &niagora::FrmUtama,
    &niagora::DataModule3,
};

class LargeTables : public Tables {
  protected:
    LargeTables() : Tables(kNiagora) {}

    void startProgram() override { start(); }
    ui::TForm* openWindow(ui::TMenuItem* entry) override { return open<ui::TForm>(entry); }
};

// ------------------------------------------------------------ master windows

const Tables::Master kMasters[] = {
    {"Items", &TFrmUtama::Barang1, &TFrmUtama::Barang2, &niagora::TDataModule3::Tablebarang,
     "barang6.DB", "Kodebrg", itemCode, QStringList{"B5001", "Sabun Cair", "12500"},
     QStringList{"C0001", "Teh Celup", "4200.5"}, "B5003", "B0003", "'B7001', 'Lain', 1",
     QStringList{"B3001", "Kopi Bubuk", "22000"}},
    {"Customers", &TFrmUtama::Pelanggan1, &TFrmUtama::Pelanggan2,
     &niagora::TDataModule3::Tablepelanggan, "pelanggan6.db", "Kodelgn", customerCode,
     QStringList{"MU5", "Baru", "Jl. Baru 1"}, QStringList{"ZZZ", "Akhir", "Jl. Akhir 9"}, "MV1",
     "AU0", "'QV1', 'Lain', 'Jl. Lain 1'", QStringList{"HU3", "Tiga", "Jl. Tiga 3"}},
};

using NewMasterRecords = mastertest::NewMasterRecords<LargeTables>;

TEST_P(NewMasterRecords, AreStoredOnceShownAndEditedInPlace) {
    newRecordsAreStoredOnceShownAndEditedInPlace(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Masters, NewMasterRecords, ::testing::ValuesIn(kMasters),
                         NewMasterRecords::name);

using StoredMasterRecord = mastertest::StoredMasterRecord<LargeTables>;

TEST_P(StoredMasterRecord, EditedAfterARestartIsStoredInPlace) {
    const auto& [c, e] = GetParam();
    storedRecordEditedAfterARestartIsStoredInPlace(c, e);
}

INSTANTIATE_TEST_SUITE_P(Masters, StoredMasterRecord,
                         ::testing::Combine(::testing::ValuesIn(kMasters),
                                            ::testing::ValuesIn(mastertest::kStoredEdits)),
                         StoredMasterRecord::name);

// ----------------------------------------------------------------- sales

class Sales : public LargeTables {
  protected:
    void SetUp() override {
        LargeTables::SetUp();
        entry = open<niagora::TFrmTransJual>(FrmUtama->Penjualan1);
        ASSERT_NE(entry, nullptr);
        lines = entry->DBGrid1;
        navigator = entry->DBNavigator1;
    }
    QStringList shownHeader() const {
        return {entry->DBEdit1->Text(), entry->DBEdit2->Text(), entry->DBEdit3->Text(),
                entry->DBLookupComboBox1->Text(), entry->DBLookupComboBox2->Text()};
    }
    // The entry window shows the stored sale with that number where the file
    // has it, with its lines.
    void expectShowsSale(const QString& number) {
        EXPECT_EQ(DataModule3->Tablejual->State(), db::dsBrowse);
        EXPECT_EQ(entry->DBEdit1->Text(), number);
        const QStringList order =
            fileKeys("jual6.db", "SELECT Nofaktur FROM jual6 ORDER BY Nofaktur");
        EXPECT_EQ(DataModule3->Tablejual->RecNo(), order.indexOf(number) + 1);
        EXPECT_EQ(
            firstDifference(shownKeys(DataModule3->Tabledjual, "Kodebrg"),
                            fileKeys("djual6.db", "SELECT Kodebrg FROM djual6 WHERE Nofaktur = '" +
                                                      number + "' ORDER BY rowid")),
            "");
    }
    // The grid's current row is the line the table stands on, and shows
    // these texts.
    void expectCurrentLine(const QStringList& texts) {
        const int row = lines->currentIndex().row();
        EXPECT_EQ(row, DataModule3->Tabledjual->RecNo() - 1);
        EXPECT_EQ(rowTexts(lines, row), texts);
        EXPECT_EQ(DataModule3->Tabledjual->State(), db::dsBrowse);
    }
    // Types a line into the grid's current new row: the code, Tab, the
    // quantity.
    void typeLine(const QString& code, const QString& quantity) {
        ASSERT_EQ(DataModule3->Tabledjual->State(), db::dsInsert);
        uitest::typeKey(Qt::Key_Home);
        uitest::typeKey(Qt::Key_Right);
        uitest::typeText(code);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText(quantity);
    }

    niagora::TFrmTransJual* entry = nullptr;
    ui::TDBGrid* lines = nullptr;
    ui::TDBNavigator* navigator = nullptr;
};

// A new sale with the navigator: Insert, the number, date and customer code
// typed, Post. Edited next (its date), given two lines in the grid, left and
// found again, its customer chosen by name; then a second new sale after
// every other.
TEST_F(Sales, ANewSaleIsStoredOnceEditedInPlaceAndGetsItsLines) {
    struct NewSale {
        QString number, date, customer, name, address;
        QString stored;  // as the file holds it
        int position;    // from 1, in the file's order
    };
    const NewSale sales[] = {
        {"F5001", "15/03/05", "AA1", "Lgn 1", "Jl. Pasar 1", "F5001|2005-03-15||AA1", 2502},
        {"G0001", "16/03/05", "AA2", "Lgn 2", "Jl. Pasar 2", "G0001|2005-03-16||AA2", 5002},
    };
    for (const NewSale& sale : sales) {
        SCOPED_TRACE(sale.number.toStdString());
        press(navigator, ui::nbInsert);
        typeOver(entry->DBEdit1, sale.number);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText(sale.date);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText(sale.customer);
        press(navigator, ui::nbPost);
        EXPECT_EQ(stored->next(), QStringList{"jual6.db + " + sale.stored});
        EXPECT_EQ(shownHeader(),
                  (QStringList{sale.number, sale.date, sale.customer, sale.name, sale.address}));
        expectShowsSale(sale.number);
        EXPECT_EQ(DataModule3->Tablejual->RecNo(), sale.position);

        // Edited next: the date of this sale changes, no other.
        typeOver(entry->DBEdit2, "20/04/05");
        press(navigator, ui::nbPost);
        QString edited = sale.stored;
        edited.replace(6, 10, "2005-04-20");
        EXPECT_EQ(stored->next(), QStringList{"jual6.db " + sale.stored + " -> " + edited});
        expectShowsSale(sale.number);
        EXPECT_EQ(entry->DBEdit2->Text(), "20/04/05");

        // Two lines typed into the sale's empty grid, each posted with Down;
        // Escape drops the row Down began after the second.
        clickCell(lines, 0, 1);
        uitest::typeText("B0006");
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText("2");
        uitest::typeKey(Qt::Key_Down);
        typeLine("B0008", "3");
        uitest::typeKey(Qt::Key_Down);
        uitest::typeKey(Qt::Key_Escape);
        EXPECT_EQ(stored->next(), (QStringList{"djual6.db + " + sale.number + "|B0006|2",
                                               "djual6.db + " + sale.number + "|B0008|3"}));
        expectCurrentLine({sale.number, "B0008", "3", "Barang 0008", "1004"});

        // Away and back.
        press(navigator, ui::nbPrior);
        expectShowsSale(fileKeys("jual6.db", "SELECT Nofaktur FROM jual6 ORDER BY Nofaktur")
                            .at(sale.position - 2));
        press(navigator, ui::nbNext);
        expectShowsSale(sale.number);
        EXPECT_EQ(entry->DBEdit2->Text(), "20/04/05");

        // The customer chosen by name is stored in this sale.
        pickFromBox(entry->DBLookupComboBox1, "Lgn 3");
        EXPECT_EQ(entry->DBEdit3->Text(), "AA3");
        press(navigator, ui::nbPost);
        QString chosen = edited;
        chosen.replace(chosen.size() - 3, 3, "AA3");
        EXPECT_EQ(stored->next(), QStringList{"jual6.db " + edited + " -> " + chosen});
        expectShowsSale(sale.number);
        EXPECT_EQ(shownHeader().mid(2), (QStringList{"AA3", "Lgn 3", "Jl. Pasar 3"}));
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    EXPECT_EQ(firstDifference(shownKeys(DataModule3->Tablejual, "Nofaktur"),
                              fileKeys("jual6.db", "SELECT Nofaktur FROM jual6 ORDER BY Nofaktur")),
              "");
}

// A customer added in the customer master window is found by its first
// letter in the sale entry window's name list and stored in the sale.
TEST_F(Sales, ANewCustomerIsChosenByNameForASale) {
    auto* customers = open<niagora::TFrmMstPelanggan>(FrmUtama->Pelanggan1);
    ASSERT_NE(customers, nullptr);
    typeNewRecord(customers->DBNavigator1, customers->DBEdit1, {"MU7", "Zaenal", "Jl. Z 7"});
    EXPECT_EQ(stored->next(), QStringList{"pelanggan6.db + MU7|Zaenal|Jl. Z 7"});
    EXPECT_EQ(DataModule3->Tablepelanggan->RecNo(), 2601);

    turnTo(entry);
    ASSERT_NO_FATAL_FAILURE(chooseByFirstLetter(entry->DBLookupComboBox1, "Zaenal"));
    EXPECT_EQ(entry->DBEdit3->Text(), "MU7");
    press(navigator, ui::nbPost);
    EXPECT_EQ(stored->next(),
              QStringList{"jual6.db F0000|2005-01-01|Y|AA0 -> F0000|2005-01-01|Y|MU7"});
    expectShowsSale("F0000");
    EXPECT_EQ(shownHeader().mid(2), (QStringList{"MU7", "Zaenal", "Jl. Z 7"}));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
}

// Sale F0000 holds 1,500 lines. A line added after its last one (Ctrl+End,
// Down, typed, Up), a second posted with Down, a third after another program
// added a line under the same sale; stored lines edited in the middle and at
// the edge of the lines read first, each posted by leaving its row.
TEST_F(Sales, LinesUnderASaleOfManyLinesAreStoredOnceAndShown) {
    ASSERT_EQ(entry->DBEdit1->Text(), "F0000");
    clickCell(lines, 0, 0);
    uitest::typeKey(Qt::Key_End, Qt::ControlModifier);
    ASSERT_EQ(lines->currentIndex().row(), 1499);
    uitest::typeKey(Qt::Key_Down);
    typeLine("B0004", "7");
    uitest::typeKey(Qt::Key_Up);
    EXPECT_EQ(stored->next(), QStringList{"djual6.db + F0000|B0004|7"});
    EXPECT_EQ(rowTexts(lines, 1500), (QStringList{"F0000", "B0004", "7", "Barang 0004", "1002"}));
    expectCurrentLine(rowTexts(lines, 1499));
    EXPECT_EQ(DataModule3->Tabledjual->RecNo(), 1500);

    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Down);
    typeLine("B0006", "2");
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Escape);
    EXPECT_EQ(stored->next(), QStringList{"djual6.db + F0000|B0006|2"});
    expectCurrentLine({"F0000", "B0006", "2", "Barang 0006", "1003"});
    EXPECT_EQ(DataModule3->Tabledjual->RecNo(), 1502);

    ASSERT_EQ(dbtool::testing::execute(dir.filePath("djual6.db"),
                                       "INSERT INTO djual6 VALUES ('F0000', 'B0010', 5)"),
              "");
    stored->next();
    uitest::typeKey(Qt::Key_Down);
    typeLine("B0008", "3");
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Escape);
    EXPECT_EQ(stored->next(), QStringList{"djual6.db + F0000|B0008|3"});
    expectCurrentLine({"F0000", "B0008", "3", "Barang 0008", "1004"});
    EXPECT_EQ(DataModule3->Tabledjual->RecNo(), 1504);

    for (int position : {512, 513, 750}) {
        SCOPED_TRACE(position);
        const QString before = dbtool::testing::rowText(
            queryRows(dir.filePath("djual6.db"),
                      QString("SELECT * FROM djual6 WHERE rowid = %1").arg(position))
                .first());
        clickCell(lines, position - 1, 2);
        uitest::typeText("99");
        uitest::typeKey(Qt::Key_Down);
        const QString after = before.section('|', 0, 1) + "|99";
        EXPECT_EQ(stored->next(), QStringList{"djual6.db " + before + " -> " + after});
        EXPECT_EQ(rowTexts(lines, position - 1).mid(0, 3), after.split('|'));
        EXPECT_EQ(lines->currentIndex().row(), position);
        EXPECT_EQ(DataModule3->Tabledjual->RecNo(), position + 1);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectShowsSale("F0000");
}

}  // namespace
}  // namespace niagoratest
