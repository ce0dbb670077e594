// Saves through Pasokra's windows on tables of 5,000 rows that were written
// before the program started: new items and suppliers typed into the master
// windows and posted with the navigator, then edited, left and found again,
// a second one after every other and a third after another program added a
// row; stored ones edited in the middle and at the edge of the rows a table
// reads first (its 512th and 513th row); a new supplier chosen by name for a
// purchase; new purchases entered in the purchase list and edited in the
// entry window, with lines typed into the entry grid, also under a purchase
// of 1,500 lines. After each save every row of the four table files is read
// back with plain SQLite: exactly the rows saved changed, and the window
// shows the row saved. The fixture and the master windows' test bodies are
// shared with the other MDI program's tests (testing/master_window_saves.h).
#include <QMenu>
#include <QMenuBar>

#include "dbtool/tests/file_rows.h"
#include "pasokra_fixture.h"
#include "purchasing/datapembelian.h"
#include "purchasing/frmtransaksipembelian.h"
#include "purchasing/mastersuplier.h"
#include "testing/master_window_saves.h"
#include "ui/db_edit.h"
#include "ui/db_navigator.h"

namespace pasokratest {
namespace {

using dbtool::testing::firstDifference;
using dbtool::testing::queryRows;
using mastertest::joined;
using pasokra::TmenuUtama;
using uitest::press;

using Tables = mastertest::LargeTables<PasokraTest, TmenuUtama, pasokra::TDataModule3>;

// 5,000 rows in each file, every code even so that odd ones fall between
// them: items B0000 to B9998, suppliers 0000 to 9998, purchases 00000 to
// 09998. Purchase 00000 holds the first 1,500 lines, 00002 to 07000 one line
// each.
const Tables::Program kPasokra{
    {
        {"brgbeli5.db",
         "INSERT INTO brgbeli5 SELECT printf('B%04d', 2 * i), "
         "printf('Barang %04d', 2 * i), 1000 + i FROM n"},
        {"suplier5.db",
         "INSERT INTO suplier5 SELECT printf('%04d', 2 * i), "
         "printf('Suplier %04d', 2 * i), printf('Jl. Pasar %d', i) FROM n"},
        {"beli5.db",
         "INSERT INTO beli5 SELECT printf('%05d', 2 * i), "
         "date('2024-01-01', printf('+%d days', i % 366)), printf('%04d', 2 * i) FROM n"},
        {"dbeli5.db",
         "INSERT INTO dbeli5 SELECT CASE WHEN i < 1500 THEN '00000' "
         "ELSE printf('%05d', 2 * (i - 1499)) END, printf('B%04d', 2 * ((i * 7) % 5000)), "
         "i % 50 + 1 FROM n"},
    },
    &pasokra::menuUtama,
    &pasokra::DataModule3,
};

class LargeTables : public Tables {
  protected:
    LargeTables() : Tables(kPasokra) {}

    void startProgram() override {
        PasokraTest::SetUp();
        showMainWindow();
    }
    ui::TForm* openWindow(ui::TMenuItem* entry) override { return clickMenu<ui::TForm>(entry); }

