// Kedaiva's tables: items, customers, suppliers, sales and purchases as
// headers with lines, and the users with their shifted passwords.
#include "catalogue_tables.h"

namespace dbtool {

// Eight tables; each header (Jual.DB, Beli.db) is listed before its lines (SubJual.db,
// SubBeli.DB), as loadDemoRows requires. The line tables have no primary key, so their demo rows
// go in only when their header row was added in the same run. Their headerFile must spell the
// header's fileName exactly, because added header keys are looked up by that string in a
// case-sensitive hash. Each line index is named after its link column. Barang.db holds the only
// index with noCase set.
QList<TableDefinition> storeTables() {
    return {
        {
            .fileName = "Barang.db",
            .columns = {textColumn("KodeBrg", 5), textColumn("NamaBrg", 20), numberColumn("Stok"),
                        numberColumn("Harga"), numberColumn("HargaRata")},
            .primaryKey = {"KodeBrg"},
            .indexes = {{"NamaIdx", {"NamaBrg"}, true}},
            .note = "Items, keyed by the item code. \"NamaIdx\" orders by the item name "
                    "without regard to case.",
        },
        {
            .fileName = "Customer.db",
            .columns = {textColumn("KodeCust", 8), textColumn("NamaCust", 20),
                        textColumn("AlamatCust", 30), textColumn("TeleponCust", 15),
                        numberColumn("MaxKredit")},
            .primaryKey = {"KodeCust"},
            .note = "Customers, keyed by the customer code, the field the sale headers "
                    "look them up by.",
        },
        {
            .fileName = "Supplier.db",
            .columns = {textColumn("KodeSup", 3), textColumn("NamaSup", 20),
                        textColumn("AlamatSup", 30), textColumn("TeleponSup", 15)},
            .primaryKey = {"KodeSup"},
            .note = "Suppliers, keyed by the supplier code, the field the purchase headers "
                    "look them up by.",
        },
        {
            .fileName = "Jual.DB",
            .columns = {textColumn("NoFaktur", 10), dateColumn("TglJual"),
                        textColumn("KodeCust", 30), flagColumn("Lunas"), numberColumn("Bayar"),
                        numberColumn("Terima"), numberColumn("Diskon"), numberColumn("Beli")},
            .primaryKey = {"NoFaktur"},
            .note = "Sale headers, keyed by the monthly sale number. KodeCust is 30 wide "
                    "here against 8 in Customer.db, as the program declares it.",
        },
        {
            .fileName = "SubJual.db",
            .columns = {textColumn("NoFaktur", 10), textColumn("KodeBrg", 5),
                        numberColumn("Jumlah"), numberColumn("HargaJual"),
                        numberColumn("HargaPokok")},
            .indexes = {{"NoFaktur", {"NoFaktur"}, false}},
            .headerFile = "Jual.DB",
            .linkColumn = "NoFaktur",
            .note = "Sale lines, without a primary key: a sale may hold two lines of one "
                    "item, and each lowers the stock. Index \"NoFaktur\" links the lines "
                    "to their header.",
        },
        {
            .fileName = "Beli.db",
            .columns = {textColumn("NoBeli", 10), dateColumn("TglBeli"), textColumn("KodeSup", 3),
                        textColumn("Jenis", 1)},
            .primaryKey = {"NoBeli"},
            .note = "Purchase headers, keyed by the monthly purchase number.",
        },
        {
            .fileName = "SubBeli.DB",
            .columns = {textColumn("NoBeli", 10), textColumn("KodeBrg", 5), numberColumn("Jumlah"),
                        numberColumn("HargaBeli")},
            .indexes = {{"NoBeli", {"NoBeli"}, false}},
            .headerFile = "Beli.db",
            .linkColumn = "NoBeli",
            .note = "Purchase lines, without a primary key: a purchase may hold two lines "
                    "of one item, and each raises the stock. Index \"NoBeli\" links the "
                    "lines to their header.",
        },
        {
            .fileName = "Pemakai.db",
            .columns = {textColumn("Pemakai", 15), textColumn("Kunci", 10)},
            .primaryKey = {"Pemakai"},
            .note = "Users, keyed by the user name; Kunci holds the password under the "
                    "password shift.",
        },
    };
}

}  // namespace dbtool
