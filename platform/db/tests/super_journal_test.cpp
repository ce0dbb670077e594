// What a commit over several table files leaves beside them when it is cut
// short: a super-journal that no journal names is gone once the layer has
// opened the directory and read the files; one that a journal names stays
// until SQLite has rolled that journal back; one that another program is
// still committing with stays; and every sale is whole or absent.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "commit_cut.h"
#include "db/database.h"
#include "db/errors.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;
using dbtest::AtMoment;
using dbtest::CommitMoment;

namespace {

// What the cut transaction does.
enum class Work {
    StoreASale,        // a program's "Save": a transaction that locks every file
    ChangeNothing,     // such a transaction that changes no row
    StoreASaleByHand,  // another program's transaction that locks only the
                       // files it writes (not the connection's file)
};

// Stores a sale (a header and its three lines) through the table layer in an
// explicit transaction, or begins and commits one that changes nothing.
void commitThroughTheLayer(const QString& dir, Work work) {
    TTable jual(nullptr, "Tablejual"), sub(nullptr, "Tablesubjual");
    jual.SetDatabaseName(dir);
    jual.SetTableName("Jual.DB");
    sub.SetDatabaseName(dir);
    sub.SetTableName("SubJual.db");
    jual.Open();
    sub.Open();
    const QString number = QString::number(jual.RecordCount() + 1);
    jual.database()->StartTransaction();
    if (work == Work::StoreASale) {
        jual.Insert();
        jual.FieldByName("NoFaktur")->SetAsString(number);
        jual.Post();
        for (const char* item : {"A0001", "A0002", "A0003"}) {
            sub.Insert();
            sub.FieldByName("NoFaktur")->SetAsString(number);
            sub.FieldByName("KodeBrg")->SetAsString(item);
            sub.Post();
        }
    }
    jual.database()->Commit();
}

// Stores a sale with plain SQL on a connection of its own to the directory,
// in a transaction that begins with its first write.
void storeASaleByHand(const QString& dir) {
    const qint64 number =
        dbtest::queryInt(QDir(dir).filePath("Jual.DB"), "SELECT count(*) + 1 FROM Jual");
    const QString n = QString::number(number);
    dbtest::execOnFile(
        QDir(dir).filePath(Database::kConnectionFileName),
        QStringLiteral("ATTACH '%1' AS j; ATTACH '%2' AS s; BEGIN; "
                       "INSERT INTO j.Jual VALUES ('%3'); "
                       "INSERT INTO s.SubJual VALUES ('%3','A0001'),('%3','A0002'),('%3','A0003'); "
                       "COMMIT;")
            .arg(QDir(dir).filePath("Jual.DB"), QDir(dir).filePath("SubJual.db"), n));
}

// Does the work; ends the process with 0 when its commit succeeded.
[[noreturn]] void commitAndExit(const QString& dir, Work work) {
    try {
        if (work == Work::StoreASaleByHand)
            storeASaleByHand(dir);
        else
            commitThroughTheLayer(dir, work);
    } catch (...) {
        _exit(3);
    }
    _exit(0);
}

class CutCommitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
        base.create("SubJual.db",
                    dbtest::textColumn("NoFaktur", 10) + ", " + dbtest::textColumn("KodeBrg", 5));
        base.createItems();
        base.exec("Jual.DB", "INSERT INTO Jual VALUES ('1')");
        base.exec("SubJual.db",
                  "INSERT INTO SubJual VALUES ('1','A0001'),('1','A0002'),('1','A0003')");
        // A directory that has seen a transaction, as a store does after its
        // first sale: SQLite wrote its header into the connection's file then,
        // and later transactions leave that file as it is.
        TTable jual(nullptr, "Tablejual");
        readThroughTheLayer(jual, "Jual.DB");
        jual.database()->StartTransaction();
        jual.database()->Commit();
    }

    // Runs the work in a child process whose commit is cut at the moment.
    // With AtMoment::Wait, whileWaiting runs while the child waits there.
    // Returns the child's exit code, -1 when it did not exit.
    int commitInChild(CommitMoment moment, AtMoment action, Work work,
                      const std::function<void()>& whileWaiting = {}) {
        int ready[2], go[2];
        if (pipe(ready) != 0 || pipe(go) != 0)
            return -1;
        const pid_t child = fork();
        if (child == 0) {
            // Without the parent's ends, a parent that is gone ends the wait.
            close(ready[0]);
            close(go[1]);
            dbtest::cutCommitAt(moment, action, ready[1], go[0], "SubJual.db");
            commitAndExit(base.dir(), work);
        }
        close(ready[1]);
        close(go[0]);
        if (action == AtMoment::Wait) {
            char byte = 0;
            if (read(ready[0], &byte, 1) == 1) {
                try {
                    whileWaiting();
                } catch (const Exception& e) {
                    ADD_FAILURE() << e.Message().toStdString();
                }
            } else {
                ADD_FAILURE() << "the commit never reached the moment";
            }
        }
        close(ready[0]);
        close(go[1]);  // tells the child to go on
        int status = 0;
        waitpid(child, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // The super-journals in the directory, by name.
    std::string superJournals() const {
        return QDir(base.dir())
            .entryList({QLatin1String(Database::kConnectionFileName) + QStringLiteral("-mj*")},
                       QDir::Files | QDir::Hidden)
            .join(' ')
            .toStdString();
    }

    // Both files are sound and hold the given number of sales, each with its
    // three lines.
    void expectWholeSales(qint64 sales) {
        for (const char* file : {"Jual.DB", "SubJual.db"})
            EXPECT_EQ(dbtest::queryInt(base.path(file),
                                       "SELECT count(*) FROM pragma_integrity_check "
                                       "WHERE integrity_check='ok'"),
                      1)
                << file;
        EXPECT_EQ(base.count("Jual.DB"), sales);
        EXPECT_EQ(base.count("SubJual.db"), sales * 3);
    }

    // Opens the table on the directory, as a program does, and counts its rows.
    qint64 readThroughTheLayer(TTable& table, const QString& file) {
        table.SetDatabaseName(base.dir());
        table.SetTableName(file);
        table.Open();
        return table.RecordCount();
    }

    dbtest::TempDatabase base;
};

struct CutCase {
    const char* name;
    CommitMoment moment;
    Work work;
    qint64 salesAfter;  // the sales stored once it is over
};

TEST_F(CutCommitTest, NoSuperJournalIsLeftOnceTheFilesAreReadAfterACut) {
    const CutCase cases[] = {
        {"cut with the super-journal just made", CommitMoment::SuperJournalCreated,
         Work::StoreASale, 1},
        {"cut with the super-journal written", CommitMoment::SuperJournalSynced, Work::StoreASale,
         1},
        {"cut in a transaction that changed nothing", CommitMoment::SuperJournalSynced,
         Work::ChangeNothing, 1},
        {"cut in a transaction that locked only its files", CommitMoment::SuperJournalSynced,
         Work::StoreASaleByHand, 1},
        {"cut with the first file committed", CommitMoment::FileWritten, Work::StoreASale, 1},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_EQ(commitInChild(c.moment, AtMoment::End, c.work), dbtest::kCutExitCode);
        ASSERT_NE(superJournals(), "") << "the cut left no super-journal";
        {
            TTable jual(nullptr, "Tablejual"), sub(nullptr, "Tablesubjual");
            EXPECT_EQ(readThroughTheLayer(jual, "Jual.DB"), c.salesAfter);
            EXPECT_EQ(readThroughTheLayer(sub, "SubJual.db"), c.salesAfter * 3);
            EXPECT_EQ(superJournals(), "");
        }
        expectWholeSales(c.salesAfter);
    }
}

// The first file's half of the sale is committed; SQLite undoes it only while
// the super-journal is there, and deletes it itself with the last journal
// that names it.
TEST_F(CutCommitTest, ASuperJournalThatAJournalNamesStaysUntilThatJournalIsRolledBack) {
    ASSERT_EQ(commitInChild(CommitMoment::FileWritten, AtMoment::End, Work::StoreASale),
              dbtest::kCutExitCode);
    const std::string left = superJournals();
    ASSERT_NE(left, "");
    TTable jual(nullptr, "Tablejual");
    EXPECT_EQ(readThroughTheLayer(jual, "Jual.DB"), 1) << "half of the sale was kept";
    EXPECT_EQ(superJournals(), left) << "deleted while SubJual.db's journal names it";
    TTable sub(nullptr, "Tablesubjual");
    EXPECT_EQ(readThroughTheLayer(sub, "SubJual.db"), 3);
    EXPECT_EQ(superJournals(), "");
    expectWholeSales(1);
}

// The cut comes after SubJual.db's journal has named the super-journal but
// before its header was made valid: SQLite passes over that journal and
// leaves it, and keeps the super-journal while a journal names it (rolling
// Jual.DB's journal back, it saw that one name it). So does the layer: a later
// journal of SubJual.db is written over this one from its start, and where it
// is shorter it ends with the old name, so without the super-journal SQLite
// would keep what a later commit cut short had written instead of undoing
// it. Once a save has written SubJual.db, that journal is gone, and the next
// opening deletes the super-journal.
TEST_F(CutCommitTest, ASuperJournalNamedByAJournalSQLitePassesOverStaysUntilTheFileIsWritten) {
    ASSERT_EQ(commitInChild(CommitMoment::JournalNamesIt, AtMoment::End, Work::StoreASale),
              dbtest::kCutExitCode);
    const std::string left = superJournals();
    ASSERT_NE(left, "");
    {
        TTable jual(nullptr, "Tablejual"), sub(nullptr, "Tablesubjual");
        EXPECT_EQ(readThroughTheLayer(jual, "Jual.DB"), 1);
        EXPECT_EQ(readThroughTheLayer(sub, "SubJual.db"), 3);
        EXPECT_TRUE(QFile::exists(base.path("SubJual.db-journal")));
        EXPECT_EQ(superJournals(), left);
    }
    commitThroughTheLayer(base.dir(), Work::StoreASale);
    {
        TTable jual(nullptr, "Tablejual"), sub(nullptr, "Tablesubjual");
        EXPECT_EQ(readThroughTheLayer(jual, "Jual.DB"), 2);
        EXPECT_EQ(readThroughTheLayer(sub, "SubJual.db"), 6);
        EXPECT_EQ(superJournals(), "");
    }
    expectWholeSales(2);
}

// While another program's commit is under way, this program opens the
// directory and, where the commit leaves the connection's file free, attaches
// a file the commit does not touch: the super-journal of that commit stays,
// and the commit goes through. (While it commits, an explicit transaction
// holds the connection's file, so no other program attaches a file until the
// commit is over.)
TEST_F(CutCommitTest, ASuperJournalOfACommitUnderWayStays) {
    const CutCase cases[] = {
        {"a super-journal just made", CommitMoment::SuperJournalCreated, Work::StoreASale, 2},
        {"a super-journal written", CommitMoment::SuperJournalSynced, Work::StoreASale, 3},
        {"the super-journal of a transaction that changes nothing",
         CommitMoment::SuperJournalCreated, Work::ChangeNothing, 3},
        {"a super-journal just made by a transaction that locks only its files",
         CommitMoment::SuperJournalCreated, Work::StoreASaleByHand, 4},
        {"a super-journal written by a transaction that locks only its files",
         CommitMoment::SuperJournalSynced, Work::StoreASaleByHand, 5},
    };
    for (const CutCase& c : cases) {
        SCOPED_TRACE(c.name);
        const int exitCode = commitInChild(c.moment, AtMoment::Wait, c.work, [&] {
            const std::string during = superJournals();
            EXPECT_NE(during, "");
            std::shared_ptr<Database> db = Database::open(base.dir());
            EXPECT_EQ(superJournals(), during) << "deleted on opening the directory";
            if (c.work == Work::StoreASaleByHand) {
                db->attach("Barang.db");
                EXPECT_EQ(superJournals(), during) << "deleted on attaching a file";
            }
        });
        EXPECT_EQ(exitCode, 0) << "the other program's commit failed";
        EXPECT_EQ(superJournals(), "");
        expectWholeSales(c.salesAfter);
    }
}

}  // namespace
