// Initialising a database directory: missing files are created, existing
// ones are never touched, and those that differ from the catalogue are
// reported.
#include "dbtool/directory_init.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "db/errors.h"
#include "dbtool/catalogue.h"
#include "dbtool/test_directory.h"
#include "file_query.h"

namespace dbtool {
namespace {

using testing::queryRows;

// Reads a whole file as bytes so a test can compare a file before and after initDirectory byte for
// byte. A failed open is recorded as a test failure naming the path, and readAll on the unopened
// file then gives empty bytes.
QByteArray contents(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

// gtest builds a new fixture for every TEST_F, so each test starts with its own TestDirectory
// object in dir.
class DirectoryInitTest : public ::testing::Test {
  protected:
    TestDirectory dir;
};

// The target sits two levels below a directory that does not yet exist, so initDirectory must make
// every missing parent. The second call on the same target then proves that a repeat run creates
// nothing and reports nothing.
TEST_F(DirectoryInitTest, CreatesTheDirectoryAndEveryFileOnceOnly) {
    for (DirectoryKind kind : {DirectoryKind::Store, DirectoryKind::Common}) {
        const QString target = dir.filePath(directoryKindName(kind) + "/nested/db");
        InitReport first = initDirectory(target, kind);
        QStringList expected;
        // The expected list is the catalogue's file names joined to the target in catalogue order,
        // so created must hold full paths in that same order.
        for (const TableDefinition& table : catalogue(kind)) {
            expected << QDir(target).filePath(table.fileName);
        }
        EXPECT_EQ(first.created, expected);
        EXPECT_TRUE(first.differing.isEmpty());
        // Hidden is included so that any extra file left beside the tables, such as a hidden
        // temporary one, would make the count differ from the catalogue's.
        QStringList onDisk = QDir(target).entryList(QDir::Files | QDir::Hidden);
        EXPECT_EQ(onDisk.size(), expected.size()) << onDisk.join(' ').toStdString();

        InitReport second = initDirectory(target, kind);
        EXPECT_TRUE(second.created.isEmpty());
        EXPECT_TRUE(second.differing.isEmpty());
    }
}

// Barang.db already exists with one row. created must therefore list every other Store file
// (catalogue size minus one), and the old file must keep its exact bytes.
TEST_F(DirectoryInitTest, LeavesAnExistingFileAndItsRowsUntouched) {
    const QString path = dir.create(DirectoryKind::Store, "Barang.db");
    dir.insert("Barang.db", {{"A0001", "Air Mineral", 10.0, 3000.0, 2000.0}});
    const QByteArray before = contents(path);

    InitReport report = initDirectory(dir.path(), DirectoryKind::Store);

    EXPECT_FALSE(report.created.contains(path));
    EXPECT_EQ(report.created.size(), catalogue(DirectoryKind::Store).size() - 1);
    EXPECT_EQ(contents(path), before);
    // The byte comparison runs first, so this separate SQLite read cannot affect what it checks.
    auto rows = queryRows(path, "SELECT KodeBrg, NamaBrg FROM Barang");
    EXPECT_EQ(rows, (QList<QVariantList>{{"A0001", "Air Mineral"}}));
}

// The file exists only as SISWA.DB. initDirectory must treat it as the catalogue's Siswa.db: it
// must neither create a second file beside it nor report the upper-case name as a difference.
TEST_F(DirectoryInitTest, AFileNamedInAnotherCaseCountsAsPresent) {
    TableDefinition upper = *findTable(DirectoryKind::Common, "Siswa.db");
    upper.fileName = "SISWA.DB";
    const QString path = dir.create(upper);

    InitReport report = initDirectory(dir.path(), DirectoryKind::Common);

    EXPECT_FALSE(QFileInfo::exists(dir.filePath("Siswa.db")));
    EXPECT_TRUE(report.differing.isEmpty());
    EXPECT_EQ(report.created.size(), catalogue(DirectoryKind::Common).size() - 1);
    EXPECT_TRUE(QFileInfo::exists(path));
}

// Each case writes a Customer.db whose layout departs from the catalogue's. The expected texts
// show that columns are compared by position and numbered from 1, that missing and extra columns
// are named with their declared type, and that a lacking key shows as none.
TEST_F(DirectoryInitTest, ReportsEachWayAFileDiffersWithoutChangingIt) {
    const struct {
        const char* name;
        TableDefinition table;  // written as Customer.db
        QStringList differences;
    } cases[] = {
        {"type and width",
         {.fileName = "Customer.db",
          .columns = {textColumn("KodeCust", 8), textColumn("NamaCust", 20),
                      textColumn("AlamatCust", 30), textColumn("TeleponCust", 15),
                      textColumn("MaxKredit", 10)},
          .primaryKey = {"KodeCust"}},
         {"column 5 is \"MaxKredit\" VARCHAR(10), expected \"MaxKredit\" FLOAT"}},
        {"missing column and no key",
         {.fileName = "Customer.db",
          .columns = {textColumn("KodeCust", 8), textColumn("NamaCust", 20),
                      textColumn("AlamatCust", 30), textColumn("TeleponCust", 15)}},
         {"missing column \"MaxKredit\" FLOAT", "primary key is none, expected (KodeCust)"}},
        {"renamed column and extra column",
         {.fileName = "Customer.db",
          .columns = {textColumn("KodeCust", 8), textColumn("Nama", 20),
                      textColumn("AlamatCust", 30), textColumn("TeleponCust", 15),
                      numberColumn("MaxKredit"), flagColumn("Aktif")},
          .primaryKey = {"KodeCust"}},
         {"column 2 is \"Nama\" VARCHAR(20), expected \"NamaCust\" VARCHAR(20)",
          "extra column \"Aktif\" BOOLEAN"}},
    };
    for (const auto& c : cases) {
        // A fresh directory per case, since create refuses a table file that is already there.
        TestDirectory fresh;
        const QString path = fresh.create(c.table);
        const QByteArray before = contents(path);

        InitReport report = initDirectory(fresh.path(), DirectoryKind::Store);

        // Exactly one entry proves that the other Store files, created fresh by initDirectory,
        // match the catalogue. ASSERT stops the case before it indexes an empty list.
        ASSERT_EQ(report.differing.size(), 1) << c.name;
        EXPECT_EQ(report.differing[0].path, path) << c.name;
        EXPECT_EQ(report.differing[0].differences, c.differences) << c.name;
        EXPECT_EQ(contents(path), before) << c.name;
    }
}

// Pemakai.db is a valid table file whose only table is Kunci, and Customer.db is 4096 bytes of 'x'
// that SQLite rejects. Both are reported, Customer.db first, and the junk file keeps its bytes.
TEST_F(DirectoryInitTest, ReportsAFileThatHoldsNoSuchTable) {
    // A table file of another name, renamed to Pemakai.db.
    TableDefinition other{.fileName = "Kunci.db", .columns = {textColumn("Kode", 8)}};
    // create writes Kunci.db from the uncatalogued definition; the rename gives it a catalogued
    // name while the table inside keeps the name Kunci.
    ASSERT_TRUE(QFile::rename(dir.create(other), dir.filePath("Pemakai.db")));
    QFile junk(dir.filePath("Customer.db"));
    ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
    junk.write(QByteArray(4096, 'x'));
    junk.close();

    InitReport report = initDirectory(dir.path(), DirectoryKind::Store);

    ASSERT_EQ(report.differing.size(), 2);
    EXPECT_EQ(report.differing[0].path, dir.filePath("Customer.db"));
    EXPECT_EQ(report.differing[0].differences,
              QStringList{"cannot be read (Customer.db: file is not a database)"});
    EXPECT_EQ(report.differing[1].path, dir.filePath("Pemakai.db"));
    EXPECT_EQ(report.differing[1].differences, QStringList{"holds no table \"Pemakai\""});
    EXPECT_EQ(contents(dir.filePath("Customer.db")), QByteArray(4096, 'x'));
}

// A plain file named taken stands where a parent directory is needed, so making taken/store fails
// and initDirectory must throw EDatabaseError naming the full path.
TEST_F(DirectoryInitTest, FailsWhenTheDirectoryCannotBeMade) {
    QFile blocker(dir.filePath("taken"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    try {
        initDirectory(dir.filePath("taken/store"), DirectoryKind::Store);
        FAIL() << "no error";
    } catch (const db::EDatabaseError& error) {
        EXPECT_EQ(error.Message(),
                  "Cannot create database directory " + dir.filePath("taken/store"));
    }
}

}  // namespace
}  // namespace dbtool
