// The purchase entry window through its real controls: the new purchase's
// number, the purchase kind box both ways, the lines typed into the grid,
// "&Save" raising the stock of every line in one transaction, "C&ancel", the
// button arrangements and the Ctrl+A action.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "datamodule2.h"
#include "db/sysutils.h"
#include "store_fixture.h"
#include "ui/dispatch.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit6.h"

namespace {

using namespace kedaiva;
using kedaivatest::choose;
using kedaivatest::click;
using kedaivatest::StoreFixture;
using kedaivatest::typeOver;

class PurchaseEntryTest : public StoreFixture {
  protected:
    void SetUp() override {
        // With the clock fixed on 14 May 2026, new purchases are numbered 202605xxxx and dated
        // 14/05/2026.
        db::setClock([] { return QDateTime(QDate(2026, 5, 14), QTime(10, 30)); });
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"A0002", "Sampo", 5.0, 9000.0, 7000.0},
                              {"B0001", "Beras", 30.0, 72000.0, 65000.0}});
        addRows("Supplier.db", {{"S01", "Toko Maju", "Jl. Pasar 1", "022-9"},
                                {"S02", "Sumber Jaya", "Jl. Raya 2", "022-8"}});
        // One stored purchase, 2026050001 of kind T, with one line of four A0001 and an empty
        // purchase price; the next new purchase therefore gets 2026050002.
        addRows("Beli.db", {{"2026050001", QDate(2026, 5, 2), "S01", "T"}});
        addRows("SubBeli.DB", {{"2026050001", "A0001", 4.0, QVariant()}});
    }
    void TearDown() override { db::setClock({}); }

    void open() {
        ASSERT_TRUE(start());
        // The window is shown and made active so that focus checks and keystrokes reach its
        // controls.
        kedaivatest::showAndActivate(Form6);
    }
    // The grid's cell editor is a line edit inside its viewport; the first visible one is the cell
    // being typed, and nullptr means no cell is open.
    QLineEdit* cellEditor() const {
        for (QLineEdit* e : Form6->DBGrid1->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    void goToCell(int row, int column) {
        Form6->DBGrid1->setCurrentIndex(Form6->DBGrid1->model()->index(row, column));
    }
    // Types the text into the cell and writes it with Tab (to the next column).
    void typeCell(int row, int column, const QString& text) {
        goToCell(row, column);
        // The first key, sent to the grid itself, opens the cell editor; the rest of the text goes
        // to that editor, and Tab writes the cell and moves on.
        QTest::keyClicks(Form6->DBGrid1, text.left(1));
        QLineEdit* editor = cellEditor();
        ASSERT_NE(editor, nullptr) << "typing opened no cell editor";
        QTest::keyClicks(editor, text.mid(1));
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    // Types a line into the grid: the item code and the quantity. A row
    // after the first is begun with Down on the last row.
    void addLine(int row, const QString& code, const QString& quantity) {
        Form6->DBGrid1->SetFocus();
        // Down on the last row begins a new line, so each line after the first is appended below
        // the previous one.
        if (row > 0) {
            goToCell(row - 1, 0);
            QTest::keyClick(Form6->DBGrid1, Qt::Key_Down);
        }
        typeCell(row, 0, code);
        // Column 2 is the quantity; column 1 is never typed.
        typeCell(row, 2, quantity);
    }
    // Starts a purchase from the supplier with "&Tambah".
    void startPurchase(const QString& supplier = "S02") {
        // SpeedButton1 is "&Tambah"; the supplier code goes into DBEdit3, and Tab writes it so the
        // supplier boxes follow.
        click(Form6->SpeedButton1);
        typeOver(Form6->DBEdit3, supplier);
        QTest::keyClick(Form6->DBEdit3, Qt::Key_Tab);
    }
    void save() { click(Form6->SpeedButton2); }
    double fileStock(const QString& code) const {
        // Stock and kind are read from the files themselves, so they show what a save actually
        // stored.
        return fileValue("Barang.db", "SELECT Stok FROM Barang WHERE KodeBrg='" + code + "'")
            .toDouble();
    }
    QVariant fileKind(const QString& number) const {
        return fileValue("Beli.db", "SELECT Jenis FROM Beli WHERE NoBeli='" + number + "'");
    }
    qint64 fileCount(const QString& file, const QString& table, const QString& where) const {
        return fileValue(file, "SELECT count(*) FROM " + table + " WHERE " + where).toLongLong();
    }
    bool enabled(QWidget* w) const { return w->isEnabled(); }
    // "&Save" and "C&ancel" enabled, "&Tambah" and "&Close" disabled, the
    // grid editable: the arrangement while inserting.
    bool insertArrangement() const {
        return enabled(Form6->SpeedButton2) && enabled(Form6->SpeedButton3) &&
               !enabled(Form6->SpeedButton1) && !enabled(Form6->SpeedButton4) &&
               !Form6->DBGrid1->ReadOnly();
    }
    // The opposite of the insert arrangement: "&Tambah" and "&Close" enabled, "&Save" and
    // "C&ancel" disabled, and the grid read-only.
    bool browseArrangement() const {
        return !enabled(Form6->SpeedButton2) && !enabled(Form6->SpeedButton3) &&
               enabled(Form6->SpeedButton1) && enabled(Form6->SpeedButton4) &&
               Form6->DBGrid1->ReadOnly();
    }
};

TEST_F(PurchaseEntryTest, TambahStartsTheMonthsNextNumberWithAnEmptyKindBox) {
    open();
    EXPECT_EQ(Form6->Caption(), "Transaksi Pembelian");
    EXPECT_EQ(Form6->ComboBox1->Text(), "T") << "the stored purchase's kind";
    click(Form6->SpeedButton1);
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsInsert);
    // The stored 2026050001 gives the month's next number, and the date comes from the fixed
    // clock.
    EXPECT_EQ(Form6->DBEdit1->Text(), "2026050002");
    EXPECT_EQ(Form6->DBEdit2->Text(), "14/05/2026");
    // The kind box is cleared, not left showing the T of the purchase seen before.
    EXPECT_EQ(Form6->ComboBox1->Text(), "");
    EXPECT_EQ(Form6->ComboBox1->ItemIndex(), -1);
    EXPECT_EQ(QApplication::focusWidget(), Form6->DBLookupComboBox1);
    EXPECT_EQ(DataModule2->Tablesubbeli->RecordCount(), 0);
    // The number came from the month's purchases, read through the scratch query with the pattern
    // 202605%.
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Select * from Beli where NoBeli like'202605%'\n");
}

// Each case saves a new purchase; the numbers run from 2026050002 up, one per case, so the number
// is built from the counter with two padded digits. List items are stored as they are, and an
// empty box is stored as "" and not as NULL. Typed text is cut to its first character, so KG is
// stored as K, and a lower-case x is stored as typed.
TEST_F(PurchaseEntryTest, TheKindBoxIsStoredCutToOneCharacter) {
    struct Case {
        const char* name;
        QString chosen;  // an item of the list
        QString typed;   // or a text typed into the box
        QVariant stored;
    } cases[] = {
        {"T chosen", "T", "", "T"}, {"K chosen", "K", "", "K"},  {"G chosen", "G", "", "G"},
        {"left empty", "", "", ""}, {"KG typed", "", "KG", "K"}, {"x typed", "", "x", "x"},
    };
    open();
    int number = 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        startPurchase();
        if (!c.chosen.isEmpty())
            choose(Form6->ComboBox1, c.chosen);
        if (!c.typed.isEmpty())
            typeOver(Form6->ComboBox1->lineEdit(), c.typed);
        save();
        EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
        EXPECT_EQ(fileKind(QString("20260500%1").arg(number, 2, 10, QChar('0'))), c.stored);
        ++number;
    }
}

