// The sale entry window through its real controls: the new sale's number, the
// lines typed into the grid with their prices filled from the item, "Save"
// lowering the stock of every line in one transaction, "Cancel", the mode
// label and the button arrangements, the payment status and the paid box.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include "datamodule2.h"
#include "db/sysutils.h"
#include "document_entry.h"
#include "store_fixture.h"
#include "ui/dispatch.h"
#include "ui/testing/window_test_support.h"
#include "unit1.h"
#include "unit5.h"
#include "unit7.h"

namespace {

using namespace kedaiva;
using kedaivatest::StoreFixture;

// Each test starts from three items, one customer and one stored May sale, 2026050001, with one
// line, and the clock is fixed at 14 May 2026, so the next sale number is 2026050002. The helpers
// drive Form5 through real clicks and keys.
class SaleEntryTest : public StoreFixture {
  protected:
    void SetUp() override {
        // Fixing the clock makes Tambah's date and its month prefix 202605 the same on every run.
        // TearDown passes an empty function so the tests after this one get the real clock back.
        db::setClock([] { return QDateTime(QDate(2026, 5, 14), QTime(10, 30)); });
        addRows("Barang.db", {{"A0001", "Sabun", 10.0, 2500.0, 2000.0},
                              {"A0002", "Sampo", 5.0, 9000.0, 7000.0},
                              {"B0001", "Beras", 30.0, 72000.0, 65000.0}});
        addRows("Customer.db", {{"C0000001", "Budi", "Jl. Merdeka 12", "022-1", 5000000.0}});
        // The stored sale's box shows ticked in ThePaidBoxFollowsTheSaleShown. Its last value,
        // 4000, is the Beli total that the filtered-save test expects to stay as it is.
        addRows("Jual.DB",
                {{"2026050001", QDate(2026, 5, 2), "C0000001", true, 5000.0, 5000.0, 0.0, 4000.0}});
        // This one line is what the Cancel tests expect to survive, since it belongs to a sale
        // that is already stored.
        addRows("SubJual.db", {{"2026050001", "A0001", 2.0, 2500.0, 2000.0}});
    }
    void TearDown() override { db::setClock({}); }

    // This is a second temporary directory that moveAway renames table files into. A file can then
    // vanish from the data directory without being deleted.
    QTemporaryDir elsewhere;

