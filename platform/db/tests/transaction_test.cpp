// Transactions over the connection of a database directory, and what two
// programs on one directory, or a killed program, leave behind.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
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

// A program killed while it stores headers with their lines in one
// transaction leaves both files as before or as after each transaction.
TEST(KilledProgramTest, HeadersAndLinesStayTogether) {
    dbtest::TempDatabase base;
    base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
    base.create("SubJual.db",
                dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5));
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        try {
            TTable jual(nullptr, "Tablejual"), sub(nullptr, "Tablesubjual");
            jual.SetDatabaseName(base.dir());
            jual.SetTableName("Jual.DB");
            sub.SetDatabaseName(base.dir());
            sub.SetTableName("SubJual.db");
            jual.Open();
            sub.Open();
            for (int n = 0;; ++n) {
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
        } catch (...) {
            _exit(3);
        }
    }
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

}  // namespace