// Records are stepped through in number order. Only exactly T, K or G is shown, at its list
// position 0, 1 or 2; the lower-case g, the X and the empty kind all leave the box empty with no
// item selected.
TEST_F(PurchaseEntryTest, TheKindBoxShowsOnlyAnUpperCaseTKOrG) {
    addRows("Beli.db", {{"2026050002", QDate(2026, 5, 3), "S01", "K"},
                        {"2026050003", QDate(2026, 5, 3), "S01", "G"},
                        {"2026050004", QDate(2026, 5, 3), "S01", "g"},
                        {"2026050005", QDate(2026, 5, 3), "S01", "X"},
                        {"2026050006", QDate(2026, 5, 3), "S01", ""}});
    open();
    const QStringList shown = {"T", "K", "G", "", "", ""};
    for (int i = 0; i < shown.size(); ++i) {
        if (i > 0)
            QTest::mouseClick(Form6->DBNavigator1->button(ui::nbNext), Qt::LeftButton);
        EXPECT_EQ(Form6->ComboBox1->Text(), shown[i]) << Form6->DBEdit1->Text().toStdString();
        EXPECT_EQ(Form6->ComboBox1->ItemIndex(), shown[i].isEmpty() ? -1 : i);
    }
}

TEST_F(PurchaseEntryTest, TheSupplierBoxesAllShowTheChosenSupplier) {
    open();
    click(Form6->SpeedButton1);
    // Choosing the supplier by address in one lookup box sets the supplier code, and the other two
    // boxes show that supplier's name and phone.
    kedaivatest::choose(Form6->DBLookupComboBox2, "Jl. Raya 2");
    EXPECT_EQ(Form6->DBEdit3->Text(), "S02");
    EXPECT_EQ(Form6->DBLookupComboBox1->Text(), "Sumber Jaya");
    EXPECT_EQ(Form6->DBLookupComboBox3->Text(), "022-8");
}