    // start() has to succeed before Form5 and DataModule2 exist. A failed ASSERT here ends only
    // this helper, not the calling test.
    void open() {
        ASSERT_TRUE(start());
        kedaivatest::showAndActivate(Form5);
    }
    // Settling after the click lets the work the click sets off finish before the test checks the
    // window.
    void click(QAbstractButton* button) {
        QTest::mouseClick(button, Qt::LeftButton);
        uitest::settle();
    }
    // Types into a plain or data edit over its whole text, and leaves it.
    void type(ui::TEdit* edit, const QString& text) {
        // Focus and selectAll make the typed text replace the edit's text instead of being added
        // to it. Tab then leaves the edit, which is when the status test shows the received amount
        // being taken.
        edit->SetFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Tab);
    }
    // The grid's in-place editor is a QLineEdit under the viewport. Only a visible one counts as
    // the open editor. The result is nullptr when no cell is being edited.
    QLineEdit* cellEditor() const {
        for (QLineEdit* e : Form5->DBGrid1->viewport()->findChildren<QLineEdit*>())
            if (e->isVisible())
                return e;
        return nullptr;
    }
    // This moves the current cell without opening an editor, so leaving a column happens here, not
    // while typing.
    void goToCell(int row, int column) {
        Form5->DBGrid1->setCurrentIndex(Form5->DBGrid1->model()->index(row, column));
    }
    // Types the text into the cell and writes it with Tab (to the next column).
    void typeCell(int row, int column, const QString& text) {
        goToCell(row, column);
        // The first character goes to the grid itself, which opens the cell editor as a key press
        // does. The rest of the text goes to that editor.
        QTest::keyClicks(Form5->DBGrid1, text.left(1));
        QLineEdit* editor = cellEditor();
        ASSERT_NE(editor, nullptr) << "typing opened no cell editor";
        QTest::keyClicks(editor, text.mid(1));
        // Tab writes the cell and moves to the next column. After the code cell, that leaves the
        // grid on column 1, the item name.
        QTest::keyClick(editor, Qt::Key_Tab);
    }
    // Types a line into the grid as a user does: the item code, across the
    // item-name column (which fills the prices), the quantity. A row after
    // the first is begun with Down on the last row.
    void addLine(int row, const QString& code, const QString& quantity) {
        Form5->DBGrid1->SetFocus();
        // The grid has no second row until Down is pressed on the last one. The first line needs
        // no Down, because the new sale's grid already takes typing in row 0.
        if (row > 0) {
            goToCell(row - 1, 0);
            QTest::keyClick(Form5->DBGrid1, Qt::Key_Down);
        }
        typeCell(row, 0, code);
        // Moving from column 1 to column 2 leaves the item-name column, and that is what fills the
        // prices. For example, A0001 gets HargaJual 2500 and HargaPokok 2000 before the quantity
        // is typed.
        goToCell(row, 2);
        typeCell(row, 2, quantity);
    }
    // Starts a sale for the customer with "Tambah".
    void startSale(const QString& customer = "C0000001") {
        // SpeedButton1 is Tambah, SpeedButton2 Save, SpeedButton3 Cancel, SpeedButton4 Print and
        // SpeedButton5 Close, as the arrangement comments name them. DBEdit3 takes the customer
        // code.
        click(Form5->SpeedButton1);
        type(Form5->DBEdit3, customer);
    }
    // The stock is read straight from the file, not from the program's open tables, so only what
    // was committed counts. The code goes into the SQL text as it stands, and the tests pass only
    // fixed codes.
    double fileStock(const QString& code) const {
        return fileValue("Barang.db", "SELECT Stok FROM Barang WHERE KodeBrg='" + code + "'")
            .toDouble();
    }
    // The where text is spliced in as given. "1=1" counts every row of the table.
    qint64 fileCount(const QString& file, const QString& table, const QString& where) const {
        return fileValue(file, "SELECT count(*) FROM " + table + " WHERE " + where).toLongLong();
    }
    // Moves the table file out of the directory, as a user can while the
    // program runs.
    bool moveAway(const QString& fileName) {
        // The result is false when the rename fails, and callers ASSERT it so a failed move cannot
        // pass as a test of a missing file.
        return QFile::rename(QDir(dir.path()).filePath(fileName),
                             QDir(elsewhere.path()).filePath(fileName));
    }
    bool enabled(QWidget* w) const { return w->isEnabled(); }
    // Save, Cancel and the paid box enabled, Tambah, Print and Close
    // disabled, the grid editable: the arrangement while inserting.
    bool insertArrangement() const {
        return enabled(Form5->SpeedButton2) && enabled(Form5->SpeedButton3) &&
               enabled(Form5->DBCheckBox1) && !enabled(Form5->SpeedButton1) &&
               !enabled(Form5->SpeedButton4) && !enabled(Form5->SpeedButton5) &&
               !Form5->DBGrid1->ReadOnly();
    }
    // This is the exact opposite of insertArrangement, condition for condition: Tambah, Print and
    // Close on, while Save, Cancel and the paid box are off and the grid is read-only.
    bool browseArrangement() const {
        return !enabled(Form5->SpeedButton2) && !enabled(Form5->SpeedButton3) &&
               !enabled(Form5->DBCheckBox1) && enabled(Form5->SpeedButton1) &&
               enabled(Form5->SpeedButton4) && enabled(Form5->SpeedButton5) &&
               Form5->DBGrid1->ReadOnly();
    }
};

// The number is the month prefix 202605 from the fixed clock plus the next counter after 0001. The
// date is shown as dd/MM/yyyy. Query1 is left holding the LIKE query that looked up the month's
// numbers.
TEST_F(SaleEntryTest, TambahStartsTheMonthsNextNumberWithTodayAndNoLines) {
    open();
    click(Form5->SpeedButton1);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert);
    EXPECT_EQ(Form5->DBEdit1->Text(), "2026050002");
    EXPECT_EQ(Form5->DBEdit2->Text(), "14/05/2026");
    EXPECT_EQ(DataModule2->Tablesubjual->RecordCount(), 0);
    EXPECT_EQ(QApplication::focusWidget(), Form5->DBLookupComboBox1);
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Select * from Jual where NoFaktur like'202605%'\n");
}

// 2026050999 counts on to 2026051000, so the four-digit counter carries into the digit before it.
// The June number 2026069000 is higher but does not match '202605%', so it plays no part.
TEST_F(SaleEntryTest, TambahCountsOnFromTheMonthsHighestNumberOnly) {
    fileExec("Jual.DB", "DELETE FROM Jual");
    addRows("Jual.DB", {{"2026050999", QDate(2026, 5, 1), "", false, 0.0, 0.0, 0.0, 0.0},
                        {"2026069000", QDate(2026, 6, 1), "", false, 0.0, 0.0, 0.0, 0.0}});
    open();
    click(Form5->SpeedButton1);
    EXPECT_EQ(Form5->DBEdit1->Text(), "2026051000");
}

