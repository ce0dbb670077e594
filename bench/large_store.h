// The stores the benchmarks run on: the demo store a newcomer gets, and a
// large store of years of a busy shop (1,000,000 items unless another number
// is asked for, 2,000 customers, 200,000 sales with 400,000 sale lines, 50
// suppliers, 1,000 purchases with 2,000 lines, the demo user admin/admin).
// A large store is generated once per number of items into the temporary
// folder (a few seconds for a million items) and kept there between runs; a
// marker file says it is complete. It is never part of the repository.
#pragma once

#include <QString>

namespace bench {

// The figures of the large store; kLargeItems is the number of items unless
// another is asked for.
constexpr int kLargeItems = 1000000;
// The most items a store can have: 10,000 codes under each of the first
// characters that codes can begin with.
constexpr int kMaxLargeItems = 7000000;
constexpr int kLargeCustomers = 2000;
constexpr int kLargeSales = 200000;
constexpr int kLargeSaleLines = 2 * kLargeSales;
constexpr int kLargeSuppliers = 50;
constexpr int kLargePurchases = 1000;

// The directory of the large store of that many items (1..kMaxLargeItems),
// generated when it is missing or incomplete; its name tells the number. Its
// items:
// - codes of a first character and four digits (Kedaiva's scheme), 10,000
//   under each first character in turn: the digits, A-Z, a-z, then letters
//   of Latin-1 and of the Latin, Greek and Cyrillic blocks above it, in code
//   point order (so "kodebrg like 'A%'" selects A0000 to A9999 in a store of
//   at least 370,000 items);
// - names "Barang <n>" with n a permutation of 0..items-1;
// - stock position % 1000 (so "Stok < 10" keeps 1 percent), prices from
//   1000.
// Rows are stored in an order unrelated to the code, as years of entry leave
// them. Sales: 8,000 a month over the 25 months up to the current one,
// numbered "yyyymm0001" on, each with two lines of items spread over the
// whole store; each customer has 100. Fails with std::runtime_error.
QString largeStoreDirectory(int items = kLargeItems);

// The number of items the programs' benchmarks run their large store with:
// the environment variable KEDAIVA_BENCH_ITEMS when it is set, else
// kLargeItems. Fails with std::runtime_error when the variable holds no
// number in 1..kMaxLargeItems.
int benchStoreItems();

// Writes the large store of that many items into the directory (created
// when missing, with every table file of the store; the files must not
// exist yet). Fails with std::runtime_error or db::EDatabaseError.
void writeLargeStore(const QString& directory, int items = kLargeItems);

// A directory with the demo rows of the store, made once per process.
QString demoStoreDirectory();

// The code of the item at a position (0..items-1) of the code order.
QString largeItemCode(int position);
// The number of the sale at a position (0..kLargeSales-1) of the number
// order.
QString largeSaleNumber(int position);

}  // namespace bench
