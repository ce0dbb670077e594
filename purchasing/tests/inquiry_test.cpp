// The inquiry windows: the item grid cannot be edited and its navigator only
// moves; the supplier grid and both purchase grids are edited in place and
// a change is posted when another row becomes current.
#include "pasokra_fixture.h"
#include "purchasing/databarang.h"
#include "purchasing/datapembelian.h"
#include "purchasing/datasuplier.h"

namespace pasokratest {
namespace {

class Inquiry : public PasokraTest {
  protected:
    // Every inquiry test starts with filled tables and the main window already shown.
    void SetUp() override {
        PasokraTest::SetUp();
        createTables();
        showMainWindow();
    }
};

TEST_F(Inquiry, TheItemGridCannotBeEditedAndItsNavigatorOnlyMoves) {
    auto* items = choose<pasokra::TDatabarang>(menuUtama->Barang2);
    ASSERT_NE(items, nullptr);
    // Typing into the name column of the first row must open no cell editor and must leave the
    // table browsing, so the stored name still shows.
    typeIntoCell(items->DBGrid1, 0, 1, "Beras Merah");
    EXPECT_EQ(cellEditor(items->DBGrid1), nullptr) << "a cell editor opened";
    EXPECT_EQ(DataModule3->Tablebarang->State(), db::dsBrowse);
    EXPECT_EQ(cell(items->DBGrid1, 0, 1), "Beras Pandan 5 kg");

    // Down on the last row adds no row.
    items->DBGrid1->setCurrentIndex(items->DBGrid1->model()->index(2, 0));
    // Row 2 is the last of the three items, and Down there must not begin a new row.
    QTest::keyClick(items->DBGrid1, Qt::Key_Down);
    EXPECT_EQ(DataModule3->Tablebarang->State(), db::dsBrowse);
    EXPECT_EQ(items->DBGrid1->model()->rowCount(), 3);

    // Each editing button must be hidden, leaving only the moving ones; b is streamed so a failure
    // names the button.
    for (ui::TNavigateBtn b :
         {ui::nbInsert, ui::nbDelete, ui::nbEdit, ui::nbPost, ui::nbCancel, ui::nbRefresh})
        EXPECT_FALSE(items->DBNavigator1->button(b)->isVisibleTo(items->DBNavigator1)) << b;
    // First and then Next land on the second item, B0002, and the grid's current row follows to 1.
    QTest::mouseClick(items->DBNavigator1->button(ui::nbFirst), Qt::LeftButton);
    QTest::mouseClick(items->DBNavigator1->button(ui::nbNext), Qt::LeftButton);
    EXPECT_EQ(DataModule3->TablebarangKdbrg->AsString(), "B0002");
    EXPECT_EQ(items->DBGrid1->currentIndex().row(), 1);
}

TEST_F(Inquiry, TheSupplierGridIsEditedInPlaceAndPostedOnTheNextRow) {
    auto* suppliers = choose<pasokra::TDatasuplier>(menuUtama->Suplier2);
    ASSERT_NE(suppliers, nullptr);
    // Column 2 is the address. Typing puts the table into edit, and Down in the cell editor moves
    // to the next row, which posts the change.
    typeIntoCell(suppliers->DBGrid1, 0, 2, "Jl. Braga 1");
    EXPECT_EQ(DataModule3->Tablesuplier->State(), db::dsEdit);
    QTest::keyClick(cellEditor(suppliers->DBGrid1), Qt::Key_Down);
    EXPECT_EQ(DataModule3->Tablesuplier->State(), db::dsBrowse);

    // Refresh rereads the table, so the checks after First show the address was stored and not
    // only held in the edit buffer.
    DataModule3->Tablesuplier->Refresh();
    DataModule3->Tablesuplier->First();
    EXPECT_EQ(DataModule3->TablesuplierAlamat->AsString(), "Jl. Braga 1");
    EXPECT_EQ(cell(suppliers->DBGrid1, 0, 2), "Jl. Braga 1");
}

TEST_F(Inquiry, BothPurchaseGridsAreEditedInPlace) {
    auto* purchases = choose<pasokra::TDatapembelian>(menuUtama->Pembelian1);
    ASSERT_NE(purchases, nullptr);

    // Column 2 of line row 1 is the quantity. Up leaves that row, which posts it.
    typeIntoCell(purchases->DBGrid2, 1, 2, "30");
    QTest::keyClick(cellEditor(purchases->DBGrid2), Qt::Key_Up);
    EXPECT_EQ(DataModule3->Tabledbeli->State(), db::dsBrowse);
    EXPECT_EQ(cell(purchases->DBGrid2, 1, 2), "30");

    // Changing the supplier code in the header row must also change column 3, the supplier name
    // lookup, once the row is posted by Down.
    typeIntoCell(purchases->DBGrid1, 0, 2, "S003");
    QTest::keyClick(cellEditor(purchases->DBGrid1), Qt::Key_Down);
    EXPECT_EQ(DataModule3->Tablebeli->State(), db::dsBrowse);
    EXPECT_EQ(cell(purchases->DBGrid1, 0, 3), "UD Tani Mulya") << "the name did not follow";

    DataModule3->Tablebeli->Refresh();
    DataModule3->Tablebeli->First();
    EXPECT_EQ(DataModule3->TablebeliKdSpl->AsString(), "S003");
    // After the reread, the first line keeps 10 and the last line holds the 30 typed into row 1.
    EXPECT_EQ(DataModule3->TabledbeliJml->AsFloat(), 10.0);
    DataModule3->Tabledbeli->Last();
    EXPECT_EQ(DataModule3->TabledbeliJml->AsFloat(), 30.0);
}

}  // namespace
}  // namespace pasokratest
