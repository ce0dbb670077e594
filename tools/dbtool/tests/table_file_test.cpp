// Table files as created from the catalogue: the layout SQLite reports for
// them, the checks that keep widths and types, and the test directory helper
// that creates files and adds rows.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <functional>

#include "db/errors.h"
#include "dbtool/catalogue.h"
#include "dbtool/schema.h"
#include "dbtool/table_file.h"
#include "dbtool/test_directory.h"
#include "file_query.h"

namespace dbtool {
namespace {

using testing::execute;
using testing::queryRows;

QString quoted(const QString& name) {
    return '"' + name + '"';
}

class TableFileTest : public ::testing::Test {
  protected:
    TestDirectory dir;
};

// Each kind is built in its own fresh directory by createAll, then every catalogued file is read
// back through plain SQLite. The checks cover one table named after the stem, each column's name,
// declared type, NOT NULL flag and key position, the declared indexes with their columns and
// collation, and the journal mode.
TEST_F(TableFileTest, EveryCatalogueFileHasTheCatalogueLayout) {
    for (DirectoryKind kind : {DirectoryKind::Store, DirectoryKind::Common}) {
        TestDirectory fresh;
        fresh.createAll(kind);
        for (const TableDefinition& table : catalogue(kind)) {
            SCOPED_TRACE(table.fileName.toStdString());
            const QString path = fresh.filePath(table.fileName);
            ASSERT_TRUE(QFileInfo::exists(path));
            // One table, named after the stem.
            auto tables = queryRows(path, "SELECT name FROM sqlite_master WHERE type='table'");
            ASSERT_EQ(tables.size(), 1);
            EXPECT_EQ(tables[0][0].toString(), table.tableName());

            auto info = queryRows(path, "PRAGMA table_info(" + quoted(table.tableName()) + ")");
            ASSERT_EQ(info.size(), table.columns.size());
            // key starts as one empty string per key column and is filled by position, so a
            // compound key must come back in the catalogue's key order, not the table's column
            // order.
            QStringList key(table.primaryKey.size());
            for (qsizetype i = 0; i < info.size(); ++i) {
                const ColumnDefinition& column = table.columns[i];
                EXPECT_EQ(info[i][1].toString(), column.name);
                EXPECT_EQ(info[i][2].toString(), declaredType(column));
                // Text is never NULL; empty numbers, dates and flags are.
                EXPECT_EQ(info[i][3].toInt(), column.type == ColumnType::Text ? 1 : 0);
                // table_info's sixth column is 0 for a non-key column and otherwise the column's
                // 1-based place in the primary key. For a key (A, B), B reads 2 and lands in
                // key[1].
                const int keyPosition = info[i][5].toInt();
                if (keyPosition > 0)
                    key[keyPosition - 1] = column.name;
            }
            EXPECT_EQ(key, table.primaryKey);

            // SQLite's automatic indexes for PRIMARY KEY or UNIQUE constraints have NULL sql, so
            // only the indexes the file declares are counted.
            auto indexes = queryRows(path,
                                     "SELECT name FROM sqlite_master WHERE type='index' AND "
                                     "sql IS NOT NULL ORDER BY name");
            ASSERT_EQ(indexes.size(), table.indexes.size());
            for (const IndexDefinition& index : table.indexes) {
                auto columns = queryRows(path, "PRAGMA index_xinfo(" + quoted(index.name) + ")");
                QStringList names;
                for (const QVariantList& c : columns) {
                    // index_xinfo also lists auxiliary columns, such as the rowid that ends every
                    // index, with key flag 0; skipping them leaves only the declared columns.
                    if (c[5].toInt() == 0)
                        continue;
                    names << c[2].toString();
                    // The fifth column is the collating sequence, so an index marked noCase must
                    // use NOCASE and every other index BINARY.
                    EXPECT_EQ(c[4].toString(), index.noCase ? "NOCASE" : "BINARY")
                        << index.name.toStdString();
                }
                EXPECT_EQ(names, index.columns);
            }
            // delete is SQLite's default rollback journal, which removes its journal file when
            // each transaction ends.
            EXPECT_EQ(queryRows(path, "PRAGMA journal_mode")[0][0].toString(), "delete");
        }
    }
}

TEST_F(TableFileTest, DeclaredTypesReadAsAnySqliteClientShowsThem) {
    const struct {
        DirectoryKind kind;
        const char* file;
        const char* column;
        const char* type;
    } cases[] = {
        {DirectoryKind::Store, "Barang.db", "KodeBrg", "VARCHAR(5)"},
        {DirectoryKind::Store, "Barang.db", "Stok", "FLOAT"},
        {DirectoryKind::Store, "Jual.DB", "TglJual", "DATE"},
        {DirectoryKind::Store, "Jual.DB", "Lunas", "BOOLEAN"},
        {DirectoryKind::Store, "Jual.DB", "KodeCust", "VARCHAR(30)"},
        {DirectoryKind::Common, "beli5.db", "KdSpl", "VARCHAR(4)"},
        {DirectoryKind::Common, "suplier5.db", "KdSpl", "VARCHAR(5)"},
        {DirectoryKind::Common, "Siswa.db", "Nilai", "FLOAT"},
    };
    for (const auto& c : cases) {
        TestDirectory fresh;
        const QString path = fresh.create(c.kind, c.file);
        auto rows =
            queryRows(path, QString("SELECT type FROM pragma_table_info('%1') WHERE name='%2'")
                                .arg(QFileInfo(path).completeBaseName(), c.column));
        ASSERT_EQ(rows.size(), 1) << c.file << " " << c.column;
        EXPECT_EQ(rows[0][0].toString(), c.type) << c.file << " " << c.column;
    }
}

// Each check names its column in SQLite's message, whichever client writes.
TEST_F(TableFileTest, ChecksRefuseValuesTheProgramsCannotRead) {
    // Both files serve every case. execute opens its own connection per call and returns SQLite's
    // message, or an empty string on success, so the expected text covers both outcomes.
    const QString barang = dir.create(DirectoryKind::Store, "Barang.db");
    const QString jual = dir.create(DirectoryKind::Store, "Jual.DB");
    // The date cases show that only YYYY-MM-DD text with zero padding, a year from 0001 and a day
    // the month really has gets through; the flag cases allow only the numbers 0 and 1. An insert
    // naming only KodeBrg reaches the width or key check even though NamaBrg refuses NULL, so an
    // omitted text column takes a non-NULL default.
    const struct {
        const char* name;
        QString file;
        const char* statement;
        const char* message;
    } cases[] = {
        {"text longer than its width", barang, "INSERT INTO Barang (KodeBrg) VALUES ('A00001')",
         "CHECK constraint failed: KodeBrg"},
        {"blob in a text column", barang,
         "INSERT INTO Barang (KodeBrg, NamaBrg) VALUES ('A0001', x'41')",
         "CHECK constraint failed: NamaBrg"},
        {"NULL text", barang, "INSERT INTO Barang (KodeBrg, NamaBrg) VALUES ('A0001', NULL)",
         "NOT NULL constraint failed: Barang.NamaBrg"},
        {"non-number in a number column", barang,
         "INSERT INTO Barang (KodeBrg, Stok) VALUES ('A0001', 'banyak')",
         "CHECK constraint failed: Stok"},
        {"day the month lacks", jual,
         "INSERT INTO Jual (NoFaktur, TglJual) VALUES ('1', '2023-02-29')",
         "CHECK constraint failed: TglJual"},
        {"month 13", jual, "INSERT INTO Jual (NoFaktur, TglJual) VALUES ('1', '2024-13-01')",
         "CHECK constraint failed: TglJual"},
        {"date without leading zeros", jual,
         "INSERT INTO Jual (NoFaktur, TglJual) VALUES ('1', '2024-1-05')",
         "CHECK constraint failed: TglJual"},
        {"short date format", jual,
         "INSERT INTO Jual (NoFaktur, TglJual) VALUES ('1', '05/01/2024')",
         "CHECK constraint failed: TglJual"},
        {"year 0", jual, "INSERT INTO Jual (NoFaktur, TglJual) VALUES ('1', '0000-01-01')",
         "CHECK constraint failed: TglJual"},
        {"date as a number", jual, "INSERT INTO Jual (NoFaktur, TglJual) VALUES ('1', 20240105)",
         "CHECK constraint failed: TglJual"},
        {"flag of 2", jual, "INSERT INTO Jual (NoFaktur, Lunas) VALUES ('1', 2)",
         "CHECK constraint failed: Lunas"},
        {"flag as a word", jual, "INSERT INTO Jual (NoFaktur, Lunas) VALUES ('1', 'True')",
         "CHECK constraint failed: Lunas"},
        {"duplicate key", barang,
         "INSERT INTO Barang (KodeBrg) VALUES ('K0001'); INSERT INTO Barang (KodeBrg) VALUES "
         "('K0001')",
         "UNIQUE constraint failed: Barang.KodeBrg"},
    };
    // sqlite3_exec autocommits each statement, so the first K0001 row of the duplicate-key case
    // stays in Barang; it does not clash with the B0001 insert below.
    for (const auto& c : cases) {
        EXPECT_EQ(execute(c.file, c.statement), c.message) << c.name;
    }
    // What the checks let through: the widest text, a leap day, empty values.
    EXPECT_EQ(execute(jual,
                      "INSERT INTO Jual VALUES ('2024020001', '2024-02-29', '', 1, 1.5, NULL, "
                      "NULL, NULL)"),
              "");
    // NamaBrg at exactly twenty characters is accepted, so the width limit is inclusive.
    EXPECT_EQ(execute(barang,
                      "INSERT INTO Barang (KodeBrg, NamaBrg, Stok) VALUES ('B0001', "
                      "'12345678901234567890', 7)"),
              "");
    // Stok was given the integer 7, but a FLOAT column has REAL affinity in SQLite, so it is
    // stored as 7.0 and typeof reports real.
    auto stored =
        queryRows(barang, "SELECT typeof(Stok), NamaBrg FROM Barang WHERE KodeBrg='B0001'");
    EXPECT_EQ(stored[0][0].toString(), "real");
}

// A table outside the catalogue. create keeps the file name's case (Coba.DB), while insert finds
// the file by its lower-case name.
TEST_F(TableFileTest, HelperStoresValuesInTheFormsTheChecksAccept) {
    TableDefinition table{
        .fileName = "Coba.DB",
        .columns = {textColumn("Kode", 4), textColumn("Nama", 10), numberColumn("Jumlah"),
                    dateColumn("Tanggal"), flagColumn("Lunas")},
        .primaryKey = {"Kode"},
    };
    const QString path = dir.create(table);
    EXPECT_EQ(QFileInfo(path).fileName(), "Coba.DB");
    dir.insert("coba.db", {
                              {"K1", "Satu", 3, QDate(2024, 2, 29), true},
                              {"K2", QVariant(), QVariant(), QVariant(), false},
                          });
    // The helper stores the QDate as ISO text, true and false as 1 and 0, and 3 as real 3.0. A
    // null text value becomes an empty string, while a null number or date stays NULL. queryRows
    // maps INTEGER to qint64, hence qint64(1).
    auto rows = queryRows(path,
                          "SELECT Kode, Nama, Jumlah, typeof(Jumlah), Tanggal, Lunas FROM Coba "
                          "ORDER BY Kode");
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0], (QVariantList{"K1", "Satu", 3.0, "real", "2024-02-29", qint64(1)}));
    EXPECT_EQ(rows[1], (QVariantList{"K2", "", QVariant(), "null", QVariant(), qint64(0)}));
}

