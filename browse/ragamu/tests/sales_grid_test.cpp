// Editing sale rows in Ragamu's sales window: the lookup columns are chosen
// from lists that write the row's code, the computed columns follow every
// change before the row is posted, and neither can be typed into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QLineEdit>
#include <QMdiArea>
#include <QScrollBar>
#include <QTest>

#include "browse/common/grid_window.h"
#include "browse/common/testing/grid_actions.h"
#include "dbtool/tests/file_query.h"
#include "ragamu_fixture.h"
#include "ui/testing/window_test_support.h"

namespace ragamutest {
namespace {

using browsetest::rowTexts;

// Columns of the sales grid.
enum { kNoJual, kTanggal, kNamapelanggan, kNamabrg, kHarga, kJumlah, kBiaya, kDiskon, kBayar };

// Opens the sales window over one stored sale row and keeps its grid and navigator for the tests.
class RagamuSalesGridTest : public RagamuTest {
  protected:
    void SetUp() override {
        // The one row is J0001 of 2 May 2012: customer C01 (Toko Ani), item B01 (Sabun, price 25),
        // 20 pieces.
        createTables({{"J0001", QDate(2012, 5, 2), "C01", "B01", 20.0}});
        startRagamu();
        browsetest::chooseMenuItem(MenuUtama->Penjualan1);
        // The active MDI child is the window the Penjualan command just opened; SetUp stops at
        // once if it is not a grid window.
        auto* window = dynamic_cast<browse::GridWindow*>(MenuUtama->ActiveMDIChild());
        ASSERT_NE(window, nullptr);
        grid = window->DBGrid1;
        navigator = window->DBNavigator1;
    }