// Stock goes up by each line's quantity: A0001 gets 10 + 3 + 2.5 = 15.5. Z9999 has no item, so its
// line is stored but raises nothing and reports nothing. The line's Bayar is 2.5 × 2500 = 6250,
// the quantity at the item's sale price, for the last line typed.
TEST_F(PurchaseEntryTest, TwoLinesOfOneItemRaiseItsStockTwiceAndAnUnknownItemIsPassedOver) {
    open();
    startPurchase();
    addLine(0, "A0001", "3");
    addLine(1, "Z9999", "7");
    addLine(2, "A0001", "2.5");
    EXPECT_EQ(DataModule2->TablesubbeliBayar->AsFloat(), 6250.0) << "at the item's sale price";
    save();
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_TRUE(script.messages().empty());

    EXPECT_EQ(fileStock("A0001"), 15.5);
    EXPECT_EQ(fileStock("A0002"), 5.0);
    EXPECT_EQ(fileValue("Barang.db", "SELECT HargaRata FROM Barang WHERE KodeBrg='A0001'"), 2000.0)
        << "the average price stays";
    EXPECT_EQ(fileRows("Beli.db", "SELECT KodeSup, TglBeli FROM Beli WHERE NoBeli='2026050002'"),
              (QList<QVariantList>{{"S02", "2026-05-14"}}));
    // All three lines are stored, including the unknown item's line.
    EXPECT_EQ(fileCount("SubBeli.DB", "SubBeli", "NoBeli='2026050002'"), 3);
    EXPECT_EQ(
        DataModule2->Query1->SQL.Text(),
        "Select NoBeli, KodeBrg, Jumlah, HargaBeli  From Subbeli where NoBeli='2026050002'\n");
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsBrowse);
    // Z9999 was not found, so the item table stays on the last item that was found.
    EXPECT_EQ(DataModule2->TablebrgKodeBrg->AsString(), "A0001") << "on the last item found";
}

