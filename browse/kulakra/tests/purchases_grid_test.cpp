// Editing purchase rows in Kulakra's purchase window: the lookup columns are
// chosen from lists that write the row's code, the computed columns follow
// every change before the row is posted, and neither can be typed into.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QTest>
#include <functional>

#include "browse/common/grid_window.h"
#include "browse/common/testing/grid_actions.h"
#include "kulakra_fixture.h"
#include "ui/testing/window_test_support.h"

namespace kulakratest {
namespace {

using browsetest::rowTexts;

// Columns of the purchase grid: the quantity comes before the price.
enum { kNoBeli, kTanggal, kNamasuplier, kNamaBrg, kJml, kHarga, kBiaya, kDiskon, kBayar };

class KulakraPurchasesGridTest : public KulakraTest {
  protected:
    void SetUp() override {
        // A single row of nine K01 at 40, one below the discount threshold, so it starts at cost
        // 360, discount 0 and 360 due.
        createTables({{"P0001", QDate(2012, 5, 2), "S01", "K01", 9.0}});
        startKulakra();
        browsetest::chooseMenuItem(Form1->Pembelian1);
        // The purchase window the command just made active is the window under test; its grid and
        // navigator are kept for each test.
        auto* window = dynamic_cast<browse::GridWindow*>(Form1->ActiveMDIChild());
        ASSERT_NE(window, nullptr);
        grid = window->DBGrid1;
        navigator = window->DBNavigator1;
    }