TEST_F(SaleEntryTest, ASaleWithTwoLinesOfOneItemLowersItsStockTwice) {
    open();
    startSale();
    addLine(0, "A0001", "2");
    addLine(1, "A0001", "3");
    type(Form5->DBEdit6, "12500");
    click(Form5->SpeedButton2);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();

    // Two lines of the same item are each taken off: 10 − 2 − 3 = 5. A0002 keeps its stock of 5
    // from the setup.
    EXPECT_EQ(fileStock("A0001"), 5.0);
    EXPECT_EQ(fileStock("A0002"), 5.0);
    const QList<QVariantList> header =
        fileRows("Jual.DB", "SELECT KodeCust, Bayar, Beli FROM Jual WHERE NoFaktur='2026050002'");
    ASSERT_EQ(header.size(), 1);
    // Beli is the cost total, 2 × 2000 + 3 × 2000 = 10000. Bayar is the 12500 typed into DBEdit6,
    // which equals 5 × 2500.
    EXPECT_EQ(header[0], (QVariantList{"C0000001", 12500.0, 10000.0}));
    EXPECT_EQ(
        fileRows("SubJual.db",
                 "SELECT KodeBrg, Jumlah, HargaJual, HargaPokok FROM SubJual "
                 "WHERE NoFaktur='2026050002' ORDER BY Jumlah"),
        (QList<QVariantList>{{"A0001", 2.0, 2500.0, 2000.0}, {"A0001", 3.0, 2500.0, 2000.0}}));
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    // The open item table has to show the new stock as well, not only the file.
    EXPECT_EQ(DataModule2->TablebrgStok->AsFloat(), 5.0) << "the item table shows the new stock";
    // Edit1 is the box that shows the amount short or the change, and after Save it is empty.
    EXPECT_EQ(Form5->Edit1->Text(), "");
    EXPECT_EQ(QApplication::focusWidget(), Form5->DBEdit1);
    EXPECT_TRUE(browseArrangement());
    EXPECT_EQ(Form5->Label9->Caption(), "[Tablejual: Browsing]");
}

// Saving with no lines still stores the header, with Beli 0.
TEST_F(SaleEntryTest, ASaleWithoutLinesIsStoredAndNoStockChanges) {
    open();
    startSale();
    click(Form5->SpeedButton2);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_EQ(fileCount("Jual.DB", "Jual", "NoFaktur='2026050002'"), 1);
    EXPECT_EQ(fileValue("Jual.DB", "SELECT Beli FROM Jual WHERE NoFaktur='2026050002'"), 0.0);
    // The chain of conditions picks each item's stock from the setup: 10, 5 and 30.
    for (const char* code : {"A0001", "A0002", "B0001"})
        EXPECT_EQ(fileStock(code), code == QString("A0001")   ? 10.0
                                   : code == QString("A0002") ? 5.0
                                                              : 30.0);
}

// No stock check refuses a line, so 5 − 7 leaves −2 for A0002. Z9999 is not in Barang, so its line
// gets no stock change and no message, but both lines are still stored.
TEST_F(SaleEntryTest, AQuantityAboveTheStockLeavesANegativeStockAndAnUnknownItemIsPassedOver) {
    open();
    startSale();
    addLine(0, "A0002", "7");
    addLine(1, "Z9999", "1");
    click(Form5->SpeedButton2);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_TRUE(script.messages().empty());
    EXPECT_EQ(fileStock("A0002"), -2.0);
    EXPECT_EQ(fileCount("SubJual.db", "SubJual", "NoFaktur='2026050002'"), 2);
}

TEST_F(SaleEntryTest, LeavingTheItemNameColumnOfALineBeingChangedFillsItsPrices) {
    open();
    startSale();
    Form5->DBGrid1->SetFocus();
    // Tab from the code cell only reaches the name column. The prices are filled once the name
    // column is left.
    typeCell(0, 0, "B0001");
    EXPECT_EQ(DataModule2->TablesubjualHargaJual->AsFloat(), 0.0)
        << "leaving the code fills nothing";
    goToCell(0, 2);
    EXPECT_EQ(DataModule2->TablesubjualHargaJual->AsFloat(), 72000.0);
    EXPECT_EQ(DataModule2->TablesubjualHargaPokok->AsFloat(), 65000.0);
    // Bayar of the line is the quantity times the sale price: 2 × 72000 = 144000.
    typeCell(0, 2, "2");
    EXPECT_EQ(DataModule2->TablesubjualBayar->AsFloat(), 144000.0);
}