// A header alone is stored, and a save with no lines changes no stock.
TEST_F(PurchaseEntryTest, APurchaseWithoutLinesIsStoredAndNoStockChanges) {
    open();
    startPurchase();
    save();
    EXPECT_EQ(fileCount("Beli.db", "Beli", "NoBeli='2026050002'"), 1);
    EXPECT_EQ(fileStock("A0001"), 10.0);
    EXPECT_EQ(fileStock("B0001"), 30.0);
}

TEST_F(PurchaseEntryTest, TheItemIsFoundByItsCodeWhateverOrderAnotherWindowLeft) {
    open();
    // The test puts the item table in the name order first; the code lookup still finds B0001 (30
    // + 5 = 35), and the name order is set back afterwards.
    DataModule2->Tablebrg->SetIndexName("NamaIdx");
    startPurchase();
    addLine(0, "B0001", "5");
    save();
    EXPECT_EQ(fileStock("B0001"), 35.0);
    EXPECT_EQ(DataModule2->Tablebrg->IndexName(), "NamaIdx") << "the order is put back";
}

// A save made while the grid keeps the focus: the buttons and the grid turn
// to the browse arrangement at once, and a further "&Save" (by its handler)
// raises no stock again.
TEST_F(PurchaseEntryTest, AStoredPurchaseNeverRaisesItsStockAgain) {
    open();
    startPurchase();
    addLine(0, "A0002", "4");
    Form6->DBGrid1->SetFocus();
    // The save is made while the grid has the focus; A0002 goes from 5 to 9.
    save();
    ASSERT_EQ(fileStock("A0002"), 9.0);
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == Form6->DBGrid1 || Form6->DBGrid1->isAncestorOf(focus))
        << "the focus stays in the grid";
    EXPECT_EQ(Form6->Label5->Caption(), "[Tablesubbeli: Browsing]");
    EXPECT_TRUE(browseArrangement());

    // Calling the handler directly gets past the disabled button. The first call is for the
    // purchase just saved, and the second is for 2026050001, whose line of four A0001 is also not
    // raised again: A0001 stays at 10.
    Form6->SpeedButton2Click();
    QTest::mouseClick(Form6->DBNavigator1->button(ui::nbFirst), Qt::LeftButton);
    Form6->SpeedButton2Click();
    EXPECT_EQ(fileStock("A0002"), 9.0);
    EXPECT_EQ(fileStock("A0001"), 10.0) << "the first purchase's line";
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(PurchaseEntryTest, CancelLeavesNothingOfTheNewPurchaseAndDoesNothingWhileBrowsing) {
    open();
    // While browsing, Cancel runs no statement and deletes no line.
    Form6->SpeedButton3Click();
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsBrowse);
    EXPECT_EQ(fileCount("SubBeli.DB", "SubBeli", "1=1"), 1);
    EXPECT_TRUE(DataModule2->Query1->SQL.Text().isEmpty()) << "no statement while browsing";

    startPurchase();
    addLine(0, "A0001", "2");
    Form6->DBGrid1->SetFocus();
    goToCell(0, 0);
    QTest::keyClick(Form6->DBGrid1, Qt::Key_Down);
    typeCell(1, 0, "B0001");
    // The second line is still being inserted when the cancel comes, so an unwritten line is
    // dropped too.
    ASSERT_EQ(DataModule2->Tablesubbeli->State(), db::dsInsert);
    // Alt+A is the accelerator of "C&ancel"; settle lets the queued events run before the checks.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::AltModifier);
    uitest::settle();
    EXPECT_TRUE(script.messages().empty()) << "no question";
    // The new purchase's lines are deleted by its number without a question, the header is
    // dropped, and the window goes back to the stored 2026050001.
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Delete from SubBeli where NoBeli='2026050002'\n");
    EXPECT_EQ(fileCount("SubBeli.DB", "SubBeli", "NoBeli='2026050002'"), 0);
    EXPECT_EQ(fileCount("Beli.db", "Beli", "NoBeli='2026050002'"), 0);
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsBrowse);
    EXPECT_EQ(Form6->DBEdit1->Text(), "2026050001");
    EXPECT_EQ(fileStock("A0001"), 10.0);
}

