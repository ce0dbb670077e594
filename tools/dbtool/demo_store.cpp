// Kedaiva's demo rows: a user "admin" with the password "admin", items under
// the first letters A and B, three customers, two suppliers, and one sale and
// one purchase of the current month with two lines each.
#include "demo.h"
#include "password_shift.h"

namespace dbtool {

QList<DemoTable> storeDemoRows(const QDate& today) {
    const QString number = today.toString(QStringLiteral("yyyyMM")) + QStringLiteral("0001");
    return {
        {"Pemakai.db", {{"admin", shiftPassword("admin")}}},
        {"Barang.db",
         {
             {"A0001", "Air Mineral 600 ml", 120.0, 3500.0, 2500.0},
             {"A0002", "Apel Fuji 1 kg", 40.0, 42000.0, 35000.0},
             {"A0003", "Arang Batok 2 kg", 25.0, 18000.0, 14000.0},
             {"B0001", "Beras Pandan 5 kg", 30.0, 72000.0, 65000.0},
             {"B0002", "Biskuit Kelapa", 80.0, 9000.0, 7000.0},
         }},
        {"Customer.db",
         {
             {"C0000001", "Budi Santoso", "Jl. Merdeka 12, Bandung", "022-4201234", 5000000.0},
             {"C0000002", "Siti Rahayu", "Jl. Dago 45, Bandung", "022-2503344", 2500000.0},
             {"C0000003", "Toko Makmur Jaya", "Jl. Pasir Kaliki 7, Bandung", "022-6012345",
              10000000.0},
         }},
        {"Supplier.db",
         {
             {"S01", "PT Sumber Pangan", "Jl. Soekarno-Hatta 300", "022-7561234"},
             {"S02", "CV Segar Abadi", "Jl. Kopo 88, Bandung", "022-5401122"},
         }},
        // Total 35000 + 144000, less 4000 discount, paid in full; Beli holds
        // the cost of the lines (25000 + 130000).
        {"Jual.DB", {{number, today, "C0000001", true, 179000.0, 175000.0, 4000.0, 155000.0}}},
        {"SubJual.db",
         {
             {number, "A0001", 10.0, 3500.0, 2500.0},
             {number, "B0001", 2.0, 72000.0, 65000.0},
         }},
        {"Beli.db", {{number, today, "S01", "T"}}},
        {"SubBeli.DB",
         {
             {number, "A0002", 20.0, 35000.0},
             {number, "B0002", 24.0, 7000.0},
         }},
    };
}

}  // namespace dbtool