TEST_F(SaleEntryTest, TheItemIsFoundByItsCodeWhateverOrderAnotherWindowLeft) {
    open();
    // The item table is left in name order and on its first record, as another window could leave
    // it. The lookup by code has to work anyway.
    DataModule2->Tablebrg->SetIndexName("NamaIdx");
    DataModule2->Tablebrg->First();
    startSale();
    addLine(0, "B0001", "1");
    EXPECT_EQ(DataModule2->TablesubjualHargaJual->AsFloat(), 72000.0);
    click(Form5->SpeedButton2);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_EQ(fileStock("B0001"), 29.0);
    // After the lookup, the name order is put back, but the record stays on B0001, the last item
    // found.
    EXPECT_EQ(DataModule2->Tablebrg->IndexName(), "NamaIdx") << "the order is put back";
    EXPECT_EQ(DataModule2->TablebrgKodeBrg->AsString(), "B0001") << "on the last item found";
}

TEST_F(SaleEntryTest, CancelLeavesNothingOfTheNewSale) {
    open();
    // First() makes 2026050001 the sale shown before Tambah, so the test can check it comes back
    // after Cancel.
    DataModule2->Tablejual->First();
    startSale();
    addLine(0, "A0001", "2");
    addLine(1, "B0001", "1");
    // A third line still being typed when Cancel is pressed.
    Form5->DBGrid1->SetFocus();
    goToCell(1, 0);
    QTest::keyClick(Form5->DBGrid1, Qt::Key_Down);
    typeCell(2, 0, "A0002");
    // The third line is still unposted when Cancel is pressed, and it must not be written either.
    ASSERT_EQ(DataModule2->Tablesubjual->State(), db::dsInsert);
    click(Form5->SpeedButton3);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_TRUE(script.messages().empty()) << "Cancel asks nothing";
    EXPECT_EQ(fileCount("SubJual.db", "SubJual", "NoFaktur='2026050002'"), 0);
    EXPECT_EQ(fileCount("Jual.DB", "Jual", "NoFaktur='2026050002'"), 0);
    // Cancel removes the lines the grid had stored under the new number through Query1, and the
    // SQL it ran is left there. Nothing was saved, so A0001 keeps its stock of 10.
    EXPECT_EQ(DataModule2->Query1->SQL.Text(), "Delete from SubJual where NoFaktur='2026050002'\n");
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    EXPECT_EQ(Form5->DBEdit1->Text(), "2026050001") << "the sale shown before comes back";
    EXPECT_EQ(fileStock("A0001"), 10.0);
}

// The grid keeps the focus through Cancel, so the mode source goes on
// following the lines: the buttons, the paid box and the grid still turn to
// those of the stored sale shown, whether a line was being typed or not.
TEST_F(SaleEntryTest, AfterCancelTheControlsAreThoseOfTheSaleShownAlsoWhileTheGridHasTheFocus) {
    open();
    // The test runs twice, once with a line in insert when Cancel is pressed and once without one.
    for (bool lineBeingTyped : {true, false}) {
        SCOPED_TRACE(lineBeingTyped ? "a line being typed" : "no line");
        startSale();
        Form5->DBGrid1->SetFocus();
        if (lineBeingTyped) {
            goToCell(0, 0);
            QTest::keyClicks(Form5->DBGrid1, "A");
            ASSERT_EQ(DataModule2->Tablesubjual->State(), db::dsInsert);
        }
        click(Form5->SpeedButton3);
        EXPECT_TRUE(Form5->DBGrid1->hasFocus() ||
                    Form5->DBGrid1->isAncestorOf(QApplication::focusWidget()));
        EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
        EXPECT_EQ(Form5->Label9->Caption(), "[Tablesubjual: Browsing]");
        EXPECT_TRUE(browseArrangement());
        // Tambah has to work again after Cancel. The second Cancel puts the form back into browse
        // for the next pass.
        click(Form5->SpeedButton1);
        EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert) << "Tambah starts the next sale";
        click(Form5->SpeedButton3);
    }
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    // Only the setup rows remain: one sale and one line.
    EXPECT_EQ(fileCount("Jual.DB", "Jual", "1=1"), 1);
    EXPECT_EQ(fileCount("SubJual.db", "SubJual", "1=1"), 1);
}

// The number edit typed over with the number of a stored sale: Cancel drops
// the new sale but leaves that sale's lines alone.
TEST_F(SaleEntryTest, CancelLeavesTheLinesOfAStoredSaleWhoseNumberWasTypedOver) {
    open();
    startSale();
    // Typing over the number field moves the new sale's header onto a number that is already
    // stored.
    type(Form5->DBEdit1, "2026050001");
    click(Form5->SpeedButton3);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    // Cancel must not delete by the number now in the edit, so the stored sale's one line is still
    // there.
    EXPECT_EQ(fileCount("SubJual.db", "SubJual", "NoFaktur='2026050001'"), 1);
}