    // Chooses the entry with the mouse, through the menu bar and its
    // drop-down, and returns the child window that is active afterwards.
    template <class Window>
    Window* clickMenu(ui::TMenuItem* entry) {
        auto* dropDown = dynamic_cast<ui::TMenuItem*>(entry->parent());
        QMenuBar* bar = menuUtama->Menu()->menuBar();
        uitest::click(bar, bar->actionGeometry(dropDown->action()).center());
        QMenu* menu = dropDown->menu();
        EXPECT_TRUE(menu->isVisible()) << "the drop-down did not open";
        uitest::click(menu, menu->actionGeometry(entry->action()).center());
        return dynamic_cast<Window*>(menuUtama->ActiveMDIChild());
    }
    static QString rowText(ui::TDBGrid* grid, int row) {
        QStringList texts;
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            texts << cell(grid, row, c);
        return joined(texts);
    }
};

// ------------------------------------------------------------ master windows

// The code of the stored item or supplier numbered n (from 0).
QString itemCode(int n) {
    return QString("B%1").arg(2 * n, 4, 10, QChar('0'));
}
QString supplierCode(int n) {
    return QString("%1").arg(2 * n, 4, 10, QChar('0'));
}

const Tables::Master kMasters[] = {
    {"Items", &TmenuUtama::Barang1, &TmenuUtama::Barang2, &pasokra::TDataModule3::Tablebarang,
     "brgbeli5.db", "Kdbrg", itemCode, QStringList{"B5001", "Sabun Cair", "12500"},
     QStringList{"C0001", "Teh Celup", "4200.5"}, "B5001", "B0003",
     "'B7001', 'Dari Program Lain', 1", QStringList{"B3001", "Kopi Bubuk", "22000"}},
    {"Suppliers", &TmenuUtama::Suplier1, &TmenuUtama::Suplier2,
     &pasokra::TDataModule3::Tablesuplier, "suplier5.db", "KdSpl", supplierCode,
     QStringList{"5001", "CV Baru", "Jl. Baru 1"}, QStringList{"A001", "PT Akhir", "Jl. Akhir 9"},
     "5001", "0003", "'7001', 'Dari Program Lain', 'Jl. Lain 1'",
     QStringList{"3001", "CV Tiga", "Jl. Tiga 3"}},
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

// ------------------------------------------------------------- purchases

class Purchases : public LargeTables {
  protected:
    void SetUp() override {
        LargeTables::SetUp();
        entry = clickMenu<pasokra::TFrmTransaksipembelian>(menuUtama->Pembalian1);
        ASSERT_NE(entry, nullptr);
        lines = entry->DBGrid1;
    }
    // The line grid's current row is the line the table stands on, and shows
    // these texts.
    void expectCurrentLine(const QString& texts) {
        const int row = lines->currentIndex().row();
        EXPECT_EQ(row, DataModule3->Tabledbeli->RecNo() - 1);
        EXPECT_EQ(rowText(lines, row), texts);
        EXPECT_EQ(DataModule3->Tabledbeli->State(), db::dsBrowse);
    }
    // The lines the grid shows are those of the file under the purchase, in
    // the order they were added.
    void expectLinesAreTheFile(const QString& purchase) {
        EXPECT_EQ(
            firstDifference(shownKeys(DataModule3->Tabledbeli, "KdBrg"),
                            fileKeys("dbeli5.db", "SELECT KdBrg FROM dbeli5 WHERE NoBeli = '" +
                                                      purchase + "' ORDER BY rowid")),
            "");
    }
    void expectHeadersAreTheFile() {
        EXPECT_EQ(firstDifference(shownKeys(DataModule3->Tablebeli, "Nobeli"),
                                  fileKeys("beli5.db", "SELECT Nobeli FROM beli5 ORDER BY Nobeli")),
                  "");
    }
    QStringList shownHeader() const {
        return {entry->DBEdit1->Text(), entry->DBEdit2->Text(), entry->DBEdit3->Text(),
                entry->DBLookupComboBox1->Text()};
    }

    pasokra::TFrmTransaksipembelian* entry = nullptr;
    ui::TDBGrid* lines = nullptr;
};

// Purchase 00000 holds 1,500 lines. A line added after its last one (Down on
// the last line, the navigator's post), edited next, left and found again; a
// second one posted with Down; a third posted after another program added a
// line under the same purchase.
TEST_F(Purchases, NewLinesUnderAPurchaseOfManyLinesAreStoredOnceAndShown) {
    ASSERT_EQ(entry->DBEdit1->Text(), "00000");
    press(entry->DBNavigator1, ui::nbLast);
    ASSERT_EQ(lines->currentIndex().row(), 1499);
    uitest::typeKey(Qt::Key_Down);
    ASSERT_EQ(DataModule3->Tabledbeli->State(), db::dsInsert);
    uitest::typeKey(Qt::Key_Right);
    uitest::typeText("B0004");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("7");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 00000|B0004|7"});
    expectCurrentLine("00000|B0004|7|Barang 0004|1002");
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), 1501);