// The grid keeps the focus through "C&ancel", so the mode source goes on
// following the lines: the buttons and the grid still turn to those of the
// stored purchase shown, whether a line was being typed or not.
TEST_F(PurchaseEntryTest,
       AfterCancelTheButtonsAreThoseOfThePurchaseShownAlsoWhileTheGridHasTheFocus) {
    open();
    // Each pass ends with a cancel, so the next pass again starts with number 2026050002 and
    // nothing is left behind: both files keep only their first rows.
    for (bool lineBeingTyped : {true, false}) {
        SCOPED_TRACE(lineBeingTyped ? "a line being typed" : "no line");
        startPurchase();
        Form6->DBGrid1->SetFocus();
        if (lineBeingTyped) {
            goToCell(0, 0);
            QTest::keyClicks(Form6->DBGrid1, "A");
            ASSERT_EQ(DataModule2->Tablesubbeli->State(), db::dsInsert);
        }
        click(Form6->SpeedButton3);
        EXPECT_TRUE(Form6->DBGrid1->hasFocus() ||
                    Form6->DBGrid1->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsBrowse);
        EXPECT_EQ(Form6->Label5->Caption(), "[Tablesubbeli: Browsing]");
        EXPECT_TRUE(browseArrangement());
        click(Form6->SpeedButton1);
        EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsInsert) << "Tambah starts the next one";
        click(Form6->SpeedButton3);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_EQ(fileCount("Beli.db", "Beli", "1=1"), 1);
    EXPECT_EQ(fileCount("SubBeli.DB", "SubBeli", "1=1"), 1);
}

TEST_F(PurchaseEntryTest, CtrlAInAGridCellShowsTheMessageAndLeavesTheCell) {
    open();
    startPurchase();
    Form6->DBGrid1->SetFocus();
    goToCell(0, 0);
    QTest::keyClicks(Form6->DBGrid1, "A");
    QLineEdit* editor = cellEditor();
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "0");
    // Ctrl+A is taken by the window's action before the cell editor gets it; a line edit that
    // received it would have selected its text.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    uitest::settle();
    ASSERT_EQ(script.messages().size(), 1u);
    EXPECT_EQ(script.messages()[0].text, "Anda klik apa");
    EXPECT_EQ(script.messages()[0].type, ui::mtInformation);
    EXPECT_EQ(script.messages()[0].buttons, ui::TMsgDlgButtons({ui::mbOK}));
    ASSERT_EQ(cellEditor(), editor) << "the cell is still being typed";
    EXPECT_EQ(editor->text(), "A0");
    EXPECT_FALSE(editor->hasSelectedText()) << "the key did not reach the cell";

    // The same key from a header edit shows the message again.
    QTest::keyClick(Form6->DBEdit2, Qt::Key_A, Qt::ControlModifier);
    uitest::settle();
    EXPECT_EQ(script.messages().size(), 2u) << "whichever control has the focus";
}

