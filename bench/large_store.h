// The stores the benchmarks run on: the demo store a newcomer gets, and a
// large store of years of a busy shop (1,000,000 items, 2,000 customers,
// 200,000 sales with 400,000 sale lines, 50 suppliers, 1,000 purchases with
// 2,000 lines, the demo user admin/admin). The large store is generated once
// into the temporary folder (a few seconds) and kept there between runs; a
// marker file says it is complete. It is never part of the repository.
#pragma once

#include <QString>

namespace bench {

// The figures of the large store.
constexpr int kLargeItems = 1000000;
constexpr int kLargeCustomers = 2000;
constexpr int kLargeSales = 200000;
constexpr int kLargeSaleLines = 2 * kLargeSales;
constexpr int kLargeSuppliers = 50;
constexpr int kLargePurchases = 1000;

// The directory of the large store, generated when it is missing or
// incomplete. Its items:
// - codes of a first character and four digits (Kedaiva's scheme), 10,000
//   under each of 100 first characters: the digits, A-Z, a-z and 38 letters
//   of Latin-1 (so "kodebrg like 'A%'" selects A0000 to A9999);
// - names "Barang <n>" with n a permutation of 0..999,999;
// - stock i % 1000 (so "Stok < 10" keeps 1 percent), prices from 1000.
// Rows are stored in an order unrelated to the code, as years of entry leave
// them. Sales: 8,000 a month over the 25 months up to the current one,
// numbered "yyyymm0001" on, each with two lines; each customer has 100.
// Fails with std::runtime_error.
QString largeStoreDirectory();

// Writes the large store into the directory (created when missing, with
// every table file of the store; the files must not exist yet). Fails with
// std::runtime_error or db::EDatabaseError.
void writeLargeStore(const QString& directory);

// A directory with the demo rows of the store, made once per process.
QString demoStoreDirectory();

// The code of the item at a position (0..kLargeItems-1) of the code order.
QString largeItemCode(int position);
// The number of the sale at a position (0..kLargeSales-1) of the number
// order.
QString largeSaleNumber(int position);

}  // namespace bench