    // Edited next: the quantity of that line changes.
    clickCell(lines, 1500, 2);
    uitest::typeText("8");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db 00000|B0004|7 -> 00000|B0004|8"});
    expectCurrentLine("00000|B0004|8|Barang 0004|1002");

    // Away and back.
    press(entry->DBNavigator1, ui::nbPrior);
    expectCurrentLine(rowText(lines, 1499));
    EXPECT_EQ(DataModule3->TabledbeliKdBrg->AsString(), "B0986");
    press(entry->DBNavigator1, ui::nbNext);
    expectCurrentLine("00000|B0004|8|Barang 0004|1002");

    // A second line, posted with Down (which begins another, dropped by
    // Escape): the keys go on where the navigator's click left them.
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Home);
    uitest::typeKey(Qt::Key_Right);
    uitest::typeText("B0006");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("2");
    uitest::typeKey(Qt::Key_Down);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 00000|B0006|2"});
    uitest::typeKey(Qt::Key_Escape);
    expectCurrentLine("00000|B0006|2|Barang 0006|1003");
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), 1502);

    // Another program adds a line under the same purchase; the next line
    // posted here is the current one, and the grid shows all of them.
    ASSERT_EQ(dbtool::testing::execute(dir.filePath("dbeli5.db"),
                                       "INSERT INTO dbeli5 VALUES ('00000', 'B0010', 5)"),
              "");
    stored->next();
    uitest::typeKey(Qt::Key_Down);
    uitest::typeKey(Qt::Key_Home);
    uitest::typeKey(Qt::Key_Right);
    uitest::typeText("B0008");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("3");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 00000|B0008|3"});
    expectCurrentLine("00000|B0008|3|Barang 0008|1004");
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), 1504);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectLinesAreTheFile("00000");
}

// A supplier added in the supplier master window is found by its first
// letter in the entry window's supplier list; the choice is stored in the
// purchase when the purchase list moves to another purchase.
TEST_F(Purchases, ANewSupplierIsChosenByNameForAPurchase) {
    auto* suppliers = clickMenu<pasokra::TMasterSuplier>(menuUtama->Suplier1);
    ASSERT_NE(suppliers, nullptr);
    typeNewRecord(suppliers->DBNavigator1, suppliers->DBEdit1, {"5003", "Zainal Jaya", "Jl. Z 3"});
    EXPECT_EQ(stored->next(), QStringList{"suplier5.db + 5003|Zainal Jaya|Jl. Z 3"});
    EXPECT_EQ(DataModule3->Tablesuplier->RecNo(), 2503);

    turnTo(entry);
    ASSERT_NO_FATAL_FAILURE(chooseByFirstLetter(entry->DBLookupComboBox1, "Zainal Jaya"));
    EXPECT_EQ(entry->DBEdit3->Text(), "5003");

    auto* list = clickMenu<pasokra::TDatapembelian>(menuUtama->Pembelian1);
    ASSERT_NE(list, nullptr);
    clickCell(list->DBGrid1, 1, 0);
    EXPECT_EQ(stored->next(),
              QStringList{"beli5.db 00000|2024-01-01|0000 -> 00000|2024-01-01|5003"});
    clickCell(list->DBGrid1, 0, 0);
    EXPECT_EQ(shownHeader(), (QStringList{"00000", "01/01/2024", "5003", "Zainal Jaya"}));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
}

// A stored line of purchase 00000 edited in the entry grid and posted with
// the navigator: at the edge of the lines read first, in the middle, last.
class StoredLine : public Purchases, public ::testing::WithParamInterface<int> {};

TEST_P(StoredLine, EditedInTheEntryGridIsStoredInPlace) {
    const int position = GetParam();  // of the line, from 1; also its row id
    const QString before = dbtool::testing::rowText(
        queryRows(dir.filePath("dbeli5.db"),
                  QString("SELECT * FROM dbeli5 WHERE rowid = %1").arg(position))
            .first());
    clickCell(lines, position - 1, 2);
    uitest::typeText("99");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    const QString after = before.section('|', 0, 1) + "|99";
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db " + before + " -> " + after});
    EXPECT_EQ(DataModule3->Tabledbeli->RecNo(), position);
    expectCurrentLine(after + '|' + rowText(lines, position - 1).section('|', 3));
    EXPECT_EQ(DataModule3->TabledbeliJml->AsFloat(), 99.0);
    expectLinesAreTheFile("00000");
}