    ui::TDBGrid* grid = nullptr;
    ui::TDBNavigator* navigator = nullptr;
};

TEST_F(KulakraPurchasesGridTest, LookupListsWriteTheCodeOfTheChosenRowAndTheRowIsComputedAgain) {
    struct Case {
        const char* name;
        int column;
        QStringList entries;
        QString pick;
        db::TField* code;
        QString codeValue;
        QStringList row;
    };
    // Each case opens one lookup column's list on the first row, checks its entries in the
    // looked-up table's order, and picks one. The row's code field must then hold the picked row's
    // code, and the row shows the new lookups and recomputed figures while still unposted. The
    // cases share that row in order: the first switches the item to Garam, and the second picks
    // price 40 and so returns it to Gula. K03's missing price appears as an empty entry.
    const Case cases[] = {
        {"item by name",
         kNamaBrg,
         {"Gula", "Garam", "Teh"},
         "Garam",
         DataModule2->TablepembelianKdBrg,
         "K02",
         {"P0001", "02/05/2012", "CV Maju", "Garam", "9", "1", "9", "0", "9"}},
        {"item by price",
         kHarga,
         {"40", "1", ""},
         "40",
         DataModule2->TablepembelianKdBrg,
         "K01",
         {"P0001", "02/05/2012", "CV Maju", "Gula", "9", "40", "360", "0", "360"}},
        {"supplier by name",
         kNamasuplier,
         {"CV Maju", "UD Jaya"},
         "UD Jaya",
         DataModule2->TablepembelianKdSpl,
         "S02",
         {"P0001", "02/05/2012", "UD Jaya", "Gula", "9", "40", "360", "0", "360"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QComboBox* list = browsetest::openLookupList(grid, 0, c.column);
        ASSERT_NE(list, nullptr) << "the lookup column opened no list";
        QStringList entries;
        for (int i = 0; i < list->count(); ++i)
            entries << list->itemText(i);
        EXPECT_EQ(entries, c.entries);
        browsetest::pickFromList(list, c.pick);
        EXPECT_EQ(c.code->AsString(), c.codeValue);
        EXPECT_EQ(rowTexts(grid, 0), c.row);
        EXPECT_EQ(DataModule2->Tablepembelian->State(), db::dsEdit) << "the row was posted";
        // Escape closes the list without undoing the pick, as the next case's expected row shows,
        // and settle lets the grid handle the events first.
        QTest::keyClick(list, Qt::Key_Escape);
        uitest::settle();
    }
}

TEST_F(KulakraPurchasesGridTest, TypedQuantityReachingTheThresholdGetsTheDiscountBeforeThePost) {
    // Ten pieces reach the threshold. After Tab leaves the cell the row is still in edit, yet the
    // computed columns already show 400, 60 and 340 from 10 × 40 and 15 %.
    browsetest::typeIntoCell(grid, 0, kJml, "10");
    QTest::keyClick(browsetest::cellEditor(grid), Qt::Key_Tab);
    uitest::settle();
    EXPECT_EQ(DataModule2->Tablepembelian->State(), db::dsEdit);
    EXPECT_EQ(rowTexts(grid, 0).mid(kJml), (QStringList{"10", "40", "400", "60", "340"}));

    // Posting with the navigator must raise no error, return the table to browsing and keep the
    // same figures.
    QTest::mouseClick(navigator->button(ui::nbPost), Qt::LeftButton);
    uitest::settle();
    EXPECT_TRUE(script.errors().isEmpty()) << script.errors().join("\n").toStdString();
    EXPECT_EQ(DataModule2->Tablepembelian->State(), db::dsBrowse);
    EXPECT_EQ(rowTexts(grid, 0).mid(kJml), (QStringList{"10", "40", "400", "60", "340"}));
}

TEST_F(KulakraPurchasesGridTest, LookupAndComputedColumnsCannotBeTypedInto) {
    const QStringList before = rowTexts(grid, 0);
    // Each lookup or computed column is clicked and typed into. No text editor may open, and after
    // Escape the row and the table's browse state must be unchanged.
    for (int column : {kNamasuplier, kNamaBrg, kHarga, kBiaya, kDiskon, kBayar}) {
        SCOPED_TRACE(column);
        browsetest::clickCell(grid, 0, column);
        QTest::keyClicks(grid, "9");
        uitest::settle();
        EXPECT_EQ(browsetest::cellEditor(grid), nullptr) << "a text editor opened";
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
        uitest::settle();
        EXPECT_EQ(rowTexts(grid, 0), before);
        EXPECT_EQ(DataModule2->Tablepembelian->State(), db::dsBrowse);
    }
}

// "1O" typed for 10 into the second row's quantity, then Up: the box, and the
// cell stays in edit on its row with the highlight there. After Escape the
// highlight, the row mark and what typing changes are the same row.
TEST_F(KulakraTest, ARefusedQuantityKeepsTheHighlightOnItsRow) {
    createTables({{"P0001", QDate(2012, 5, 2), "S01", "K01", 9.0},
                  {"P0002", QDate(2012, 5, 3), "S02", "K02", 4.0},
                  {"P0003", QDate(2012, 5, 4), "S01", "K03", 2.0}});
    startKulakra();
    browsetest::chooseMenuItem(Form1->Pembelian1);
    auto* window = dynamic_cast<browse::GridWindow*>(Form1->ActiveMDIChild());
    ASSERT_NE(window, nullptr);
    ui::TDBGrid* grid = window->DBGrid1;
    QAbstractItemModel* model = grid->model();
    // The highlighted rows are the rows of every index selected in the grid's selection model.
    auto highlighted = [grid] {
        QList<int> rows;
        for (const QModelIndex& index : grid->selectionModel()->selectedIndexes())
            rows << index.row();
        return rows;
    };
    // The row mark is read from the vertical header: a row counts as marked when its header text
    // is not empty.
    auto markedRows = [model] {
        QList<int> rows;
        for (int row = 0; row < model->rowCount(); ++row)
            if (!model->headerData(row, Qt::Vertical).toString().isEmpty())
                rows << row;
        return rows;
    };

    // The second row's quantity gets '1O', with the letter O, which does not parse as a number.
    browsetest::clickCell(grid, 1, kJml);
    uitest::typeText("1O");
    // Up, then a click on the first row: each is refused with the box.
    const std::function<void()> leaving[] = {
        [] { uitest::typeKey(Qt::Key_Up); },
        [grid, model] {
            uitest::click(grid->viewport(), grid->visualRect(model->index(0, kJml)).center());
        },
    };
    // Both ways of leaving are tried in turn on the same refused text. Each adds one more
    // identical error, so the expected list holds i + 1 copies, while the current cell, highlight,
    // mark and open editor stay on row 1.
    for (size_t i = 0; i < std::size(leaving); ++i) {
        SCOPED_TRACE(i == 0 ? "Up" : "a click on the first row");
        leaving[i]();
        EXPECT_EQ(script.errors(),
                  QStringList(int(i) + 1, "'1O' is not a valid floating point value"));
        EXPECT_EQ(grid->currentIndex(), model->index(1, kJml));
        EXPECT_EQ(highlighted(), QList<int>{1}) << "the highlight left the refused row";
        EXPECT_EQ(markedRows(), QList<int>{1});
        ASSERT_NE(browsetest::cellEditor(grid), nullptr) << "the cell is not in edit";
        EXPECT_EQ(browsetest::cellEditor(grid)->text(), "1O");
    }

    // Escape drops the refused text while the highlight and mark stay on row 1. Typing then sets
    // that row's quantity to 7, which Up accepts without a new error. Row 0 keeps its 9, and the
    // current cell, highlight and mark all move to row 0.
    uitest::typeKey(Qt::Key_Escape);
    EXPECT_EQ(highlighted(), QList<int>{1});
    EXPECT_EQ(markedRows(), QList<int>{1});
    uitest::typeText("7");
    uitest::typeKey(Qt::Key_Up);
    EXPECT_EQ(script.errors().size(), 2) << script.errors().join("\n").toStdString();
    EXPECT_EQ(rowTexts(grid, 1).at(kJml), "7");
    EXPECT_EQ(rowTexts(grid, 0).at(kJml), "9");
    EXPECT_EQ(grid->currentIndex(), model->index(0, kJml)) << "Up did not move";
    EXPECT_EQ(highlighted(), QList<int>{0});
    EXPECT_EQ(markedRows(), QList<int>{0});
}

}  // namespace
}  // namespace kulakratest