// A failure on the second line's item: the header and the first line's raise
// are undone with it, the error is shown, and the purchase is back in entry
// with what was typed, so that "&Save" can be pressed again.
TEST_F(PurchaseEntryTest, SaveStoresTheHeaderAndEveryStockRaiseOrNothing) {
    // The trigger makes any change to B0001's stock fail, so the second line of the save fails
    // after the first line's raise has been made; fileExec gives "" when the statement succeeds.
    ASSERT_EQ(fileExec("Barang.db",
                       "CREATE TRIGGER stok_terkunci BEFORE UPDATE OF Stok ON Barang "
                       "WHEN OLD.KodeBrg = 'B0001' "
                       "BEGIN SELECT RAISE(ABORT, 'stok B0001 terkunci'); END"),
              "");
    open();
    startPurchase();
    choose(Form6->ComboBox1, "G");
    addLine(0, "A0001", "2");
    addLine(1, "B0001", "1");
    save();

    // Exactly one error, carrying the trigger's text; the header is not in the file and A0001 is
    // still 10, both in the file and in the program's item table.
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_TRUE(script.errors().first().contains("stok B0001 terkunci"))
        << script.errors().first().toStdString();
    EXPECT_EQ(fileCount("Beli.db", "Beli", "NoBeli='2026050002'"), 0);
    EXPECT_EQ(fileStock("A0001"), 10.0) << "the first line's raise was kept";
    ASSERT_TRUE(DataModule2->Tablebrg->FindKey({"A0001"}));
    EXPECT_EQ(DataModule2->TablebrgStok->AsFloat(), 10.0);

    // Everything typed is kept: the number, the supplier, the kind G and both lines, with the
    // insert arrangement.
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsInsert);
    EXPECT_EQ(Form6->DBEdit1->Text(), "2026050002");
    EXPECT_EQ(Form6->DBEdit3->Text(), "S02");
    EXPECT_EQ(Form6->DBLookupComboBox1->Text(), "Sumber Jaya");
    EXPECT_EQ(Form6->ComboBox1->Text(), "G");
    EXPECT_EQ(DataModule2->Tablesubbeli->RecordCount(), 2);
    EXPECT_TRUE(insertArrangement());

    // With the trigger gone, the same entry saves: 10 + 2 = 12 and 30 + 1 = 31, with no new error.
    ASSERT_EQ(fileExec("Barang.db", "DROP TRIGGER stok_terkunci"), "");
    save();
    EXPECT_EQ(script.errors().size(), 1) << script.errors().last().toStdString();
    EXPECT_EQ(fileStock("A0001"), 12.0);
    EXPECT_EQ(fileStock("B0001"), 31.0);
    EXPECT_EQ(fileKind("2026050002"), "G");
}

// Lines left under the next number by an entry that never reached Save or
// Cancel (the program was killed) do not join the purchase that gets it.
TEST_F(PurchaseEntryTest, LinesOfAnUnfinishedPurchaseDoNotJoinTheNextOne) {
    // A line of seven A0002 already sits under the number the new purchase will get.
    addRows("SubBeli.DB", {{"2026050002", "A0002", 7.0, QVariant()}});
    open();
    startPurchase();
    EXPECT_EQ(Form6->DBEdit1->Text(), "2026050002");
    // The new purchase's grid starts empty even though that line exists in the file.
    EXPECT_EQ(DataModule2->Tablesubbeli->RecordCount(), 0);
    EXPECT_EQ(Form6->DBGrid1->model()->index(0, 0).data().toString(), "");
    addLine(0, "A0001", "1");
    save();
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    // Only the line typed is stored under the number, and A0002 keeps its stock of 5.
    EXPECT_EQ(fileCount("SubBeli.DB", "SubBeli", "NoBeli='2026050002'"), 1);
    EXPECT_EQ(fileStock("A0001"), 11.0);
    EXPECT_EQ(fileStock("A0002"), 5.0);
}

// Typing a stored number over the proposed one makes the header save fail with a key violation; no
// stock is raised and the purchase stays in entry.
TEST_F(PurchaseEntryTest, ANumberThatExistsAlreadyIsRefusedAndThePurchaseStaysInEntry) {
    open();
    startPurchase();
    addLine(0, "A0001", "1");
    typeOver(Form6->DBEdit1, "2026050001");
    save();
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_TRUE(script.errors().first().startsWith("Tablebeli (Beli.db): Key violation"))
        << script.errors().first().toStdString();
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsInsert);
    EXPECT_EQ(fileStock("A0001"), 10.0);
}

