// The claim of a program on a database directory, as a lock on a file.
#include "directory_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

#include "errors.h"

namespace db {

namespace {

// Opens the lock file, made when missing. A lock file this user may not write
// (one left by a run as another user) is opened read-only: the claim is a
// lock on it, which needs no writing. Returns -1 with errno set on failure.
int openLockFile(const QByteArray& path) {
    // Closed on exec, so that a program started from this one does not keep
    // the claim alive.
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
        const int writeError = errno;
        fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0 && errno == ENOENT)
            errno = writeError;
    }
    return fd;
}

}  // namespace

DirectoryLock::DirectoryLock(const QString& directory, const QString& fileName,
                             const QString& program) {
    if (directory.isEmpty() || !QDir(directory).exists())
        throw EDatabaseError(QStringLiteral("The database directory '") + directory +
                             QStringLiteral("' does not exist."));
    const QString path = QDir(directory).filePath(fileName);
    fd_ = openLockFile(QFile::encodeName(path));
    if (fd_ < 0) {
        const QString error = QString::fromLocal8Bit(std::strerror(errno));
        throw EDatabaseError((QFileInfo::exists(path)
                                  ? QStringLiteral("Cannot open the lock file %1: %2")
                                  : QStringLiteral("Cannot make the lock file %1: %2"))
                                 .arg(path, error));
    }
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
