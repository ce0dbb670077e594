// The tables of the eight programs that share one directory: Pasokra and
// Niagora (purchases and sales with lines), Ragamu and Kulakra (one row per
// sold or purchased item) and the four report programs (students, sales
// with lines, book loans with their books).
#include "catalogue_tables.h"

namespace dbtool {

namespace {

// A master table keyed by its code, or a header table keyed by its document
// number: the first column either way.
TableDefinition keyed(const QString& fileName, QList<ColumnDefinition> columns,
                      const QString& note) {
    // The columns must not be empty, since the key is the first column alone; for example beli5.db
    // is keyed on "Nobeli". The name is copied before the list is moved into the result.
    QString code = columns.first().name;
    // The members not named here (indexes, headerFile, linkColumn) stay empty, so loadDemoRows
    // never treats a keyed table as a line table.
    return {
        .fileName = fileName, .columns = std::move(columns), .primaryKey = {code}, .note = note};
}

// A line table without a key, with an index named after its link field.
TableDefinition lines(const QString& fileName, QList<ColumnDefinition> columns,
                      const QString& headerFile, const QString& note) {
    // The first column is also the link to the header, copied before the move. For example
    // dbeli5.db gets the index "NoBeli" on NoBeli, with noCase false so codes compare as binary.
    QString link = columns.first().name;
    return {.fileName = fileName,
            .columns = std::move(columns),
            .indexes = {{link, {link}, false}},
            .headerFile = headerFile,
            .linkColumn = link,
            .note = note};
}

// Appended to the note of every table built by lines(), after a table-specific first sentence.
const char* const kLineNote =
    "Without a primary key: a document may hold two lines of one item. The index named "
    "after the link field joins the lines to their header.";

}  // namespace

// Nineteen tables, each header listed before its lines; loadDemoRows relies on this, adding a line
// only when its header row was added earlier in the same run. headerFile and each file name must
// match the demo rows' spelling exactly, because loadDemoRows looks both up in case-sensitive
// hashes. jual1.db and beli.db are spelt out in full because their keys have two columns, which
// keyed() cannot express. They have no headerFile, and because their keys have two columns,
// loadDemoRows records no keys for them.
QList<TableDefinition> commonTables() {
    return {
        // Pasokra.
        keyed("beli5.db", {textColumn("Nobeli", 5), dateColumn("Tanggal"), textColumn("KdSpl", 4)},
              "Purchase headers, keyed by the purchase number. KdSpl is 4 wide here against 5 "
              "in suplier5.db, as the program declares it."),
        lines("dbeli5.db", {textColumn("NoBeli", 5), textColumn("KdBrg", 5), numberColumn("Jml")},
              "beli5.db", QString("Purchase lines. ") + kLineNote),
        keyed("suplier5.db",
              {textColumn("KdSpl", 5), textColumn("NamaSpl", 25), textColumn("Alamat", 20)},
              "Suppliers, keyed by the supplier code."),
        keyed("brgbeli5.db",
              {textColumn("Kdbrg", 5), textColumn("NamaBrg", 20), numberColumn("Harga")},
              "Items, keyed by the item code."),
        // Niagora.
        keyed("barang6.DB",
              {textColumn("Kodebrg", 7), textColumn("Namabrg", 15), numberColumn("Harga")},
              "Items, keyed by the item code."),
        keyed("pelanggan6.db",
              {textColumn("Kodelgn", 3), textColumn("Nama", 10), textColumn("Alamat", 20)},
              "Customers, keyed by the customer code."),
        keyed("jual6.db",
              {textColumn("Nofaktur", 5), dateColumn("Tanggal"), textColumn("Lunas", 1),
               textColumn("KodeLgn", 3)},
              "Sale headers, keyed by the invoice number. Lunas is a one-character text, "
              "not a flag, as the program declares it."),
        lines("djual6.db",
              {textColumn("Nofaktur", 5), textColumn("Kodebrg", 7), numberColumn("Jumlah")},
              "jual6.db", QString("Sale lines. ") + kLineNote),
        // Ragamu.
        keyed("lgn.db",
              {textColumn("KdLgn", 4), textColumn("NamaLgn", 20), textColumn("Alamat", 20)},
              "Customers, keyed by the customer code."),
        keyed("barang.db",
              {textColumn("KdBrg", 5), textColumn("Namabrg", 25), numberColumn("Harga")},
              "Items, keyed by the item code."),
        {
            .fileName = "jual1.db",
            .columns = {textColumn("NoJual", 5), dateColumn("Tanggal"), textColumn("Kdspl", 4),
                        textColumn("Kdbrg", 5), numberColumn("Jumlah")},
            .primaryKey = {"NoJual", "Kdbrg"},
            .note = "Sale rows, one per sold item, keyed by the sale number and the item code, "
                    "so the grid lists them by sale. Kdspl holds a customer code.",
        },
        // Kulakra.
        keyed("brgbeli.db",
              {textColumn("KdBrg", 5), textColumn("NamaBrg", 20), numberColumn("Harga")},
              "Items, keyed by the item code."),
        keyed("suplier.db",
              {textColumn("KdSpl", 4), textColumn("NamaSpl", 20), textColumn("Alamat", 20)},
              "Suppliers, keyed by the supplier code."),
        {
            .fileName = "beli.db",
            .columns = {textColumn("NoBeli", 5), dateColumn("Tanggal"), textColumn("KdSpl", 4),
                        textColumn("KdBrg", 5), numberColumn("Jml")},
            .primaryKey = {"NoBeli", "KdBrg"},
            .note = "Purchase rows, one per purchased item, keyed by the purchase number and "
                    "the item code, so the grid lists them by purchase.",
        },
        // Cetarin and Urutama.
        keyed("Siswa.db",
              {textColumn("NPM", 10), textColumn("Nama", 30), textColumn("Alamat", 40),
               numberColumn("Nilai")},
              "Students, keyed by the student number. Widths chosen: NPM 10 (a ten-digit "
              "student number), Nama 30, Alamat 40; Nilai is a number so that scores can hold "
              "fractions and sort as numbers."),
        // Lembarin (and Rekapolo's hidden sales report).
        keyed("juallat.db",
              {textColumn("NoJual", 5), dateColumn("Tanggal"), textColumn("Pembeli", 10)},
              "Sale headers, keyed by the sale number."),
        lines("subjuallat.db",
              {textColumn("NoJual", 5), textColumn("Barang", 10), numberColumn("Harga"),
               numberColumn("Jumlah")},
              "juallat.db", QString("Sale lines. ") + kLineNote),
        // Rekapolo.
        keyed("pjmbk.db",
              {textColumn("Nomor", 5), dateColumn("Tanggal"), textColumn("Anggota", 20)},
              "Loans, keyed by the loan number. Widths chosen: Nomor 5 like the other document "
              "numbers of the system, Anggota 20 (the width of a text declared without one); "
              "Tanggal is a date."),
        lines("subpjmbk.db",
              {textColumn("Nomor", 5), textColumn("Buku", 30), numberColumn("Lama"),
               numberColumn("Denda")},
              "pjmbk.db",
              QString("Books of a loan. ") + kLineNote +
                  " Widths chosen: Nomor 5 like the loans, Buku 30 for a book title; Lama (days) "
                  "and Denda (fine per day) are numbers."),
    };
}

}  // namespace dbtool
