// The claim of a program on a database directory, as a lock on a file.
#include "directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <cerrno>
#include <cstring>

#include "errors.h"

namespace db {

DirectoryLock::DirectoryLock(const QString& directory, const QString& fileName,
                             const QString& program) {
    if (directory.isEmpty() || !QDir(directory).exists())
        throw EDatabaseError(QStringLiteral("The database directory '") + directory +
                             QStringLiteral("' does not exist."));
    const QString path = QDir(directory).filePath(fileName);
    // Closed on exec, so that a program started from this one does not keep
    // the claim alive.
    fd_ = ::open(QFile::encodeName(path).constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd_ < 0)
        throw EDatabaseError(QStringLiteral("Cannot make the lock file %1: %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(errno))));
    if (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd_);
        fd_ = -1;
        if (error == EWOULDBLOCK)
            throw EDatabaseError(
                QStringLiteral("%1 is in use by another %2; close it first (one "
                               "%2 at a time works on a directory).")
                    .arg(QDir::toNativeSeparators(QDir(directory).absolutePath()), program));
        throw EDatabaseError(QStringLiteral("Cannot lock %1: %2")
                                 .arg(path, QString::fromLocal8Bit(std::strerror(error))));
    }
}

DirectoryLock::~DirectoryLock() {
    if (fd_ >= 0)
        ::close(fd_);
}

}  // namespace db
