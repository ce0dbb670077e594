// Demo rows of the shared directory: purchases and sales with lines for the
// MDI programs, rows around the quantity discount thresholds for the browse
// programs, students with scores, sales for the sale-number report, and
// loans whose books were kept 2 to 6 days with daily fines.
#include "demo.h"

namespace dbtool {

QList<DemoTable> commonDemoRows(const QDate& today) {
    auto daysAgo = [&today](int days) { return today.addDays(-days); };
    return {
        // Pasokra. Supplier codes are 4 characters, so that the purchase
        // headers (KdSpl 4 wide) find them.
        {"beli5.db", {{"00001", daysAgo(3), "S001"}, {"00002", daysAgo(1), "S002"}}},
        {"dbeli5.db",
         {
             {"00001", "B0001", 10.0},
             {"00001", "B0002", 25.0},
             {"00002", "B0003", 12.0},
             {"00002", "B0004", 40.0},
         }},
        {"suplier5.db",
         {
             {"S001", "PT Sumber Pangan", "Jl. Asia Afrika 8"},
             {"S002", "CV Segar Abadi", "Jl. Kopo 88"},
             {"S003", "UD Tani Mulya", "Jl. Cibaduyut 21"},
         }},
        {"brgbeli5.db",
         {
             {"B0001", "Beras Pandan 5 kg", 65000.0},
             {"B0002", "Gula Pasir 1 kg", 14500.0},
             {"B0003", "Minyak Goreng 2 L", 32000.0},
             {"B0004", "Teh Celup 25 sachet", 7500.0},
         }},
        // Niagora: three sales over two dates for the date-range report.
        {"barang6.DB",
         {
             {"BRG0001", "Sabun Mandi", 4500.0},
             {"BRG0002", "Pasta Gigi", 12000.0},
             {"BRG0003", "Sampo Sachet", 1000.0},
             {"BRG0004", "Kopi Bubuk", 15500.0},
         }},
        {"pelanggan6.db",
         {
             {"P01", "Andi", "Jl. Braga 10"},
             {"P02", "Dewi", "Jl. Riau 22"},
             {"P03", "Hendra", "Jl. Setiabudi 5"},
         }},
        {"jual6.db",
         {
             {"F0001", daysAgo(2), "Y", "P01"},
             {"F0002", daysAgo(2), "T", "P02"},
             {"F0003", today, "Y", "P03"},
         }},
        {"djual6.db",
         {
             {"F0001", "BRG0001", 3.0},
             {"F0001", "BRG0002", 1.0},
             {"F0002", "BRG0003", 12.0},
             {"F0003", "BRG0004", 2.0},
             {"F0003", "BRG0001", 1.0},
         }},
        // Ragamu: quantities below, at and above the discount threshold 20.
        {"lgn.db",
         {
             {"L001", "Rina Marlina", "Jl. Cihampelas 3"},
             {"L002", "Agus Salim", "Jl. Sukajadi 17"},
             {"L003", "Toko Berkah", "Jl. Kebon Jati 9"},
         }},
        {"barang.db",
         {
             {"K0001", "Kertas HVS A4 70 gram", 45000.0},
             {"K0002", "Pulpen Hitam", 2500.0},
             {"K0003", "Map Plastik", 3000.0},
             {"K0004", "Penggaris 30 cm", 5000.0},
         }},
        {"jual1.db",
         {
             {"J0001", daysAgo(2), "L001", "K0001", 2.0},
             {"J0001", daysAgo(2), "L001", "K0002", 24.0},
             {"J0002", daysAgo(1), "L002", "K0003", 20.0},
             {"J0002", daysAgo(1), "L002", "K0004", 19.0},
             {"J0003", today, "L003", "K0002", 5.0},
         }},
        // Kulakra: quantities below, at and above the discount threshold 10.
        {"brgbeli.db",
         {
             {"M0001", "Tepung Terigu 1 kg", 11000.0},
             {"M0002", "Telur Ayam 1 kg", 27000.0},
             {"M0003", "Mentega 200 g", 9500.0},
         }},
        {"suplier.db",
         {
             {"S001", "PT Sumber Pangan", "Jl. Asia Afrika 8"},
             {"S002", "CV Segar Abadi", "Jl. Kopo 88"},
         }},
        {"beli.db",
         {
             {"B0001", daysAgo(3), "S001", "M0001", 10.0},
             {"B0001", daysAgo(3), "S001", "M0002", 9.0},
             {"B0002", daysAgo(1), "S002", "M0003", 12.0},
         }},
        // Cetarin and Urutama: student numbers and names in different orders.
        {"Siswa.db",
         {
             {"2024010001", "Budi Santoso", "Jl. Merdeka 12, Bandung", 78.0},
             {"2024010002", "Ani Lestari", "Jl. Dago 45, Bandung", 85.5},
             {"2024010003", "Citra Dewi", "Jl. Riau 22, Bandung", 91.0},
             {"2024010004", "Dodi Pratama", "Jl. Braga 10, Bandung", 64.0},
             {"2024010005", "Eka Putri", "Jl. Cihampelas 3, Bandung", 72.5},
         }},
        // Lembarin: sales 00001 to 00003.
        {"juallat.db",
         {
             {"00001", daysAgo(3), "Andi"},
             {"00002", daysAgo(2), "Dewi"},
             {"00003", daysAgo(1), "Hendra"},
         }},
        {"subjuallat.db",
         {
             {"00001", "Buku Tulis", 3500.0, 10.0},
             {"00001", "Pensil 2B", 2000.0, 5.0},
             {"00002", "Penghapus", 1500.0, 4.0},
             {"00003", "Spidol", 8000.0, 2.0},
             {"00003", "Buku Tulis", 3500.0, 3.0},
         }},
        // Rekapolo: the first three days are free.
        {"pjmbk.db",
         {
             {"00001", daysAgo(10), "Rina Marlina"},
             {"00002", daysAgo(7), "Agus Salim"},
             {"00003", daysAgo(4), "Dewi Sartika"},
         }},
        {"subpjmbk.db",
         {
             {"00001", "Laskar Pelangi", 2.0, 500.0},
             {"00001", "Bumi Manusia", 5.0, 500.0},
             {"00002", "Ronggeng Dukuh Paruk", 3.0, 1000.0},
             {"00002", "Cantik Itu Luka", 6.0, 1000.0},
             {"00003", "Negeri 5 Menara", 4.0, 500.0},
         }},
    };
}

}  // namespace dbtool