// The program closed in the middle of a sale: the line still being typed is
// not written on the way out, and the lines the grid had stored under the
// unsaved number do not join the next sale that gets the number.
TEST_F(SaleEntryTest, AnUnfinishedSaleLeavesNothingForTheNextOne) {
    open();
    startSale();
    addLine(0, "A0001", "2");
    Form5->DBGrid1->SetFocus();
    goToCell(0, 0);
    QTest::keyClick(Form5->DBGrid1, Qt::Key_Down);
    // Pressing Down posted the first line to the file, and the second line is left in insert.
    typeCell(1, 0, "B0001");
    ASSERT_EQ(DataModule2->Tablesubjual->State(), db::dsInsert);
    // Destroying the application in the middle of the sale stands in for closing the program.
    app.reset();
    EXPECT_EQ(fileCount("SubJual.db", "SubJual", "NoFaktur='2026050002'"), 1)
        << "only the line the grid had stored";
    // The header of the unfinished sale was never stored, so only the setup row counts.
    EXPECT_EQ(fileCount("Jual.DB", "Jual", "1"), 1);

    // With no header stored, the next Tambah hands out 2026050002 again. The line left behind in
    // the file is gone from both the grid and the file.
    app = std::make_unique<ui::TApplication>();
    open();
    click(Form5->SpeedButton1);
    EXPECT_EQ(Form5->DBEdit1->Text(), "2026050002");
    EXPECT_EQ(DataModule2->Tablesubjual->RecordCount(), 0) << "no line of the unfinished sale";
    EXPECT_EQ(Form5->DBGrid1->model()->index(0, 0).data().toString(), "");
    EXPECT_EQ(fileCount("SubJual.db", "SubJual", "NoFaktur='2026050002'"), 0);
    type(Form5->DBEdit3, "C0000001");
    addLine(0, "A0002", "1");
    click(Form5->SpeedButton2);
    // The leftover line for A0001 takes nothing off that item, while the new line does: 5 − 1 = 4.
    EXPECT_EQ(fileStock("A0001"), 10.0);
    EXPECT_EQ(fileStock("A0002"), 4.0);
}

TEST_F(SaleEntryTest, CancelWhileAStoredSaleIsShownDoesNothing) {
    open();
    Form5->DBEdit6->SetFocus();
    QTest::keyClicks(Form5->DBEdit6, "1");
    // Typing into DBEdit6 of the sale shown puts the stored header into edit.
    ASSERT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
    // Cancel is disabled while browsing; its handler leaves an edit alone too.
    Form5->SpeedButton3Click();
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
    EXPECT_EQ(fileCount("SubJual.db", "SubJual", "NoFaktur='2026050001'"), 1);
}

// A failure on the second line's item: the header and the first line's stock
// change are undone with it, the error is shown, and the sale is back in
// entry with what was typed, so that Save can be pressed again.
TEST_F(SaleEntryTest, SaveStoresTheHeaderAndEveryStockChangeOrNothing) {
    // The trigger makes every stock update of B0001 fail. fileExec returns an empty string when it
    // succeeds.
    ASSERT_EQ(fileExec("Barang.db",
                       "CREATE TRIGGER stok_terkunci BEFORE UPDATE OF Stok ON Barang "
                       "WHEN OLD.KodeBrg = 'B0001' "
                       "BEGIN SELECT RAISE(ABORT, 'stok B0001 terkunci'); END"),
              "");
    open();
    startSale();
    addLine(0, "A0001", "2");
    addLine(1, "B0001", "1");
    type(Form5->DBEdit6, "77000");
    type(Form5->DBEdit7, "500");
    click(Form5->SpeedButton2);

    // There is exactly one error, and it carries the trigger's own message.
    ASSERT_EQ(script.errors().size(), 1);
    EXPECT_TRUE(script.errors().first().contains("stok B0001 terkunci"))
        << script.errors().first().toStdString();
    // The whole Save is rolled back: no header is stored and A0001 is back at 10, even though its
    // line came before the failing one.
    EXPECT_EQ(fileCount("Jual.DB", "Jual", "NoFaktur='2026050002'"), 0);
    EXPECT_EQ(fileStock("A0001"), 10.0) << "the first line's stock change was kept";
    EXPECT_EQ(fileStock("B0001"), 30.0);
    // The open item table is also back at 10 and not left in edit.
    ASSERT_TRUE(DataModule2->Tablebrg->FindKey({"A0001"}));
    EXPECT_EQ(DataModule2->TablebrgStok->AsFloat(), 10.0);
    EXPECT_EQ(DataModule2->Tablebrg->State(), db::dsBrowse);

    // The header stays in insert with everything typed, so Save can be pressed again as it is.
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert);
    EXPECT_EQ(Form5->DBEdit1->Text(), "2026050002");
    EXPECT_EQ(Form5->DBEdit3->Text(), "C0000001");
    EXPECT_EQ(Form5->DBEdit4->Text(), "Jl. Merdeka 12");
    EXPECT_EQ(Form5->DBEdit6->Text(), "77000");
    EXPECT_EQ(Form5->DBEdit7->Text(), "500");
    EXPECT_EQ(DataModule2->Tablesubjual->RecordCount(), 2) << "the sale's lines are still there";
    EXPECT_TRUE(insertArrangement());

    // With the trigger gone, the same Save succeeds.
    ASSERT_EQ(fileExec("Barang.db", "DROP TRIGGER stok_terkunci"), "");
    click(Form5->SpeedButton2);
    // The error count is still one, so the second Save added no new error.
    EXPECT_EQ(script.errors().size(), 1) << script.errors().last().toStdString();
    // The stock goes down once per line: 10 − 2 = 8 and 30 − 1 = 29. Beli is 2 × 2000 + 1 × 65000
    // = 69000.
    EXPECT_EQ(fileStock("A0001"), 8.0);
    EXPECT_EQ(fileStock("B0001"), 29.0);
    EXPECT_EQ(fileRows("Jual.DB",
                       "SELECT KodeCust, Bayar, Diskon, Beli FROM Jual "
                       "WHERE NoFaktur='2026050002'"),
              (QList<QVariantList>{{"C0000001", 77000.0, 500.0, 69000.0}}));
}

