// One program's claim on a database directory, held by another process: the
// second claim is refused naming the directory, readers are not held up, the
// claim goes with its process however that ends, and a lock file that the
// user may not write still takes it.
#include "db/directory_lock.h"

#include <grp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>

#include "db/errors.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

// The user and group id of "nobody".
constexpr uid_t kNobody = 65534;

// A process that claims the directory (or tried to) and keeps the claim
// until it is killed.
struct Claim {
    pid_t child = -1;
    std::string outcome;  // "claimed", or the message of the claim's error
};

// Starts a process that claims the directory; returns once it has the claim
// or has failed. asAnotherUser: the process runs as a user that owns none of
// the files (when the tests run as root; another user runs it as itself, and
// the files' modes alone shut it out).
Claim claimInAnotherProcess(const QString& dir, bool asAnotherUser = false) {
    Claim claim;
    int report[2];
    if (pipe(report) != 0)
        return claim;
    claim.child = fork();
    if (claim.child == 0) {
        close(report[0]);
        std::string outcome = "claimed";
        try {
            if (asAnotherUser && geteuid() == 0 &&
                (setgroups(0, nullptr) != 0 || setgid(kNobody) != 0 || setuid(kNobody) != 0))
                _exit(2);
            DirectoryLock lock(dir, "Kedaiva.lock", "Kedaiva");
            if (write(report[1], outcome.data(), outcome.size()) != ssize_t(outcome.size()))
                _exit(2);
            close(report[1]);
            for (;;)
                pause();
        } catch (const EDatabaseError& e) {
            outcome = e.Message().toStdString();
        }
        if (write(report[1], outcome.data(), outcome.size()) != ssize_t(outcome.size()))
            _exit(2);
        _exit(3);
    }
    close(report[1]);
    char buffer[512];
    ssize_t n;
    while ((n = read(report[0], buffer, sizeof buffer)) > 0)
        claim.outcome.append(buffer, size_t(n));
    close(report[0]);
    return claim;
}

void stop(pid_t child) {
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
}

TEST(DirectoryLockTest, ASecondClaimIsRefusedUntilTheFirstProgramIsGone) {
    dbtest::TempDatabase base;
    base.createItems();
    base.addItem("A0001", "Sabun", 10, 2500);
    const Claim first = claimInAnotherProcess(base.dir());
    ASSERT_EQ(first.outcome, "claimed");
    try {
        DirectoryLock second(base.dir(), "Kedaiva.lock", "Kedaiva");
        ADD_FAILURE() << "two programs claimed one directory";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), base.dir() +
                                   " is in use by another Kedaiva; close it first (one "
                                   "Kedaiva at a time works on a directory).");
    }
    // Reading the table files does not need the claim.
    TTable items(nullptr, "Tablebrg");
    items.SetDatabaseName(base.dir());
    items.SetTableName("Barang.db");
    items.Open();
    EXPECT_EQ(items.FieldByName("NamaBrg")->AsString(), "Sabun");
    // Killed, the first program leaves no claim behind.
    stop(first.child);
    DirectoryLock second(base.dir(), "Kedaiva.lock", "Kedaiva");
}

// A lock file left by a run as another user (with sudo): where the user may
// read it, the claim is taken on it read-only and holds as any other; where
// the user may not even read it, the error says so.
TEST(DirectoryLockTest, ALockFileThisUserMayNotWriteStillTakesTheClaim) {
    struct Case {
        const char* name;
        QFile::Permissions permissions;
        std::string outcome;  // %1 is the lock file's path
    };
    const Case cases[] = {
        {"a lock file only readable", QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther,
         "claimed"},
        {"a lock file neither readable nor writable",
         {},
         "Cannot open the lock file %1: Permission denied"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // The other user may enter the directory, not write in it.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                              QFile::ReadOther | QFile::ExeOther);
        const QString path = QDir(dir.path()).filePath("Kedaiva.lock");
        { DirectoryLock made(dir.path(), "Kedaiva.lock", "Kedaiva"); }
        ASSERT_TRUE(QFile::setPermissions(path, c.permissions));
        const Claim other = claimInAnotherProcess(dir.path(), true);
        EXPECT_EQ(other.outcome,
                  QString::fromStdString(c.outcome).replace("%1", path).toStdString());
        if (other.outcome == "claimed") {
            try {
                DirectoryLock second(dir.path(), "Kedaiva.lock", "Kedaiva");
                ADD_FAILURE() << "the read-only claim did not hold";
            } catch (const EDatabaseError& e) {
                EXPECT_EQ(e.Message(), dir.path() +
                                           " is in use by another Kedaiva; close it first (one "
                                           "Kedaiva at a time works on a directory).");
            }
        }
        stop(other.child);
    }
}

TEST(DirectoryLockTest, AMissingDirectoryIsNamed) {
    try {
        DirectoryLock lock("/nonexistent/store", "Kedaiva.lock", "Kedaiva");
        ADD_FAILURE();
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(), "The database directory '/nonexistent/store' does not exist.");
    }
}

}  // namespace
