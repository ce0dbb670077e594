// Super-journals that no journal names and that no commit under way uses.
#include "super_journals.h"

#include <sqlite3.h>

#include <QDir>
#include <QFile>
#include <QSet>
#include <cstring>
#include <optional>

namespace db {

namespace {

// The bytes that end a journal's record of its super-journal (the same that
// open each journal header).
constexpr char kJournalMagic[8] = {'\xd9', '\xd5', '\x05', '\xf9', '\x20', '\xa1', '\x63', '\xd7'};
// More than the longest path SQLite writes there.
constexpr quint32 kLongestPath = 4096;

const QLatin1String kJournalSuffix("-journal");

quint32 bigEndian32(const char* bytes) {
    const auto* b = reinterpret_cast<const unsigned char*>(bytes);
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

// The file name (without its directory) of the super-journal that the
// journal names, as SQLite records it at the journal's end when a commit over
// several files reaches the journal's file: the super-journal's path, its
// length in 4 bytes (most significant first), a checksum of 4 bytes and the 8
// magic bytes. Empty when the journal names none or is gone; nothing when it
// cannot be read. The checksum is not checked: a damaged name keeps its
// super-journal until the journal is gone, which is never wrong.
std::optional<QByteArray> superJournalNamedBy(const QString& journalPath) {
    QFile journal(journalPath);
    if (!journal.open(QIODevice::ReadOnly)) {
        if (journal.exists())
            return std::nullopt;
        return QByteArray();
    }
    const qint64 size = journal.size();
    if (size < 16)
        return QByteArray();
    if (!journal.seek(size - 16))
        return std::nullopt;
    const QByteArray tail = journal.read(16);
    if (tail.size() != 16)
        return std::nullopt;
    if (std::memcmp(tail.constData() + 8, kJournalMagic, sizeof kJournalMagic) != 0)
        return QByteArray();
    const quint32 length = bigEndian32(tail.constData());
    if (length == 0 || length > kLongestPath || qint64(length) > size - 16)
        return QByteArray();
    if (!journal.seek(size - 16 - length))
        return std::nullopt;
    const QByteArray path = journal.read(length);
    if (path.size() != qsizetype(length))
        return std::nullopt;
    return path.mid(path.lastIndexOf('/') + 1);
}

// Whether a connection of any program (this one included) holds a write lock
// on the file, asked of SQLite as it asks before it rolls a journal back;
// nothing when it cannot be told.
std::optional<bool> lockedForWriting(const QString& path) {
    std::optional<bool> locked;
    sqlite3* probe = nullptr;
    if (sqlite3_open_v2(path.toUtf8().constData(), &probe,
                        SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, nullptr) == SQLITE_OK) {
        sqlite3_file* file = nullptr;
        int reserved = 0;
        if (sqlite3_file_control(probe, "main", SQLITE_FCNTL_FILE_POINTER, &file) == SQLITE_OK &&
            file && file->pMethods &&
            file->pMethods->xCheckReservedLock(file, &reserved) == SQLITE_OK)
            locked = reserved != 0;
    }
    sqlite3_close(probe);
    return locked;
}

}  // namespace

void removeUnneededSuperJournals(const QString& directory, const QString& connectionFileName) {
    const QDir dir(directory);
    const QString superPrefix = connectionFileName + QStringLiteral("-mj");
    const QStringList superJournals =
        dir.entryList({superPrefix + QLatin1Char('*')}, QDir::Files | QDir::Hidden);
    if (superJournals.isEmpty())
        return;
    const QStringList files = dir.entryList(QDir::Files | QDir::Hidden);

    // A journal that names a super-journal needs it: whether SQLite rolls the
    // journal back depends on whether the super-journal is there.
    QSet<QByteArray> named;
    for (const QString& file : files) {
        if (!file.endsWith(kJournalSuffix))
            continue;
        const std::optional<QByteArray> name = superJournalNamedBy(dir.filePath(file));
        if (!name)
            return;
        named.insert(*name);
    }

    // A commit holds a write lock on each file of its transaction from before
    // it makes its super-journal until after it has deleted it; until its
    // files are written no journal names that super-journal. So while any
    // file is locked for writing, none is deleted. (The files of a commit
    // whose connection file is this directory's lie in this directory.)
    for (const QString& file : files) {
        if (file.endsWith(kJournalSuffix) || file.startsWith(superPrefix))
            continue;
        const std::optional<bool> locked = lockedForWriting(dir.filePath(file));
        if (!locked || *locked)
            return;
    }

    for (const QString& superJournal : superJournals)
        if (!named.contains(superJournal.toUtf8()))
            QFile::remove(dir.filePath(superJournal));
}

}  // namespace db
