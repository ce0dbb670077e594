// Printing a table file: columns with their types, keys and indexes, and the
// rows in key order (or the order they were added).
#include "dbtool/show.h"

#include <gtest/gtest.h>

#include <QDate>

#include "db/errors.h"
#include "dbtool/catalogue.h"
#include "dbtool/test_directory.h"

namespace dbtool {
namespace {

class ShowTest : public ::testing::Test {
  protected:
    TestDirectory dir;
};

// The rows go in out of key order and the file is asked for as BARANG.DB. The output uses the
// stored name and sorts by KodeBrg. It pads each column to the widest of name, type and values
// plus two spaces, and prints numbers in their shortest form (3500, 65000.5). The NULL HargaRata
// is left blank with no trailing spaces.
TEST_F(ShowTest, PrintsColumnsKeysAndRowsInKeyOrder) {
    dir.create(DirectoryKind::Store, "Barang.db");
    dir.insert("Barang.db", {{"B0001", "Beras", 30, 72000, 65000.5},
                             {"A0001", "Air Mineral", 120, 3500, QVariant()}});

    EXPECT_EQ(showTable(dir.path(), "BARANG.DB").toStdString(),
              "Barang.db (table Barang)\n"
              "Primary key: KodeBrg\n"
              "Index NamaIdx: NamaBrg (ignoring case)\n"
              "\n"
              "KodeBrg     NamaBrg      Stok   Harga  HargaRata\n"
              "VARCHAR(5)  VARCHAR(20)  FLOAT  FLOAT  FLOAT\n"
              "----------  -----------  -----  -----  ---------\n"
              "A0001       Air Mineral  120    3500\n"
              "B0001       Beras        30     72000  65000.5\n"
              "2 row(s)\n");
}

// subpjmbk.db has no primary key, so its rows print in the order they were inserted: 00002 before
// 00001.
TEST_F(ShowTest, PrintsAKeylessTableInTheOrderRowsWereAdded) {
    dir.create(DirectoryKind::Common, "subpjmbk.db");
    dir.insert("subpjmbk.db",
               {{"00002", "Bumi Manusia", 5, 500}, {"00001", "Laskar Pelangi", 2, 500}});

    EXPECT_EQ(showTable(dir.path(), "subpjmbk.db").toStdString(),
              "subpjmbk.db (table subpjmbk)\n"
              "Primary key: none\n"
              "Index Nomor: Nomor\n"
              "\n"
              "Nomor       Buku            Lama   Denda\n"
              "VARCHAR(5)  VARCHAR(30)     FLOAT  FLOAT\n"
              "----------  --------------  -----  -----\n"
              "00002       Bumi Manusia    5      500\n"
              "00001       Laskar Pelangi  2      500\n"
              "2 row(s)\n");
}

// The message names both the requested file and the directory searched.
TEST_F(ShowTest, FailsOnAMissingFileNamingIt) {
    try {
        showTable(dir.path(), "Siswa.db");
        FAIL() << "no error";
    } catch (const db::EDatabaseError& error) {
        EXPECT_EQ(error.Message(), "Table file Siswa.db not found in " + dir.path());
    }
}

}  // namespace
}  // namespace dbtool