// Each insert pairs a valid first row with a bad second one. A row count of zero afterwards shows
// the first row was undone too, which also gives every case an empty table to start from. Each
// message is prefixed with the file name.
TEST_F(TableFileTest, HelperInsertIsAllOrNothingAndReportsSqlitesMessage) {
    dir.create(DirectoryKind::Store, "Pemakai.db");
    const struct {
        const char* name;
        QVariantList second;
        const char* message;
    } cases[] = {
        {"duplicate key", {"admin", "x"}, "Pemakai.db: UNIQUE constraint failed: Pemakai.Pemakai"},
        {"too wide", {"tamu", "12345678901"}, "Pemakai.db: CHECK constraint failed: Kunci"},
        {"too few values", {"tamu"}, "Pemakai.db: 1 values given for 2 columns"},
    };
    // ADD_FAILURE, unlike FAIL, does not leave the test, so the row count is still checked and
    // later cases still run.
    for (const auto& c : cases) {
        try {
            // The first row's "admin" is what the duplicate-key case repeats; "firns" fits Kunci,
            // while the eleven-character value of the too-wide case does not.
            dir.insert("Pemakai.db", {{"admin", "firns"}, c.second});
            ADD_FAILURE() << c.name << ": no error";
        } catch (const db::EDatabaseError& error) {
            EXPECT_EQ(error.Message(), c.message) << c.name;
        }
        EXPECT_EQ(testing::rowCount(dir.filePath("Pemakai.db"), "Pemakai"), 0) << c.name;
    }
}

