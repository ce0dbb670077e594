// Saves through Ragamu's grid windows on tables of 5,000 rows that were
// written before the program started: new items, customers and sale rows
// typed into a new row of the grid and posted with Down or the navigator,
// then edited, left and found again, and a second one after every other,
// after another program added a row; stored rows edited in the middle and at
// the edge of the rows a table reads first (its 512th and 513th row); a new
// customer found by its first letter in the sales grid's list. After each
// save every row of the three table files is read back with plain SQLite:
// exactly the rows saved changed, and the grid's current row is the row
// saved. The test bodies are the browse programs' (large_grid_tables.h);
// here are Ragamu's files, windows and rows.
#include <gtest/gtest.h>

#include "browse/common/testing/large_grid_tables.h"
#include "ragamu_fixture.h"

namespace ragamutest {
namespace {

using Tables = browsetest::LargeGridTables<RagamuTest, ragamu::TMenuUtama, ragamu::TDataModule2>;

// 5,000 rows in each file, every code even so that odd ones fall between
// them: customers 0000 to 9998, items B0000 to B9998, sale rows J0000 to
// J9998, each of one item to one customer.
const Tables::Program kRagamu{
    {
        {"lgn.db",
         "INSERT INTO lgn SELECT printf('%04d', 2 * i), printf('Pelanggan %04d', 2 * i), "
         "printf('Jl. Pasar %d', i) FROM n"},
        {"barang.db",
         "INSERT INTO barang SELECT printf('B%04d', 2 * i), "
         "printf('Barang %04d', 2 * i), 10 + i % 90 FROM n"},
        {"jual1.db",
         "INSERT INTO jual1 SELECT printf('J%04d', 2 * i), "
         "date('2012-01-01', printf('+%d days', i % 366)), printf('%04d', 2 * (i % 7)), "
         "printf('B%04d', 2 * (i % 11)), 1 + i % 30 FROM n"},
    },
    ragamu::createForms,
    &ragamu::MenuUtama,
    &ragamu::DataModule2,
};

const Tables::Grid kItems{"Items", &ragamu::TMenuUtama::Barang1, &ragamu::TDataModule2::Tablebrg,
                          "barang.db", "KdBrg"};
const Tables::Grid kCustomers{"Customers", &ragamu::TMenuUtama::Pelanggan1,
                              &ragamu::TDataModule2::Tablelgn, "lgn.db", "KdLgn"};
const Tables::Grid kSales{"Sales", &ragamu::TMenuUtama::Penjualan1,
                          &ragamu::TDataModule2::Tablejual, "jual1.db", "NoJual, Kdbrg"};

class LargeTables : public Tables {
  protected:
    LargeTables() : Tables(kRagamu) {}
};

// ------------------------------------------------------- items, customers

const Tables::Master kMasters[] = {
    {&kItems,
     {"B5001", "Sabun Cair", "12.5"},
     {"C0001", "Teh Celup", "4"},
     "B%1",
     "'B7001', 'Dari Program Lain', 1",
     "B5003"},
    {&kCustomers,
     {"5001", "Toko Baru", "Jl. Baru 1"},
     {"A001", "Toko Akhir", "Jl. Akhir 9"},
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

// ------------------------------------------------------------ sale rows

// Columns of the sales grid.
enum { kNoJual, kTanggal, kNamapelanggan, kNamabrg, kHarga, kJumlah };

const Tables::Transactions kSaleRows{&kSales, kNoJual, kNamapelanggan, kNamabrg, kJumlah};

const browsetest::NewTransactions kNewSales{
    // Barang 0004 costs 12: 240 less 15 % from 20 pieces.
    .first = {{"J5001", "15/03/2012", "Pelanggan 0002", "Barang 0004", "20"},
              "J5001|2012-03-15|0002|B0004|20",
              {"J5001", "15/03/2012", "Pelanggan 0002", "Barang 0004", "12", "20", "240", "36",
               "204"}},
    .editedQuantity = "19",
    .editedStored = "J5001|2012-03-15|0002|B0004|19",
    .editedShown = {"J5001", "15/03/2012", "Pelanggan 0002", "Barang 0004", "12", "19", "228", "0",
                    "228"},
    .before = "J5000",
    .after = "J5002",
    .second = {{"K0001", "16/03/2012", "Pelanggan 0004", "Barang 0002", "3"},
               "K0001|2012-03-16|0004|B0002|3",
               {"K0001", "16/03/2012", "Pelanggan 0004", "Barang 0002", "11", "3", "33", "0",
                "33"}},
    .otherRow = "'J2501', '2012-03-17', '0006', 'B0006', 1",
    .third = {{"J2503", "18/03/2012", "Pelanggan 0006", "Barang 0006", "2"},
              "J2503|2012-03-18|0006|B0006|2",
              {"J2503", "18/03/2012", "Pelanggan 0006", "Barang 0006"}},
};

class SalesGrid : public LargeTables {};

TEST_F(SalesGrid, NewRowsAreStoredOnceAndStayCurrent) {
    newTransactionsAreStoredOnceAndStayCurrent(kSaleRows, kNewSales);
}

TEST_F(SalesGrid, StoredRowsEditedInTheGridAreStoredInPlace) {
    storedTransactionsEditedInTheGridAreStoredInPlace(kSaleRows);
}

// A customer added in the customers' window is found by its first letter in
// the sales grid's customer list and stored in a sale row.
TEST_F(LargeTables, ANewCustomerIsFoundInTheSalesGridsList) {
    aNewPartyIsFoundInTheTransactionGridsList(kCustomers, {"5003", "Zainab", "Jl. Baru 3"},
                                              kSaleRows);
}

}  // namespace
}  // namespace ragamutest
