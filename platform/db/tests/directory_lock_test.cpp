// One program's claim on a database directory, held by another process: the
// second claim is refused naming the directory, readers are not held up, and
// the claim goes with its process however that ends.
#include "db/directory_lock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "db/errors.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

// Starts a process that claims the directory and waits to be killed; returns
// once the claim is made.
pid_t claimInAnotherProcess(const QString& dir) {
    int ready[2];
    if (pipe(ready) != 0)
        return -1;
    pid_t child = fork();
    if (child == 0) {
        close(ready[0]);
        try {
            DirectoryLock lock(dir, "Kedaiva.lock", "Kedaiva");
            if (write(ready[1], "1", 1) != 1)
                _exit(2);
            for (;;)
                pause();
        } catch (...) {
            _exit(3);
        }
    }
    close(ready[1]);
    char c = 0;
    const bool claimed = read(ready[0], &c, 1) == 1;
    close(ready[0]);
    return claimed ? child : -1;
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
    pid_t first = claimInAnotherProcess(base.dir());
    ASSERT_GT(first, 0);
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
    stop(first);
    DirectoryLock second(base.dir(), "Kedaiva.lock", "Kedaiva");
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
