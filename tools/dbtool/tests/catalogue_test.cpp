// The catalogue's data: the files of each directory, the tables inside them,
// the keys and indexes decided for them, and the references between them.
#include "dbtool/catalogue.h"

#include <gtest/gtest.h>

#include <QSet>

namespace dbtool {
namespace {

// Gathers each table's file name in the order the catalogue lists them, spelled exactly as stored.
QStringList fileNames(DirectoryKind kind) {
    QStringList names;
    for (const TableDefinition& table : catalogue(kind))
        names << table.fileName;
    return names;
}

TEST(Catalogue, ListsEveryFileOfEachDirectoryAsTheProgramsSpellIt) {
    QStringList store = fileNames(DirectoryKind::Store);
    QStringList common = fileNames(DirectoryKind::Common);
    // Sorting both sides makes the check ignore catalogue order while still comparing every name
    // exactly, case included, so "Jual.DB" must not turn up as "Jual.db"; Store lists eight files
    // and Common nineteen.
    store.sort();
    common.sort();
    QStringList expectedStore = {"Barang.db",  "Customer.db", "Supplier.db", "Jual.DB",
                                 "SubJual.db", "Beli.db",     "SubBeli.DB",  "Pemakai.db"};
    QStringList expectedCommon = {"beli5.db",      "dbeli5.db",     "suplier5.db", "brgbeli5.db",
                                  "barang6.DB",    "pelanggan6.db", "jual6.db",    "djual6.db",
                                  "lgn.db",        "barang.db",     "jual1.db",    "brgbeli.db",
                                  "suplier.db",    "beli.db",       "Siswa.db",    "juallat.db",
                                  "subjuallat.db", "pjmbk.db",      "subpjmbk.db"};
    expectedStore.sort();
    expectedCommon.sort();
    EXPECT_EQ(store, expectedStore);
    EXPECT_EQ(common, expectedCommon);
}

// The table name keeps the stem's case and drops only the extension, whatever its case:
// "SubBeli.DB" gives "SubBeli", and "barang6.DB" gives "barang6".
TEST(Catalogue, TableNameIsTheFileStemAsWritten) {
    const struct {
        DirectoryKind kind;
        const char* file;
        const char* table;
    } cases[] = {
        {DirectoryKind::Store, "Barang.db", "Barang"},
        {DirectoryKind::Store, "Jual.DB", "Jual"},
        {DirectoryKind::Store, "SubBeli.DB", "SubBeli"},
        {DirectoryKind::Common, "barang6.DB", "barang6"},
        {DirectoryKind::Common, "barang.db", "barang"},
        {DirectoryKind::Common, "Siswa.db", "Siswa"},
    };
    for (const auto& c : cases) {
        const TableDefinition* table = findTable(c.kind, c.file);
        // The ASSERT ends this test at the first file the catalogue lacks, so the name check below
        // never reads a null table.
        ASSERT_NE(table, nullptr) << c.file;
        EXPECT_EQ(table->tableName(), c.table) << c.file;
    }
}

// "BARANG.DB" matches a different spelling in each kind, "Barang.db" in Store and "barang.db" in
// Common. Siswa.db and Pemakai.db are not found through the kind that lacks them.
TEST(Catalogue, FindsATableIgnoringCaseWithinItsDirectoryOnly) {
    const TableDefinition* store = findTable(DirectoryKind::Store, "BARANG.DB");
    const TableDefinition* common = findTable(DirectoryKind::Common, "BARANG.DB");
    ASSERT_NE(store, nullptr);
    ASSERT_NE(common, nullptr);
    EXPECT_EQ(store->fileName, "Barang.db");
    EXPECT_EQ(common->fileName, "barang.db");
    EXPECT_EQ(findTable(DirectoryKind::Store, "Siswa.db"), nullptr);
    EXPECT_EQ(findTable(DirectoryKind::Common, "Pemakai.db"), nullptr);
}

// One row per catalogued table. noCase is set only for Barang's name index, and line tables such
// as SubJual.db have an empty key with their one index on the link column.
TEST(Catalogue, KeysAndIndexesAreTheDecidedOnes) {
    const struct {
        DirectoryKind kind;
        const char* file;
        QStringList key;
        const char* indexName;  // the one secondary index, or nullptr
        QStringList indexColumns;
        bool noCase;
    } cases[] = {
        {DirectoryKind::Store, "Barang.db", {"KodeBrg"}, "NamaIdx", {"NamaBrg"}, true},
        {DirectoryKind::Store, "Customer.db", {"KodeCust"}, nullptr, {}, false},
        {DirectoryKind::Store, "Supplier.db", {"KodeSup"}, nullptr, {}, false},
        {DirectoryKind::Store, "Jual.DB", {"NoFaktur"}, nullptr, {}, false},
        {DirectoryKind::Store, "SubJual.db", {}, "NoFaktur", {"NoFaktur"}, false},
        {DirectoryKind::Store, "Beli.db", {"NoBeli"}, nullptr, {}, false},
        {DirectoryKind::Store, "SubBeli.DB", {}, "NoBeli", {"NoBeli"}, false},
        {DirectoryKind::Store, "Pemakai.db", {"Pemakai"}, nullptr, {}, false},
        {DirectoryKind::Common, "beli5.db", {"Nobeli"}, nullptr, {}, false},
        {DirectoryKind::Common, "dbeli5.db", {}, "NoBeli", {"NoBeli"}, false},
        {DirectoryKind::Common, "suplier5.db", {"KdSpl"}, nullptr, {}, false},
        {DirectoryKind::Common, "brgbeli5.db", {"Kdbrg"}, nullptr, {}, false},
        {DirectoryKind::Common, "barang6.DB", {"Kodebrg"}, nullptr, {}, false},
        {DirectoryKind::Common, "pelanggan6.db", {"Kodelgn"}, nullptr, {}, false},
        {DirectoryKind::Common, "jual6.db", {"Nofaktur"}, nullptr, {}, false},
        {DirectoryKind::Common, "djual6.db", {}, "Nofaktur", {"Nofaktur"}, false},
        {DirectoryKind::Common, "lgn.db", {"KdLgn"}, nullptr, {}, false},
        {DirectoryKind::Common, "barang.db", {"KdBrg"}, nullptr, {}, false},
        {DirectoryKind::Common, "jual1.db", {"NoJual", "Kdbrg"}, nullptr, {}, false},
        {DirectoryKind::Common, "brgbeli.db", {"KdBrg"}, nullptr, {}, false},
        {DirectoryKind::Common, "suplier.db", {"KdSpl"}, nullptr, {}, false},
        {DirectoryKind::Common, "beli.db", {"NoBeli", "KdBrg"}, nullptr, {}, false},
        {DirectoryKind::Common, "Siswa.db", {"NPM"}, nullptr, {}, false},
        {DirectoryKind::Common, "juallat.db", {"NoJual"}, nullptr, {}, false},
        {DirectoryKind::Common, "subjuallat.db", {}, "NoJual", {"NoJual"}, false},
        {DirectoryKind::Common, "pjmbk.db", {"Nomor"}, nullptr, {}, false},
        {DirectoryKind::Common, "subpjmbk.db", {}, "Nomor", {"Nomor"}, false},
    };
    // Slot 0 counts Store cases and slot 1 Common cases; a table missing here, or listed twice,
    // throws the count off.
    int checked[2] = {0, 0};
    for (const auto& c : cases) {
        const TableDefinition* table = findTable(c.kind, c.file);
        ASSERT_NE(table, nullptr) << c.file;
        EXPECT_EQ(table->primaryKey, c.key) << c.file;
        // A case naming an index demands exactly one; a case without one demands none, so an extra
        // index also fails.
        if (c.indexName) {
            ASSERT_EQ(table->indexes.size(), 1) << c.file;
            EXPECT_EQ(table->indexes[0].name, c.indexName) << c.file;
            EXPECT_EQ(table->indexes[0].columns, c.indexColumns) << c.file;
            EXPECT_EQ(table->indexes[0].noCase, c.noCase) << c.file;
        } else {
            EXPECT_TRUE(table->indexes.isEmpty()) << c.file;
        }
        ++checked[c.kind == DirectoryKind::Store ? 0 : 1];
    }
    // Every catalogued table has its decision in the list above.
    EXPECT_EQ(checked[0], catalogue(DirectoryKind::Store).size());
    EXPECT_EQ(checked[1], catalogue(DirectoryKind::Common).size());
}

TEST(Catalogue, ColumnsFollowTheProgramsFieldsWithTheirWidths) {
    // The layouts that differ between tables stay as the programs declare them.
    const struct {
        DirectoryKind kind;
        const char* file;
        QStringList columns;  // "Name:T5", "Name:N", "Name:D", "Name:F"
    } cases[] = {
        {DirectoryKind::Store,
         "Barang.db",
         {"KodeBrg:T5", "NamaBrg:T20", "Stok:N", "Harga:N", "HargaRata:N"}},
        {DirectoryKind::Store,
         "Jual.DB",
         {"NoFaktur:T10", "TglJual:D", "KodeCust:T30", "Lunas:F", "Bayar:N", "Terima:N", "Diskon:N",
          "Beli:N"}},
        {DirectoryKind::Store,
         "Customer.db",
         {"KodeCust:T8", "NamaCust:T20", "AlamatCust:T30", "TeleponCust:T15", "MaxKredit:N"}},
        {DirectoryKind::Store, "Pemakai.db", {"Pemakai:T15", "Kunci:T10"}},
        {DirectoryKind::Common, "beli5.db", {"Nobeli:T5", "Tanggal:D", "KdSpl:T4"}},
        {DirectoryKind::Common, "suplier5.db", {"KdSpl:T5", "NamaSpl:T25", "Alamat:T20"}},
        {DirectoryKind::Common, "jual6.db", {"Nofaktur:T5", "Tanggal:D", "Lunas:T1", "KodeLgn:T3"}},
        {DirectoryKind::Common, "barang.db", {"KdBrg:T5", "Namabrg:T25", "Harga:N"}},
        {DirectoryKind::Common,
         "jual1.db",
         {"NoJual:T5", "Tanggal:D", "Kdspl:T4", "Kdbrg:T5", "Jumlah:N"}},
        {DirectoryKind::Common, "Siswa.db", {"NPM:T10", "Nama:T30", "Alamat:T40", "Nilai:N"}},
        {DirectoryKind::Common, "pjmbk.db", {"Nomor:T5", "Tanggal:D", "Anggota:T20"}},
        {DirectoryKind::Common, "subpjmbk.db", {"Nomor:T5", "Buku:T30", "Lama:N", "Denda:N"}},
    };
    for (const auto& c : cases) {
        const TableDefinition* table = findTable(c.kind, c.file);
        ASSERT_NE(table, nullptr) << c.file;
        QStringList actual;
        for (const ColumnDefinition& column : table->columns) {
            // The letter comes from the enum's position, so this table assumes ColumnType lists
            // Text first, then the N, D and F types in that order. A text column KodeBrg of width
            // 5 renders as "KodeBrg:T5", and a numeric Stok as "Stok:N", with no width.
            const char* type[] = {"T", "N", "D", "F"};
            actual << column.name + ':' + type[int(column.type)] +
                          (column.type == ColumnType::Text ? QString::number(column.width)
                                                           : QString());
        }
        // The comparison covers order as well as names and types, so a swapped pair of columns
        // fails.
        EXPECT_EQ(actual, c.columns) << c.file;
    }
}

// Structural rules checked for every table of both kinds. A note is present, and a width is given
// for text columns and only for them. Every key and index column exists, and a table with a header
// is a keyless line table linked to a header listed before it.
TEST(Catalogue, EveryNamedColumnExistsAndEveryLineTableLinksToAKeyedHeader) {
    for (DirectoryKind kind : {DirectoryKind::Store, DirectoryKind::Common}) {
        QSet<QString> seen;
        for (const TableDefinition& table : catalogue(kind)) {
            SCOPED_TRACE(table.fileName.toStdString());
            seen.insert(table.fileName);
            EXPECT_FALSE(table.note.isEmpty());
            for (const ColumnDefinition& column : table.columns) {
                // Compares two booleans: a text column needs a positive width, and any other type
                // a width of zero or less.
                EXPECT_EQ(column.type == ColumnType::Text, column.width > 0)
                    << column.name.toStdString();
            }
            for (const QString& name : table.primaryKey)
                EXPECT_GE(table.columnIndex(name), 0);
            for (const IndexDefinition& index : table.indexes) {
                for (const QString& name : index.columns)
                    EXPECT_GE(table.columnIndex(name), 0);
            }
            // A table without a header file is not a line table and must carry a primary key.
            if (table.headerFile.isEmpty()) {
                EXPECT_FALSE(table.primaryKey.isEmpty()) << "only line tables go without a key";
                continue;
            }
            // Headers come first, so loading them first gives lines a header.
            EXPECT_TRUE(seen.contains(table.headerFile));
            const TableDefinition* header = findTable(kind, table.headerFile);
            ASSERT_NE(header, nullptr);
            ASSERT_EQ(header->primaryKey.size(), 1);
            // The header's key and the link column may differ in case: beli5's key is "Nobeli"
            // while dbeli5 links on "NoBeli", and this comparison accepts the pair.
            EXPECT_EQ(header->primaryKey[0].compare(table.linkColumn, Qt::CaseInsensitive), 0);
            EXPECT_TRUE(table.primaryKey.isEmpty());
            ASSERT_FALSE(table.indexes.isEmpty());
            // value(0) yields an empty string for an index with no columns, so such an index fails
            // here instead of reading out of range. The link column must lead the first index
            // exactly, case included.
            EXPECT_EQ(table.indexes[0].columns.value(0), table.linkColumn);
        }
    }
}

// Parsing is exact and lower-case: "Store" and the empty string both give no kind.
TEST(Catalogue, DirectoryKindNames) {
    EXPECT_EQ(directoryKindFromName("store"), DirectoryKind::Store);
    EXPECT_EQ(directoryKindFromName("common"), DirectoryKind::Common);
    EXPECT_EQ(directoryKindFromName("Store"), std::nullopt);
    EXPECT_EQ(directoryKindFromName(""), std::nullopt);
    EXPECT_EQ(directoryKindName(DirectoryKind::Common), "common");
}

}  // namespace
}  // namespace dbtool