// The sale inquiry, open beside the entry, filters the shared sale headers to
// one customer; a sale saved for another customer is not among the rows the
// table shows. Its cost total still goes into its own row, and no other sale
// changes.
TEST_F(SaleEntryTest, ASaleHiddenByTheInquirysFilterStoresItsCostTotalInItsOwnRow) {
    // This extra stored sale takes 2026050002, so the sale saved here gets 2026050003.
    addRows("Jual.DB", {{"2026050002", QDate(2026, 5, 3), "C0000002", false, 0.0, 0.0, 0.0, 0.0}});
    ASSERT_TRUE(start());
    kedaivatest::showAndActivate(Form7);
    // Form7's customer filter limits the shared Tablejual to C0000001 before the sale for C0000002
    // is entered.
    kedaivatest::choose(Form7->ComboBox1, "Kode Pembeli");
    kedaivatest::typeOver(Form7->Edit1, "C0000001");
    ASSERT_TRUE(DataModule2->Tablejual->Filtered());
    kedaivatest::showAndActivate(Form5);
    startSale("C0000002");
    addLine(0, "B0001", "1");
    click(Form5->SpeedButton2);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();

    // The cost total, 65000, has to land only in row 2026050003. The hidden row 2026050002 keeps
    // 0.0 and 2026050001 keeps 4000.0.
    EXPECT_EQ(fileValue("Jual.DB",
                        "SELECT group_concat(NoFaktur || ' ' || KodeCust || ' ' || quote(Beli), "
                        "'; ') FROM (SELECT * FROM Jual ORDER BY NoFaktur)"),
              "2026050001 C0000001 4000.0; 2026050002 C0000002 0.0; 2026050003 C0000002 65000.0");
    EXPECT_EQ(fileStock("B0001"), 29.0);
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
}

TEST_F(SaleEntryTest, SaveOfAStoredSaleBeingEditedNeverLowersItsStockAgain) {
    open();
    // Save is off in browse, so its handler is called directly below.
    EXPECT_FALSE(Form5->SpeedButton2->isEnabled()) << "Save is off while a stored sale is shown";
    type(Form5->DBEdit6, "5500");
    ASSERT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
    Form5->SpeedButton2Click();
    // Only the header edit is stored. The stored line of 2 is not taken off A0001 again, so its
    // stock stays 10.
    EXPECT_EQ(fileValue("Jual.DB", "SELECT Bayar FROM Jual WHERE NoFaktur='2026050001'"), 5500.0);
    EXPECT_EQ(fileStock("A0001"), 10.0);
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join('|').toStdString();
}

TEST_F(SaleEntryTest, SaveWhileBrowsingRaisesTheNotEditingError) {
    open();
    // The handler runs through ui::dispatch, so the error it raises lands in script.errors, where
    // the test reads it.
    ui::dispatch([] { Form5->SpeedButton2Click(); });
    EXPECT_EQ(script.errors(), QStringList{"Tablejual: Dataset not in edit or insert mode"});
    EXPECT_EQ(fileStock("A0001"), 10.0);
}

TEST_F(SaleEntryTest, ANumberThatExistsAlreadyIsRefusedAndTheSaleStaysInEntry) {
    open();
    startSale();
    addLine(0, "A0001", "1");
    Form5->DBEdit1->SetFocus();
    Form5->DBEdit1->selectAll();
    // The typed text stays in the edit without Tab, and Save has to take it anyway.
    QTest::keyClicks(Form5->DBEdit1, "2026050001");
    click(Form5->SpeedButton2);
    ASSERT_EQ(script.errors().size(), 1);
    // A duplicate number is reported by the table with its file. The header stays in insert, no
    // stock changes and no second header is stored.
    EXPECT_TRUE(script.errors().first().startsWith("Tablejual (Jual.DB)"))
        << script.errors().first().toStdString();
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert);
    EXPECT_EQ(fileStock("A0001"), 10.0);
    EXPECT_EQ(fileCount("Jual.DB", "Jual", "1=1"), 1);
}

