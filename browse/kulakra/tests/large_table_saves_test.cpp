// Saves through Kulakra's grid windows on tables of 5,000 rows that were
// written before the program started: new items, suppliers and purchase rows
// typed into a new row of the grid and posted with Down or the navigator,
// then edited, left and found again, and a second one after every other,
// after another program added a row; stored rows edited in the middle and at
// the edge of the rows a table reads first (its 512th and 513th row); a new
// supplier found by its first letter in the purchases grid's list. After
// each save every row of the three table files is read back with plain
// SQLite: exactly the rows saved changed, and the grid's current row is the
// row saved. The test bodies are the browse programs' (large_grid_tables.h);
// here are Kulakra's files, windows and rows.
#include <gtest/gtest.h>

#include "browse/common/testing/large_grid_tables.h"
#include "kulakra_fixture.h"

namespace kulakratest {
namespace {

using Tables = browsetest::LargeGridTables<KulakraTest, kulakra::TForm1, kulakra::TDataModule2>;

// 5,000 rows in each file, every code even so that odd ones fall between
// them: suppliers 0000 to 9998, items B0000 to B9998, purchase rows P0000 to
// P9998, each of one item from one supplier.
const Tables::Program kKulakra{
    {
        {"suplier.db",
         "INSERT INTO suplier SELECT printf('%04d', 2 * i), printf('Suplier %04d', 2 * i), "
         "printf('Jl. Pasar %d', i) FROM n"},
        {"brgbeli.db",
         "INSERT INTO brgbeli SELECT printf('B%04d', 2 * i), "
         "printf('Barang %04d', 2 * i), 10 + i % 90 FROM n"},
        {"beli.db",
         "INSERT INTO beli SELECT printf('P%04d', 2 * i), "
         "date('2012-01-01', printf('+%d days', i % 366)), printf('%04d', 2 * (i % 7)), "
         "printf('B%04d', 2 * (i % 11)), 1 + i % 30 FROM n"},
    },
    kulakra::createForms,
    &kulakra::Form1,
    &kulakra::DataModule2,
};

const Tables::Grid kItems{"Items", &kulakra::TForm1::Barang1, &kulakra::TDataModule2::Tablebarang,
                          "brgbeli.db", "KdBrg"};
const Tables::Grid kSuppliers{"Suppliers", &kulakra::TForm1::Supplier1,
                              &kulakra::TDataModule2::Tablesupplier, "suplier.db", "KdSpl"};
const Tables::Grid kPurchases{"Purchases", &kulakra::TForm1::Pembelian1,
                              &kulakra::TDataModule2::Tablepembelian, "beli.db", "NoBeli, KdBrg"};

class LargeTables : public Tables {
  protected:
    LargeTables() : Tables(kKulakra) {}
};

// ------------------------------------------------------- items, suppliers

const Tables::Master kMasters[] = {
    {&kItems,
     {"B5001", "Sabun Cair", "12.5"},
     {"C0001", "Teh Celup", "4"},
     "B%1",
     "'B7001', 'Dari Program Lain', 1",
     "B5003"},
    {&kSuppliers,
     {"5001", "CV Baru", "Jl. Baru 1"},
     {"A001", "CV Akhir", "Jl. Akhir 9"},
     "%1",
     "'7001', 'Lain', 'Jl. Lain 1'",
     "5003"},
};

using MasterGrid = browsetest::MasterGrid<LargeTables>;

TEST_P(MasterGrid, NewRowsAreStoredOnceAndStayCurrent) {
    newMasterRowsAreStoredOnceAndStayCurrent(GetParam());
}

TEST_P(MasterGrid, StoredRowsEditedInTheGridAreStoredInPlace) {
    storedMasterRowsEditedInTheGridAreStoredInPlace(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Masters, MasterGrid, ::testing::ValuesIn(kMasters), MasterGrid::name);

// -------------------------------------------------------- purchase rows

// Columns of the purchases grid.
enum { kNoBeli, kTanggal, kNamasuplier, kNamaBrg, kJml, kHarga };

const Tables::Transactions kPurchaseRows{&kPurchases, kNoBeli, kNamasuplier, kNamaBrg, kJml};

const browsetest::NewTransactions kNewPurchases{
    // Barang 0004 costs 12: 120 less 15 % from 10 pieces.
    .first = {{"P5001", "15/03/2012", "Suplier 0002", "Barang 0004", "10"},
              "P5001|2012-03-15|0002|B0004|10",
              {"P5001", "15/03/2012", "Suplier 0002", "Barang 0004", "10", "12", "120", "18",
               "102"}},
    .editedQuantity = "9",
    .editedStored = "P5001|2012-03-15|0002|B0004|9",
    .editedShown = {"P5001", "15/03/2012", "Suplier 0002", "Barang 0004", "9", "12", "108", "0",
                    "108"},
    .before = "P5000",
    .after = "P5002",
    .second = {{"Q0001", "16/03/2012", "Suplier 0004", "Barang 0002", "3"},
               "Q0001|2012-03-16|0004|B0002|3",
               {"Q0001", "16/03/2012", "Suplier 0004", "Barang 0002", "3", "11", "33", "0", "33"}},
    .otherRow = "'P2501', '2012-03-17', '0006', 'B0006', 1",
    .third = {{"P2503", "18/03/2012", "Suplier 0006", "Barang 0006", "2"},
              "P2503|2012-03-18|0006|B0006|2",
              {"P2503", "18/03/2012", "Suplier 0006", "Barang 0006"}},
};

class PurchasesGrid : public LargeTables {};

TEST_F(PurchasesGrid, NewRowsAreStoredOnceAndStayCurrent) {
    newTransactionsAreStoredOnceAndStayCurrent(kPurchaseRows, kNewPurchases);
}

TEST_F(PurchasesGrid, StoredRowsEditedInTheGridAreStoredInPlace) {
    storedTransactionsEditedInTheGridAreStoredInPlace(kPurchaseRows);
}

// A supplier added in the suppliers' window is found by its first letter in
// the purchases grid's supplier list and stored in a purchase row.
TEST_F(LargeTables, ANewSupplierIsFoundInThePurchasesGridsList) {
    aNewPartyIsFoundInTheTransactionGridsList(kSuppliers, {"5003", "Zainal", "Jl. Baru 3"},
                                              kPurchaseRows);
}

}  // namespace
}  // namespace kulakratest
