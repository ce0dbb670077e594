// Transactions over the connection of a database directory, and what two
// programs on one directory, or a killed program, leave behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QTemporaryDir>
#include <chrono>
#include <cstdlib>
#include <thread>

#include "db/database.h"
#include "db/errors.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

class TwoTables : public ::testing::Test {
  protected:
    void SetUp() override {
        base.createItems();
        base.addItem("A0001", "Sabun", 10, 2500);
        base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
        base.create("SubJual.db",
                    dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5),
                    "CREATE INDEX \"NoFaktur\" ON \"SubJual\" (\"NoFaktur\");");
        for (TTable* t : {&brg, &jual})
            t->SetDatabaseName(base.dir());
        brg.SetTableName("Barang.db");
        jual.SetTableName("Jual.DB");
        brg.Open();
        jual.Open();
    }
    dbtest::TempDatabase base;
    TTable brg{nullptr, "Tablebrg"}, jual{nullptr, "Tablejual"};
};

TEST_F(TwoTables, RollbackUndoesEveryTableAndTheTablesShowTheFilesAgain) {
    Database* db = jual.database();
    ASSERT_EQ(db, brg.database());
    db->StartTransaction();
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120001");
    jual.Post();
    brg.Edit();
    brg.FieldByName("Stok")->SetAsFloat(7);
    brg.Post();
    db->Rollback();
    EXPECT_EQ(jual.RecordCount(), 0);
    EXPECT_EQ(brg.FieldByName("Stok")->AsFloat(), 10);
    EXPECT_EQ(base.count("Jual.DB"), 0);
    EXPECT_FALSE(db->InTransaction());
}

TEST_F(TwoTables, RollbackKeepsARowThatIsStillBeingTyped) {
    Database* db = jual.database();
    db->StartTransaction();
    brg.Edit();
    brg.FieldByName("Stok")->SetAsFloat(7);
    brg.Post();
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120009");
    db->Rollback();
    EXPECT_EQ(jual.State(), dsInsert);
    EXPECT_EQ(jual.FieldByName("NoFaktur")->AsString(), "2026120009");
    EXPECT_EQ(brg.FieldByName("Stok")->AsFloat(), 10);
    jual.Post();
    EXPECT_EQ(base.count("Jual.DB"), 1);
}