// The number edit typed over with a stored purchase's number shows its lines:
// a change typed into one of them is not stored by "&Save", and "C&ancel"
// drops it with the new purchase.
TEST_F(PurchaseEntryTest, ALineTypedUnderAStoredPurchasesNumberIsNeverStored) {
    open();
    startPurchase();
    // With the number typed over, the grid shows the stored purchase's line, and typing a quantity
    // into it edits that line.
    typeOver(Form6->DBEdit1, "2026050001");
    Form6->DBGrid1->SetFocus();
    typeCell(0, 2, "9");
    ASSERT_EQ(DataModule2->Tablesubbeli->State(), db::dsEdit);
    save();
    // The save is refused with this one error; the stored line keeps its quantity of 4, and the
    // purchase stays in entry.
    EXPECT_EQ(script.errors(),
              QStringList{"Tablesubbeli: purchase 2026050001 is stored already; a line typed for a "
                          "new purchase cannot join it. Give the new purchase another number, or "
                          "press Cancel to drop it."});
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsInsert);
    EXPECT_EQ(fileValue("SubBeli.DB", "SELECT Jumlah FROM SubBeli WHERE NoBeli='2026050001'"), 4.0);
    // Cancel drops the new purchase and the edit alike; the stored line, the purchase count and
    // the stock are unchanged.
    click(Form6->SpeedButton3);
    EXPECT_EQ(DataModule2->Tablebeli->State(), db::dsBrowse);
    EXPECT_EQ(fileValue("SubBeli.DB", "SELECT Jumlah FROM SubBeli WHERE NoBeli='2026050001'"), 4.0);
    EXPECT_EQ(fileCount("Beli.db", "Beli", "1=1"), 1);
    EXPECT_EQ(fileStock("A0001"), 10.0);
}

// The label names the table of the focused control and its state, blue while browsing and red
// while inserting; the buttons follow the header, so the insert arrangement holds while the grid
// is browsing its lines too.
TEST_F(PurchaseEntryTest, TheModeLabelAndTheButtonsFollowTheHeader) {
    open();
    EXPECT_EQ(Form6->Label5->Caption(), "[Tablebeli: Browsing]");
    EXPECT_EQ(Form6->Label5->Font()->Color(), ui::clBlue);
    EXPECT_TRUE(browseArrangement());

    click(Form6->SpeedButton1);
    EXPECT_EQ(Form6->Label5->Caption(), "[Tablebeli: Inserting]");
    EXPECT_EQ(Form6->Label5->Font()->Color(), ui::clRed);
    EXPECT_TRUE(insertArrangement());

    Form6->DBGrid1->SetFocus();
    EXPECT_EQ(Form6->Label5->Caption(), "[Tablesubbeli: Browsing]");
    QTest::keyClicks(Form6->DBGrid1, "A");
    EXPECT_EQ(Form6->Label5->Caption(), "[Tablesubbeli: Inserting]");
    EXPECT_TRUE(insertArrangement());

    Form6->DBEdit2->SetFocus();
    EXPECT_EQ(Form6->Label5->Caption(), "[Tablebeli: Inserting]");
}

TEST_F(PurchaseEntryTest, CloseHidesTheWindowAndAPurchaseBeingEnteredWaits) {
    open();
    // SpeedButton4 is "&Close": it hides the window, and Ctrl+E in the main window shows it again
    // without a modal showing.
    click(Form6->SpeedButton4);
    EXPECT_FALSE(Form6->Visible());
    kedaivatest::showAndActivate(Form1);
    QTest::keyClick(Form1, Qt::Key_E, Qt::ControlModifier);
    uitest::settle();
    EXPECT_TRUE(Form6->Visible());
    EXPECT_TRUE(script.modalForms().isEmpty());
}

}  // namespace