// Jual.DB moved away while the program runs: "Save" of a sale begun before
// says that the file is gone, and the sale stays in entry.
TEST_F(SaleEntryTest, SaveWithTheSaleFileMovedAwaySaysItIsGone) {
    open();
    startSale();
    addLine(0, "A0001", "1");
    ASSERT_TRUE(moveAway("Jual.DB"));
    click(Form5->SpeedButton2);
    // The sale stays in insert and A0001 stays at 10, so nothing of the Save went through.
    EXPECT_EQ(script.errors(),
              QStringList{"Tablejual (Jual.DB): the table file was moved or deleted while the "
                          "program ran; put it back and start the program again."});
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsInsert);
    EXPECT_EQ(fileStock("A0001"), 10.0);
}

// "Tambah" with Jual.DB moved away names the file as it was on disk.
TEST_F(SaleEntryTest, TambahWithTheSaleFileMovedAwayNamesItAsItIs) {
    open();
    ASSERT_TRUE(moveAway("Jual.DB"));
    click(Form5->SpeedButton1);
    // Tambah's numbering query is the first to reach the missing file, so the error comes from
    // Query1 and names the data directory.
    EXPECT_EQ(script.errors(),
              QStringList{"Query1: Table file 'Jual.DB' was moved or deleted from " + dir.path() +
                          " while the program ran; put it back and start the program again."});
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
}

// The label follows the dataset of the control with the focus: blue while browsing and red while
// inserting.
TEST_F(SaleEntryTest, TheModeLabelNamesTheFollowedTableAndItsStateInColour) {
    open();
    EXPECT_EQ(Form5->Label9->Caption(), "[Tablejual: Browsing]");
    EXPECT_EQ(Form5->Label9->Font()->Color(), ui::clBlue);
    EXPECT_TRUE(browseArrangement());

    click(Form5->SpeedButton1);
    EXPECT_EQ(Form5->Label9->Caption(), "[Tablejual: Inserting]");
    EXPECT_EQ(Form5->Label9->Font()->Color(), ui::clRed);
    EXPECT_TRUE(insertArrangement());

    Form5->DBGrid1->SetFocus();
    EXPECT_EQ(Form5->Label9->Caption(), "[Tablesubjual: Browsing]");
    EXPECT_EQ(Form5->Label9->Font()->Color(), ui::clBlue);
    // The buttons go by the header's state even while the label names the lines.
    EXPECT_TRUE(insertArrangement()) << "the buttons follow the header";
    QTest::keyClicks(Form5->DBGrid1, "A");
    EXPECT_EQ(Form5->Label9->Caption(), "[Tablesubjual: Inserting]");
    EXPECT_EQ(Form5->Label9->Font()->Color(), ui::clRed);

    // Leaving the grid turns the label back to the header.
    Form5->DBEdit3->SetFocus();
    EXPECT_EQ(Form5->Label9->Caption(), "[Tablejual: Inserting]");
}

TEST_F(SaleEntryTest, TheStateNamesOfTheMode) {
    struct Case {
        db::TDataSetState state;
        QString name;
    } cases[] = {{db::dsInactive, "Not Active"},
                 {db::dsBrowse, "Browsing"},
                 {db::dsEdit, "Editing"},
                 {db::dsInsert, "Inserting"},
                 {db::dsSetKey, ""},
                 {db::dsCalcFields, ""},
                 {db::dsOpening, ""}};
    // Only the four states listed with names have one; every other state gives an empty string.
    for (const Case& c : cases)
        EXPECT_EQ(datasetStateName(c.state), c.name) << c.state;
}

// The status compares the amount received with the total less the discount. The expected amounts
// show the difference rounded to a whole number with thousands separators.
TEST_F(SaleEntryTest, PaymentStatusComparesTheAmountReceivedWithTheAmountDue) {
    struct Case {
        const char* name;
        QString total, discount, received;
        QString status, amount;
        bool ticked;
    } cases[] = {
        {"all empty", "", "", "", "Sama", "0", true},
        {"equal", "10000", "500", "9500", "Sama", "0", true},
        {"0.4 short", "100", "0", "99.6", "Kurang", "", false},
        {"2.5 change", "100", "0", "102.5", "Kembali", "3", true},
        {"thousands", "1500000", "0", "200000", "Kurang", "1,300,000", false},
    };
    open();
    startSale();
    // All cases run in the same new sale, and each one types over all three fields.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(Form5->DBEdit6, c.total);
        type(Form5->DBEdit7, c.discount);
        type(Form5->DBEdit8, c.received);
        EXPECT_EQ(Form5->Label8->Caption(), c.status);
        EXPECT_EQ(Form5->Edit1->Text(), c.amount);
        EXPECT_EQ(Form5->DBCheckBox1->Checked(), c.ticked);
    }
}