    ui::TDBGrid* grid = nullptr;
    ui::TDBNavigator* navigator = nullptr;
};

TEST_F(RagamuSalesGridTest, LookupListsWriteTheCodeOfTheChosenRowAndTheRowIsComputedAgain) {
    struct Case {
        const char* name;
        int column;
        QStringList entries;
        QString pick;
        db::TField* code;
        QString codeValue;
        QStringList row;
    };
    // The cases run in order on the same unposted row, so each starts from what the one before
    // chose, and the customer case still shows Sisir. Numbers: Permen at 1 × 20 = 20, 15 % off is
    // 3, 17 due; Sabun at 25 × 20 = 500, 75 off, 425 due; Sisir has no price, so every computed
    // column is 0.
    const Case cases[] = {
        {"item by name",
         kNamabrg,
         {"Sabun", "Permen", "Sisir"},
         "Permen",
         DataModule2->TablejualKdbrg,
         "B02",
         {"J0001", "02/05/2012", "Toko Ani", "Permen", "1", "20", "20", "3", "17"}},
        {"item by price",
         kHarga,
         {"25", "1", ""},
         "25",
         DataModule2->TablejualKdbrg,
         "B01",
         {"J0001", "02/05/2012", "Toko Ani", "Sabun", "25", "20", "500", "75", "425"}},
        {"item without a price",
         kNamabrg,
         {"Sabun", "Permen", "Sisir"},
         "Sisir",
         DataModule2->TablejualKdbrg,
         "B03",
         {"J0001", "02/05/2012", "Toko Ani", "Sisir", "", "20", "0", "0", "0"}},
        {"customer by name",
         kNamapelanggan,
         {"Toko Ani", "Budi"},
         "Budi",
         DataModule2->TablejualKdspl,
         "C02",
         {"J0001", "02/05/2012", "Budi", "Sisir", "", "20", "0", "0", "0"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox* list = browsetest::openLookupList(grid, 0, c.column);
        ASSERT_NE(list, nullptr) << "the lookup column opened no list";
        // Row 0 is the only row; the list's entries are read in their shown order, the empty one
        // standing for Sisir's missing price.
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        EXPECT_EQ(entries, c.entries);
        browsetest::pickFromList(list, c.pick);
        EXPECT_EQ(c.code->AsString(), c.codeValue);
        EXPECT_EQ(rowTexts(grid, 0), c.row);
        // Choosing from a list puts the table in edit without posting the row.
        EXPECT_EQ(DataModule2->Tablejual->State(), db::dsEdit) << "the row was posted";
        // Escape closes the list while the row stays in edit, as the final post storing Budi and
        // Sisir shows.
        QTest::keyClick(list, Qt::Key_Escape);
        uitest::settle();
    }
    // Posting with the navigator ends the edit; the checks after it expect no error box and the
    // table back in browse.
    QTest::mouseClick(navigator->button(ui::nbPost), Qt::LeftButton);
    uitest::settle();
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join("\n").toStdString();
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    EXPECT_EQ(rowTexts(grid, 0),
              (QStringList{"J0001", "02/05/2012", "Budi", "Sisir", "", "20", "0", "0", "0"}));
}

TEST_F(RagamuSalesGridTest, TypedQuantityChangesTheComputedColumnsBeforeThePost) {
    // Leaving the cell with Tab hands 19 to the row: 25 × 19 = 475, and 19 pieces earn no discount
    // where 20 earned 15 %, so 475 is due.
    browsetest::typeIntoCell(grid, 0, kJumlah, "19");
    QTest::keyClick(browsetest::cellEditor(grid), Qt::Key_Tab);
    uitest::settle();
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsEdit);
    EXPECT_EQ(rowTexts(grid, 0).mid(kJumlah), (QStringList{"19", "475", "0", "475"}));

    // Emptied, the quantity reads 0.
    browsetest::clickCell(grid, 0, kJumlah);
    // F2 opens the editor on the 19 typed before; End and two Backspaces empty it and Tab hands
    // the empty value over.
    QTest::keyClick(grid, Qt::Key_F2);
    QLineEdit* editor = browsetest::cellEditor(grid);
    ASSERT_NE(editor, nullptr);
    QTest::keyClick(editor, Qt::Key_End);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Backspace);
    QTest::keyClick(editor, Qt::Key_Tab);
    uitest::settle();
    EXPECT_EQ(rowTexts(grid, 0).mid(kJumlah), (QStringList{"", "0", "0", "0"}));
}

// A row appended with Down whose quantity is first typed as "2x": the error
// box takes the focus for a while, as a real one does; afterwards the cell is
// in edit with "2x" selected, "22" typed over it is taken, and Up posts the
// row. Up and Shift+Tab keep working.
TEST_F(RagamuSalesGridTest, ARefusedQuantityStaysForCorrectionAndTheRowIsStored) {
    browsetest::clickCell(grid, 0, kNoJual);
    // Down on the last row appends a new row and puts the table in insert.
    uitest::typeKey(Qt::Key_Down);
    ASSERT_EQ(DataModule2->Tablejual->State(), db::dsInsert);
    uitest::typeText("J0002");
    // Five Tabs move from NoJual (column 0) to Jumlah (column 5) of the new row, which is row 1.
    for (int column = kNoJual; column < kJumlah; ++column)
        uitest::typeKey(Qt::Key_Tab);
    ASSERT_EQ(grid->currentIndex(), grid->model()->index(1, kJumlah));
    uitest::typeText("2x");
    uitest::typeKey(Qt::Key_Tab);
    EXPECT_EQ(script.errors(), QStringList{"'2x' is not a valid floating point value"});
    QLineEdit* editor = browsetest::cellEditor(grid);
    ASSERT_NE(editor, nullptr) << "the cell left edit";
    EXPECT_EQ(QApplication::focusWidget(), editor);
    EXPECT_EQ(editor->text(), "2x");
    EXPECT_EQ(editor->selectedText(), "2x");

    // The selected 2x is replaced by 22 as it is typed.
    uitest::typeText("22");
    uitest::typeKey(Qt::Key_Tab);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, kBiaya));
    // Biaya reads 0 because the new row has no item, so there is no price to multiply.
    EXPECT_EQ(rowTexts(grid, 1).mid(kJumlah, 2), (QStringList{"22", "0"}));
    uitest::typeKey(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(1, kJumlah)) << "Shift+Tab did nothing";
    // Up leaves the new row, which posts it; the test then reads jual1.db with plain SQLite, where
    // J0002 sorts after J0001.
    uitest::typeKey(Qt::Key_Up);
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, kJumlah)) << "Up did nothing";
    EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    EXPECT_EQ(script.errors().size(), 1);
    const QList<QVariantList> stored = dbtool::testing::queryRows(
        dir.filePath("jual1.db"), "SELECT NoJual, Jumlah FROM jual1 ORDER BY NoJual");
    ASSERT_EQ(stored.size(), 2);
    EXPECT_EQ(stored[1], (QVariantList{"J0002", 22.0}));
}

