// DirectoryLock: one program's claim on a database directory. It holds an
// exclusive lock on a small file in the directory, which the operating system
// drops when the program ends, crashes or is killed, so a claim never
// outlives its program. The lock file is not a table file: programs and
// tools that only read the table files (the sqlite3 client, dbtool show) are
// not held up by it.
#pragma once

#include <QString>

namespace db {

class DirectoryLock {
  public:
    // Claims the directory by locking fileName in it (made when missing;
    // opened read-only where this user may not write it, as when a run as
    // another user left it). Fails with EDatabaseError when another process
    // holds the claim: "<directory> is in use by another <program>; close it
    // first (one <program> at a time works on a directory)", or when the lock
    // file can be neither made nor opened.
    DirectoryLock(const QString& directory, const QString& fileName, const QString& program);
    // Gives the claim up.
    ~DirectoryLock();
    DirectoryLock(const DirectoryLock&) = delete;
    DirectoryLock& operator=(const DirectoryLock&) = delete;

  private:
    int fd_ = -1;
};

}  // namespace db
