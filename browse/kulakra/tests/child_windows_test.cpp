// Kulakra's child windows: their controls and columns, the table each opens
// when it becomes active, and a purchase window left empty when the supplier
// table is missing. What the windows do beyond their data (shared rows,
// closing, refused values) is the browse programs' common grid window, which
// Ragamu's tests drive.
#include <gtest/gtest.h>

#include <QDate>
#include <QFile>

#include "browse/common/grid_window.h"
#include "browse/common/testing/grid_actions.h"
#include "kulakra_fixture.h"
#include "ui/testing/window_test_support.h"

namespace kulakratest {
namespace {

using browsetest::chooseMenuItem;
using browsetest::rowTexts;
using browsetest::shownRows;

// Gives a control's position and size in its parent as one rectangle, so each layout check is a
// single comparison with the designed bounds.
QRect boundsOf(const ui::TControl* control) {
    return QRect(control->Left(), control->Top(), control->Width(), control->Height());
}

class KulakraChildWindowTest : public KulakraTest {
  protected:
    void SetUp() override {
        // P0001 buys ten of K01 at 40 from S01, so the first purchase row shows cost 400, discount
        // 60 and 340 due.
        createTables({{"P0001", QDate(2012, 5, 2), "S01", "K01", 10.0},
                      {"P0002", QDate(2012, 5, 3), "S02", "K02", 12.0}});
    }

    // Opens a window with the menu command; it is then the active child.
    browse::GridWindow* open(ui::TMenuItem* command) {
        chooseMenuItem(command);
        // The cast yields null when the active child is not a common grid window, which the
        // callers assert against.
        return dynamic_cast<browse::GridWindow*>(Form1->ActiveMDIChild());
    }
};

TEST_F(KulakraChildWindowTest, WindowsShowTheirGridNavigatorAndCloseButton) {
    startKulakra();
    struct Case {
        ui::TMenuItem* command;
        QString caption;
        db::TDataSource* source;
        QRect grid, navigator, closeButton;
        QStringList columns;
        QStringList firstRow;
    };
    // Each case pairs a menu command with the caption, data source, designed control bounds,
    // column titles and first-row texts its window must show; the item and supplier rows come from
    // the fixture's tables.
    const Case cases[] = {
        {Form1->Barang1, "Form3", DataModule2->Databarang, QRect(16, 8, 489, 281),
         QRect(8, 304, 480, 25), QRect(504, 304, 75, 25), QStringList{"KdBrg", "NamaBrg", "Harga"},
         QStringList{"K01", "Gula", "40"}},
        {Form1->Supplier1, "Form4", DataModule2->Datasuplier, QRect(16, 16, 465, 273),
         QRect(16, 288, 450, 25), QRect(472, 288, 75, 25),
         QStringList{"KdSpl", "NamaSpl", "Alamat"}, QStringList{"S01", "CV Maju", "Jl. Kenari 3"}},
        {Form1->Pembelian1, "Form5", DataModule2->Datapembelian, QRect(8, 8, 745, 281),
         QRect(16, 288, 500, 25), QRect(536, 288, 75, 25),
         QStringList{"NoBeli", "Tanggal", "Namasuplier", "NamaBrg", "Jml", "Harga", "Biaya",
                     "Diskon", "Bayar"},
         QStringList{"P0001", "02/05/2012", "CV Maju", "Gula", "10", "40", "400", "60", "340"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.caption.toStdString());
        browse::GridWindow* window = open(c.command);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->Caption(), c.caption);
        EXPECT_EQ(window->Name(), c.caption);
        EXPECT_EQ(window->mdiFrame(), Form1);
        EXPECT_EQ(boundsOf(window->DBGrid1), c.grid);
        EXPECT_EQ(boundsOf(window->DBNavigator1), c.navigator);
        EXPECT_EQ(boundsOf(window->BitBtn1), c.closeButton);
        EXPECT_EQ(window->DBGrid1->DataSource(), c.source);
        EXPECT_EQ(window->DBNavigator1->DataSource(), c.source);
        EXPECT_EQ(browsetest::columnTitles(window->DBGrid1), c.columns);
        EXPECT_EQ(rowTexts(window->DBGrid1, 0), c.firstRow);
        // Walks the navigator buttons by their enumeration value from first through refresh, so
        // every one of them must be shown in the window.
        for (int b = ui::nbFirst; b <= ui::nbRefresh; ++b)
            EXPECT_TRUE(window->DBNavigator1->button(ui::TNavigateBtn(b))->isVisibleTo(window))
                << "navigator button " << b;
        EXPECT_EQ(window->BitBtn1->Kind(), ui::bkClose);
    }
}

TEST_F(KulakraChildWindowTest, ThePurchaseWindowOpensTheSuppliersAndItemsForLaterWindows) {
    startKulakra();
    open(Form1->Pembelian1);
    // Opening the purchase window opens its own table, and that also opens the supplier and item
    // tables its lookup columns read.
    EXPECT_TRUE(DataModule2->Tablepembelian->Active());
    EXPECT_TRUE(DataModule2->Tablesupplier->Active());
    EXPECT_TRUE(DataModule2->Tablebarang->Active());
    // The item table is moved to its last row before the item window opens; row 2 is the third
    // item, K03, so the window must show the table at the position it already had.
    DataModule2->Tablebarang->Last();
    browse::GridWindow* items = open(Form1->Barang1);
    EXPECT_EQ(items->DBGrid1->currentIndex().row(), 2)
        << "the item table was opened anew by the item window";
}

TEST_F(KulakraChildWindowTest, MissingSupplierTableLeavesThePurchaseWindowEmpty) {
    // Deleting the supplier file before start-up makes opening the purchase table fail.
    QFile::remove(dir.filePath("suplier.db"));
    startKulakra();
    browse::GridWindow* purchases = open(Form1->Pembelian1);
    ASSERT_NE(purchases, nullptr);
    // The open is refused with one error naming the table and the missing file in the fixture's
    // directory, yet the window still appears, its table stays closed and its grid shows no rows.
    EXPECT_EQ(script.errors(),
              QStringList{"Tablesupplier: Table file 'suplier.db' not found in " + dir.path()});
    EXPECT_TRUE(purchases->Visible());
    EXPECT_FALSE(DataModule2->Tablepembelian->Active());
    EXPECT_EQ(shownRows(purchases->DBGrid1), 0);
}

}  // namespace
}  // namespace kulakratest