// The sales window is wider than the frame (its grid is 753 pixels wide):
// it opens whole, the frame scrolls, and the cell that Tab reaches, the
// grid's scroll bar and the close button can all be brought into view.
TEST_F(RagamuSalesGridTest, TheWholeWindowCanBeReachedInsideTheFrame) {
    auto* window = dynamic_cast<ui::TForm*>(grid->ParentForm());
    ASSERT_NE(window, nullptr);
    // Grid left 8 plus width 753, less 1, plus 16 gives 776; a smaller client width means the
    // frame shrank the window.
    EXPECT_EQ(window->ClientWidth(), 8 + 753 - 1 + 16) << "the window was squeezed";
    QMdiArea* area = MenuUtama->mdiArea();
    // True when the whole rect, mapped from the widget into the frame's viewport, lies inside that
    // viewport.
    auto inView = [area](QWidget* widget, QRect rect) {
        return area->viewport()->rect().contains(
            QRect(widget->mapTo(area->viewport(), rect.topLeft()), rect.size()));
    };
    ASSERT_TRUE(area->horizontalScrollBar()->isVisible()) << "the frame does not scroll";

    browsetest::clickCell(grid, 0, kNoJual);
    // Eight Tabs from NoJual reach Bayar, the last column, at the far right of the wide grid.
    for (int column = kNoJual; column < kBayar; ++column)
        uitest::typeKey(Qt::Key_Tab);
    ASSERT_EQ(grid->currentIndex().column(), kBayar);
    EXPECT_TRUE(inView(grid->viewport(), grid->visualRect(grid->currentIndex())))
        << "the current cell is out of view";

    QList<QVariantList> rows;
    // Rows J0002 to J0036 join J0001 for 36 in all, enough that the grid's vertical scroll bar is
    // expected.
    for (int row = 2; row <= 36; ++row)
        rows.append(
            {QString("J%1").arg(row, 4, 10, QChar('0')), QDate(2012, 5, 2), "C01", "B01", 1.0});
    dir.insert("jual1.db", rows);
    // The rows were written straight into the file; Refresh makes the open table read them.
    DataModule2->Tablejual->Refresh();
    uitest::settle();
    ASSERT_EQ(grid->model()->rowCount(), 36);
    ASSERT_TRUE(grid->verticalScrollBar()->isVisible());
    // Scrolling the frame fully right must bring the grid's scroll bar and the close button into
    // view.
    area->horizontalScrollBar()->setValue(area->horizontalScrollBar()->maximum());
    uitest::settle();
    EXPECT_TRUE(inView(grid->verticalScrollBar(), grid->verticalScrollBar()->rect()))
        << "the grid's scroll bar cannot be reached";
    auto* close = window->findChild<QWidget*>("BitBtn1");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(inView(close, close->rect())) << "the close button cannot be reached";
}

TEST_F(RagamuSalesGridTest, LookupAndComputedColumnsCannotBeTypedInto) {
    const QStringList before = rowTexts(grid, 0);
    // The looked-up and computed columns; typing 9 into any of them must open no text editor.
    for (int column : {kNamapelanggan, kNamabrg, kHarga, kBiaya, kDiskon, kBayar}) {
        SCOPED_TRACE(column);
        browsetest::clickCell(grid, 0, column);
        QTest::keyClicks(grid, "9");
        uitest::settle();
        EXPECT_EQ(browsetest::cellEditor(grid), nullptr) << "a text editor opened";
        // Escape goes to whatever took the focus, closing any list the key opened, before the row
        // is checked unchanged and still in browse.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        uitest::settle();
        EXPECT_EQ(rowTexts(grid, 0), before);
        EXPECT_EQ(DataModule2->Tablejual->State(), db::dsBrowse);
    }
}

}  // namespace
}  // namespace ragamutest