// A save that posted a new row and was editing it when it failed: the
// rollback takes the row away and ends the edit, so that nothing typed lands
// on another row, also where the new row had taken the id of a row the
// transaction deleted, which the rollback brings back.
TEST_F(TwoTables, RollbackEndsTheEditOfARowTheTransactionAdded) {
    base.exec("Jual.DB", "INSERT INTO Jual VALUES ('2026120001'),('2026120002')");
    jual.Refresh();
    struct Case {
        const char* what;
        bool deleteLastFirst;
    } cases[] = {{"a new row id", false}, {"the id of a row deleted first", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Database* db = jual.database();
        db->StartTransaction();
        if (c.deleteLastFirst) {
            jual.Last();
            jual.Delete();
        }
        jual.Insert();
        jual.FieldByName("NoFaktur")->SetAsString("2026120009");
        jual.Post();
        jual.Edit();
        jual.FieldByName("NoFaktur")->SetAsString("2026120010");
        db->Rollback();
        EXPECT_EQ(jual.State(), dsBrowse);
        EXPECT_THROW(jual.Post(), EDatabaseError);
        EXPECT_EQ(dbtest::queryInt(base.path("Jual.DB"),
                                   "SELECT count(*) FROM Jual WHERE NoFaktur IN "
                                   "('2026120001','2026120002')"),
                  2);
        EXPECT_EQ(base.count("Jual.DB"), 2);
        EXPECT_EQ(jual.RecordCount(), 2);
    }
}

TEST_F(TwoTables, CommitStoresEveryTable) {
    Database* db = jual.database();
    db->StartTransaction();
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120001");
    jual.Post();
    brg.Edit();
    brg.FieldByName("Stok")->SetAsFloat(7);
    brg.Post();
    db->Commit();
    EXPECT_EQ(base.count("Jual.DB"), 1);
    EXPECT_EQ(dbtest::queryInt(base.path("Barang.db"), "SELECT Stok FROM Barang"), 7);
}

TEST_F(TwoTables, AFailedPostInsideATransactionKeepsTheEarlierPosts) {
    Database* db = jual.database();
    db->StartTransaction();
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120001");
    jual.Post();
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120001");
    EXPECT_THROW(jual.Post(), EKeyViolation);
    jual.Cancel();
    db->Commit();
    EXPECT_EQ(base.count("Jual.DB"), 1);
}

TEST_F(TwoTables, AnotherProgramsWriteLockMakesThePostFailAndTheRowStays) {
    Database::setBusyTimeout(150);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(base.path("Jual.DB").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120001");
    try {
        jual.Post();
        FAIL() << "posted while another program held the lock";
    } catch (const EDatabaseError& e) {
        EXPECT_TRUE(e.Message().contains("in use by another program")) << e.Message().toStdString();
        EXPECT_TRUE(e.Message().contains("Jual.DB")) << e.Message().toStdString();
    }
    EXPECT_EQ(jual.State(), dsInsert);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    jual.Post();
    EXPECT_EQ(base.count("Jual.DB"), 1);
    EXPECT_EQ(dbtest::queryInt(base.path("Jual.DB"),
                               "SELECT count(*) FROM pragma_integrity_check "
                               "WHERE integrity_check='ok'"),
              1);
    Database::setBusyTimeout(5000);
}

// Another program writing the item file holds up neither a post to the sale
// file nor reads; a transaction, which locks every attached file, is refused
// with the name of the file that is locked.
TEST_F(TwoTables, AnotherProgramsLockOnOneFileIsReportedWithThatFilesName) {
    Database::setBusyTimeout(150);
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(base.path("Barang.db").toUtf8().constData(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    jual.Insert();
    jual.FieldByName("NoFaktur")->SetAsString("2026120001");
    jual.Post();
    EXPECT_EQ(base.count("Jual.DB"), 1);
    try {
        jual.database()->StartTransaction();
        ADD_FAILURE() << "a transaction began while another program held Barang.db";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  "Barang.db: the table file is in use by another program; try again in a moment.");
    }
    EXPECT_FALSE(jual.database()->InTransaction());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    jual.database()->StartTransaction();
    jual.database()->Commit();
    Database::setBusyTimeout(5000);
}

// Stores sales as headers with their lines in one transaction each: count
// of them, or for ever when count is negative.
void storeSales(const QString& dir, int count) {
    TTable jual(nullptr, "Tablejual"), sub(nullptr, "Tablesubjual");
    jual.SetDatabaseName(dir);
    jual.SetTableName("Jual.DB");
    sub.SetDatabaseName(dir);
    sub.SetTableName("SubJual.db");
    jual.Open();
    sub.Open();
    for (int n = int(jual.RecordCount()), stored = 0; stored != count; ++n, ++stored) {
        jual.database()->StartTransaction();
        jual.Insert();
        jual.FieldByName("NoFaktur")->SetAsString(QString::number(n));
        jual.Post();
        for (int line = 0; line < 3; ++line) {
            sub.Insert();
            sub.FieldByName("NoFaktur")->SetAsString(QString::number(n));
            sub.FieldByName("KodeBrg")->SetAsString(QString::number(line));
            sub.Post();
        }
        jual.database()->Commit();
    }
}

// The work of a child process that the test kills.
[[noreturn]] void storeSalesForEver(const QString& dir) {
    try {
        storeSales(dir, -1);
    } catch (...) {
        _exit(3);
    }
    _exit(4);
}

void createSaleFiles(dbtest::TempDatabase& base) {
    base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
    base.create("SubJual.db",
                dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5));
}

// A program killed while it stores headers with their lines in one
// transaction leaves both files as before or as after each transaction.
TEST(KilledProgramTest, HeadersAndLinesStayTogether) {
    dbtest::TempDatabase base;
    createSaleFiles(base);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0)
        storeSalesForEver(base.dir());
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
    for (const char* file : {"Jual.DB", "SubJual.db"}) {
        EXPECT_EQ(dbtest::queryInt(base.path(file),
                                   "SELECT count(*) FROM pragma_integrity_check "
                                   "WHERE integrity_check='ok'"),
                  1)
            << file;
    }
    qint64 headers = base.count("Jual.DB");
    EXPECT_GT(headers, 0);
    EXPECT_EQ(base.count("SubJual.db"), headers * 3);
}

// A power cut: the program is killed in the middle of its saves and the
// machine starts again with an empty temporary folder. Everything needed to
// finish or undo a commit across the two files lies beside them, so every
// sale is whole or absent, and nothing is left in the temporary folder. Nor
// does anything of the cut commits pile up beside the files: once a program
// has read the files and saved (which writes over a journal that SQLite
// passed over), none is left when it is started again.
TEST(KilledProgramTest, AFreshTemporaryFolderAfterACrashLosesNoHalfOfACommit) {
    dbtest::TempDatabase base;
    createSaleFiles(base);
    QTemporaryDir temporaryFolder;
    unsigned seed = 12345;
    for (int kill = 0; kill < 40; ++kill) {
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            setenv("TMPDIR", temporaryFolder.path().toUtf8().constData(), 1);
            storeSalesForEver(base.dir());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(30 + rand_r(&seed) % 60));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself";
        const QStringList left =
            QDir(temporaryFolder.path()).entryList(QDir::Files | QDir::Hidden | QDir::System);
        EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
        for (const QString& file : left)
            QFile::remove(QDir(temporaryFolder.path()).filePath(file));
        // The next program to read the files finishes or undoes the commit.
        const qint64 headers = base.count("Jual.DB");
        ASSERT_EQ(base.count("SubJual.db"), headers * 3) << "after kill " << kill;
    }
    EXPECT_GT(base.count("Jual.DB"), 0);
    storeSales(base.dir(), 1);
    {
        TTable jual(nullptr, "Tablejual"), sub(nullptr, "Tablesubjual");
        for (TTable* t : {&jual, &sub})
            t->SetDatabaseName(base.dir());
        jual.SetTableName("Jual.DB");
        sub.SetTableName("SubJual.db");
        jual.Open();
        sub.Open();
        EXPECT_EQ(sub.RecordCount(), jual.RecordCount() * 3);
    }
    const QStringList left =
        QDir(base.dir())
            .entryList({QLatin1String(Database::kConnectionFileName) + QStringLiteral("-mj*")},
                       QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
}

}  // namespace