INSTANTIATE_TEST_SUITE_P(Positions, StoredLine, ::testing::Values(512, 513, 750, 1500));

// A new purchase typed into the purchase list under the last one (it files
// itself in the middle of the numbers), chosen there, given a line in the
// entry grid, its header edited in the entry window and posted by moving to
// another purchase; then a second new purchase after every other.
TEST_F(Purchases, ANewPurchaseIsStoredWithItsLineAndEditedInTheEntryWindow) {
    auto* list = clickMenu<pasokra::TDatapembelian>(menuUtama->Pembelian1);
    ASSERT_NE(list, nullptr);
    ui::TDBGrid* headers = list->DBGrid1;
    auto newPurchase = [&](const QString& number, const QString& supplier) {
        clickCell(headers, 0, 0);
        uitest::typeKey(Qt::Key_End, Qt::ControlModifier);
        uitest::typeKey(Qt::Key_Home);
        uitest::typeKey(Qt::Key_Down);
        ASSERT_EQ(DataModule3->Tablebeli->State(), db::dsInsert);
        uitest::typeText(number);
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText("15/03/2024");
        uitest::typeKey(Qt::Key_Tab);
        uitest::typeText(supplier);
        // Up leaves the row, which posts it.
        uitest::typeKey(Qt::Key_Up);
        EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsBrowse);
    };
    // The user finds the new purchase in the list and clicks it.
    auto choose = [&](const QString& number) {
        const int row =
            fileKeys("beli5.db", "SELECT Nobeli FROM beli5 ORDER BY Nobeli").indexOf(number);
        ASSERT_GE(row, 0);
        clickCell(headers, row, 0);
        EXPECT_EQ(DataModule3->Tablebeli->RecNo(), row + 1);
        EXPECT_EQ(cell(headers, headers->currentIndex().row(), 0), number);
    };

    newPurchase("05001", "0002");
    EXPECT_EQ(stored->next(), QStringList{"beli5.db + 05001|2024-03-15|0002"});
    choose("05001");
    EXPECT_EQ(shownHeader(), (QStringList{"05001", "15/03/2024", "0002", "Suplier 0002"}));
    EXPECT_EQ(lines->model()->rowCount(), 1) << "a purchase without lines shows one blank row";

    turnTo(entry);
    clickCell(lines, 0, 1);
    uitest::typeText("B0006");
    uitest::typeKey(Qt::Key_Tab);
    uitest::typeText("2");
    press(entry->DBNavigator1, ui::nbPost);
    EXPECT_EQ(stored->next(), QStringList{"dbeli5.db + 05001|B0006|2"});
    expectCurrentLine("05001|B0006|2|Barang 0006|1003");

    // The header edited in the entry window is posted when the list moves
    // to another purchase, into this purchase's row.
    typeOver(entry->DBEdit2, "16/03/2024");
    typeOver(entry->DBEdit3, "0004");
    EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsEdit);
    turnTo(list);
    clickCell(headers, 2, 0);
    EXPECT_EQ(stored->next(),
              QStringList{"beli5.db 05001|2024-03-15|0002 -> 05001|2024-03-16|0004"});
    EXPECT_EQ(shownHeader(), (QStringList{"00004", "03/01/2024", "0004", "Suplier 0004"}));
    choose("05001");
    EXPECT_EQ(shownHeader(), (QStringList{"05001", "16/03/2024", "0004", "Suplier 0004"}));
    expectLinesAreTheFile("05001");

    // A second new purchase, after every other.
    newPurchase("10000", "0006");
    EXPECT_EQ(stored->next(), QStringList{"beli5.db + 10000|2024-03-15|0006"});
    choose("10000");
    EXPECT_EQ(shownHeader(), (QStringList{"10000", "15/03/2024", "0006", "Suplier 0006"}));
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('\n').toStdString();
    expectHeadersAreTheFile();
}

}  // namespace
}  // namespace pasokratest