TEST_F(SaleEntryTest, TheStatusFollowsTheAmountReceivedOnlyWhenItsEditIsLeft) {
    open();
    startSale();
    type(Form5->DBEdit6, "1000");
    type(Form5->DBEdit8, "1000");
    ASSERT_EQ(Form5->Label8->Caption(), "Sama");
    // Leaving the total with 1500 changes nothing, so the status still says Sama.
    type(Form5->DBEdit6, "1500");
    EXPECT_EQ(Form5->Label8->Caption(), "Sama") << "a change of the total alone runs nothing";
    Form5->DBEdit8->SetFocus();
    Form5->DBEdit8->selectAll();
    QTest::keyClicks(Form5->DBEdit8, "2000");
    // Typing into the received edit already counts 1500 due against the stored 1000, which gives
    // Kurang 500.
    EXPECT_EQ(Form5->Label8->Caption(), "Kurang") << "while typing, the stored amount counts";
    EXPECT_EQ(Form5->Edit1->Text(), "500");
    QTest::keyClick(Form5->DBEdit8, Qt::Key_Tab);
    // After Tab, 2000 received against 1500 gives Kembali 500.
    EXPECT_EQ(Form5->Label8->Caption(), "Kembali");
    EXPECT_EQ(Form5->Edit1->Text(), "500");
}

TEST_F(SaleEntryTest, ThePaidFlagIsStoredOnlyAsTheUserSetItByHand) {
    open();
    startSale();
    type(Form5->DBEdit6, "1000");
    type(Form5->DBEdit8, "1000");
    ASSERT_TRUE(Form5->DBCheckBox1->Checked()) << "ticked by the payment status";
    click(Form5->SpeedButton2);
    // Ticking the box from the payment status is not stored, so Lunas stays NULL.
    EXPECT_EQ(fileValue("Jual.DB", "SELECT Lunas FROM Jual WHERE NoFaktur='2026050002'"),
              QVariant());
    EXPECT_FALSE(Form5->DBCheckBox1->Checked()) << "the box shows the stored flag";

    startSale();
    // A tick made by hand is stored as 1 for 2026050003.
    click(Form5->DBCheckBox1);
    click(Form5->SpeedButton2);
    EXPECT_EQ(fileValue("Jual.DB", "SELECT Lunas FROM Jual WHERE NoFaktur='2026050003'"),
              qint64(1));
    EXPECT_TRUE(Form5->DBCheckBox1->Checked());
}

TEST_F(SaleEntryTest, ThePaidBoxFollowsTheSaleShown) {
    addRows("Jual.DB", {{"2026050002", QDate(2026, 5, 3), "C0000001", false, 0.0, 0.0, 0.0, 0.0}});
    open();
    // The first stored sale is marked paid and the added one is not, so the box changes with the
    // record.
    EXPECT_TRUE(Form5->DBCheckBox1->Checked());
    QTest::mouseClick(Form5->DBNavigator1->button(ui::nbNext), Qt::LeftButton);
    EXPECT_EQ(Form5->DBEdit1->Text(), "2026050002");
    EXPECT_FALSE(Form5->DBCheckBox1->Checked());
}

TEST_F(SaleEntryTest, PrintDoesNothingAndCloseHidesTheWindow) {
    open();
    // Print shows nothing and leaves the window open.
    click(Form5->SpeedButton4);
    EXPECT_TRUE(Form5->Visible());
    EXPECT_TRUE(script.messages().empty());
    click(Form5->SpeedButton5);
    EXPECT_FALSE(Form5->Visible());
    EXPECT_TRUE(DataModule2->Tablejual->Active()) << "the tables stay open";
}

TEST_F(SaleEntryTest, TheMainMenuShowsTheWindowNotModally) {
    ASSERT_TRUE(start());
    kedaivatest::showAndActivate(Form1);
    // Ctrl+J goes to the widget with the focus, or to Form1 when none has it.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : Form1, Qt::Key_J,
                    Qt::ControlModifier);
    uitest::settle();
    EXPECT_TRUE(Form5->Visible());
    // No modal form was opened, so the window was shown modeless.
    EXPECT_TRUE(script.modalForms().isEmpty());
    EXPECT_TRUE(DataModule2->Tablejual->Active());
}

}  // namespace