TEST_F(TableFileTest, HelperRefusesUnknownAndExistingFiles) {
    const struct {
        const char* name;
        // The messages are built before any action runs; the lambdas capture this so they act on
        // the fixture's dir.
        std::function<void()> action;
        QString message;
    } cases[] = {
        {"not catalogued", [this] { dir.create(DirectoryKind::Common, "Pemakai.db"); },
         "The common catalogue has no table file Pemakai.db"},
        {"exists in another case",
         [this] {
             // Beli.db is made through the Store catalogue first. Asking the Common catalogue for
             // beli.db is then refused because that name matches the existing file when case is
             // ignored, and the message names the file that is there.
             dir.create(DirectoryKind::Store, "Beli.db");
             dir.create(DirectoryKind::Common, "beli.db");
         },
         "Table file " + dir.filePath("Beli.db") + " already exists"},
        {"insert into a missing file", [this] { dir.insert("Siswa.db", {}); },
         "Table file Siswa.db not found in " + dir.path()},
        {"missing directory",
         [this] {
             // Unlike initDirectory, createTableFile does not make a missing directory; it throws
             // instead.
             createTableFile(dir.filePath("missing"),
                             *findTable(DirectoryKind::Common, "Siswa.db"));
         },
         "Database directory " + dir.filePath("missing") + " does not exist"},
    };
    for (const auto& c : cases) {
        try {
            c.action();
            ADD_FAILURE() << c.name << ": no error";
        } catch (const db::EDatabaseError& error) {
            EXPECT_EQ(error.Message(), c.message) << c.name;
        }
    }
    // The refused creation left nothing behind, not even a temporary file.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"Beli.db"});
}

}  // namespace
}  // namespace dbtool
