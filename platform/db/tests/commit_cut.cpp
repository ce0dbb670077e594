// The cutting file system layer: every call goes to SQLite's default file
// system; opening a super-journal, syncing it or the named file's journal, and
// writing the named file are watched for the moment.
#include "commit_cut.h"

#include <sqlite3.h>
#include <unistd.h>

#include <cstring>
#include <string>

namespace dbtest {

namespace {

// Settings and progress of the one cut, set by cutCommitAt and read by every hook below.
// superJournalCreated keeps JournalNamesIt and FileWritten from firing on journal syncs and file
// writes before any super-journal has been created in this process, and reached lets reach act at
// most once.
struct Cut {
    CommitMoment moment = CommitMoment::SuperJournalCreated;
    AtMoment action = AtMoment::End;
    // readyFd and goFd are used only with AtMoment::Wait.
    int readyFd = -1;
    int goFd = -1;
    // SQLite's default file system as it was when the layer was installed; every call is passed on
    // to it.
    sqlite3_vfs* real = nullptr;
    std::string fileName;  // of CommitMoment::FileWritten
    bool superJournalCreated = false;
    bool reached = false;
};

// The hooks ignore their sqlite3_vfs argument and read their settings from here.
Cut g_cut;
// Registered by pointer, so it lives for the whole process.
sqlite3_vfs g_vfs;

// An open file: the layer's part, followed in the same memory by the file of
// the default file system.
struct CutFile {
    // Must stay first: SQLite hands the hooks a sqlite3_file*, and cutFile casts it straight to
    // CutFile*.
    sqlite3_file base;
    // Points just past this struct, into the rest of the szOsFile bytes SQLite allocated for the
    // file.
    sqlite3_file* real;
    bool superJournal;
    bool watchedFile;     // the named database file
    bool watchedJournal;  // its journal
};

// Acts only for the chosen moment and only once. With End the process leaves through _exit, so no
// buffers are flushed and no destructors run, as after a power cut. With Wait it reports on
// readyFd and blocks on goFd; a read of 0 bytes (goFd closed) also lets it go on, and only a
// failed write or read exits with 2.
void reach(CommitMoment moment) {
    if (g_cut.moment != moment || g_cut.reached)
        return;
    g_cut.reached = true;
    if (g_cut.action == AtMoment::End)
        _exit(kCutExitCode);
    char byte = 1;
    if (write(g_cut.readyFd, &byte, 1) != 1 || read(g_cut.goFd, &byte, 1) < 0)
        _exit(2);
}

CutFile* cutFile(sqlite3_file* file) {
    return reinterpret_cast<CutFile*>(file);
}

sqlite3_file* realFile(sqlite3_file* file) {
    return cutFile(file)->real;
}

int fileClose(sqlite3_file* file) {
    sqlite3_file* real = realFile(file);
    return real->pMethods ? real->pMethods->xClose(real) : SQLITE_OK;
}

int fileRead(sqlite3_file* file, void* buffer, int amount, sqlite3_int64 offset) {
    return realFile(file)->pMethods->xRead(realFile(file), buffer, amount, offset);
}

// The hook runs before the write is passed on, so with End the named file keeps its old content at
// this moment.
int fileWrite(sqlite3_file* file, const void* buffer, int amount, sqlite3_int64 offset) {
    if (cutFile(file)->watchedFile && g_cut.superJournalCreated)
        reach(CommitMoment::FileWritten);
    return realFile(file)->pMethods->xWrite(realFile(file), buffer, amount, offset);
}

int fileTruncate(sqlite3_file* file, sqlite3_int64 size) {
    return realFile(file)->pMethods->xTruncate(realFile(file), size);
}

int fileSync(sqlite3_file* file, int flags) {
    // The journal's first sync of a commit comes before its header is made
    // valid.
    if (cutFile(file)->watchedJournal && g_cut.superJournalCreated)
        reach(CommitMoment::JournalNamesIt);
    // SuperJournalSynced fires only after the sync succeeded, so the super-journal's list is on
    // disk when the moment acts; a failed sync reaches no moment.
    const int rc = realFile(file)->pMethods->xSync(realFile(file), flags);
    if (rc == SQLITE_OK && cutFile(file)->superJournal)
        reach(CommitMoment::SuperJournalSynced);
    return rc;
}

int fileSize(sqlite3_file* file, sqlite3_int64* size) {
    return realFile(file)->pMethods->xFileSize(realFile(file), size);
}

int fileLock(sqlite3_file* file, int lock) {
    return realFile(file)->pMethods->xLock(realFile(file), lock);
}

int fileUnlock(sqlite3_file* file, int lock) {
    return realFile(file)->pMethods->xUnlock(realFile(file), lock);
}

int fileCheckReservedLock(sqlite3_file* file, int* reserved) {
    return realFile(file)->pMethods->xCheckReservedLock(realFile(file), reserved);
}

int fileControl(sqlite3_file* file, int op, void* argument) {
    return realFile(file)->pMethods->xFileControl(realFile(file), op, argument);
}

int fileSectorSize(sqlite3_file* file) {
    return realFile(file)->pMethods->xSectorSize(realFile(file));
}

int fileDeviceCharacteristics(sqlite3_file* file) {
    return realFile(file)->pMethods->xDeviceCharacteristics(realFile(file));
}

// Version 1: no shared memory and no memory map, neither of which a rollback
// journal without mmap uses.
sqlite3_io_methods fileMethods() {
    // Zero-initialised, so every member of later versions stays null.
    sqlite3_io_methods methods{};
    methods.iVersion = 1;
    methods.xClose = fileClose;
    methods.xRead = fileRead;
    methods.xWrite = fileWrite;
    methods.xTruncate = fileTruncate;
    methods.xSync = fileSync;
    methods.xFileSize = fileSize;
    methods.xLock = fileLock;
    methods.xUnlock = fileUnlock;
    methods.xCheckReservedLock = fileCheckReservedLock;
    methods.xFileControl = fileControl;
    methods.xSectorSize = fileSectorSize;
    methods.xDeviceCharacteristics = fileDeviceCharacteristics;
    return methods;
}

// Built once and shared: each open file stores its address.
const sqlite3_io_methods kFileMethods = fileMethods();

// Classifies the file from its open flags and name before opening the real file in the space
// behind the CutFile. A super-journal counts only when it is being created.
int vfsOpen(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    CutFile* cut = cutFile(file);
    cut->real = reinterpret_cast<sqlite3_file*>(cut + 1);
    cut->superJournal = (flags & SQLITE_OPEN_SUPER_JOURNAL) && (flags & SQLITE_OPEN_CREATE);
    // A null name gives an empty base name; otherwise only the part after the last slash is
    // compared, so "/data/Barang.db" matches fileName "Barang.db" and "/data/Barang.db-journal"
    // marks its journal.
    const char* slash = name ? std::strrchr(name, '/') : nullptr;
    const std::string baseName = slash ? slash + 1 : "";
    cut->watchedFile = (flags & SQLITE_OPEN_MAIN_DB) && baseName == g_cut.fileName;
    cut->watchedJournal =
        (flags & SQLITE_OPEN_MAIN_JOURNAL) && baseName == g_cut.fileName + "-journal";
    const int rc = g_cut.real->xOpen(g_cut.real, name, cut->real, flags, outFlags);
    // With no real methods the layer sets none either, so SQLite makes no further calls through it
    // for that file.
    cut->base.pMethods = cut->real->pMethods ? &kFileMethods : nullptr;
    // Reached only after the real open succeeded, so the super-journal exists on disk, still
    // empty, at this moment.
    if (rc == SQLITE_OK && cut->superJournal) {
        g_cut.superJournalCreated = true;
        reach(CommitMoment::SuperJournalCreated);
    }
    return rc;
}

// The remaining file-system calls are passed on unchanged.
int vfsDelete(sqlite3_vfs*, const char* name, int syncDirectory) {
    return g_cut.real->xDelete(g_cut.real, name, syncDirectory);
}

int vfsAccess(sqlite3_vfs*, const char* name, int flags, int* result) {
    return g_cut.real->xAccess(g_cut.real, name, flags, result);
}

int vfsFullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
    return g_cut.real->xFullPathname(g_cut.real, name, size, out);
}

void* vfsDlOpen(sqlite3_vfs*, const char* name) {
    return g_cut.real->xDlOpen(g_cut.real, name);
}

void vfsDlError(sqlite3_vfs*, int size, char* message) {
    g_cut.real->xDlError(g_cut.real, size, message);
}

void (*vfsDlSym(sqlite3_vfs*, void* handle, const char* symbol))(void) {
    return g_cut.real->xDlSym(g_cut.real, handle, symbol);
}

void vfsDlClose(sqlite3_vfs*, void* handle) {
    g_cut.real->xDlClose(g_cut.real, handle);
}

int vfsRandomness(sqlite3_vfs*, int size, char* out) {
    return g_cut.real->xRandomness(g_cut.real, size, out);
}

int vfsSleep(sqlite3_vfs*, int microseconds) {
    return g_cut.real->xSleep(g_cut.real, microseconds);
}

int vfsCurrentTime(sqlite3_vfs*, double* now) {
    return g_cut.real->xCurrentTime(g_cut.real, now);
}

int vfsGetLastError(sqlite3_vfs*, int size, char* message) {
    return g_cut.real->xGetLastError(g_cut.real, size, message);
}

}  // namespace

// Resets every setting and flag, then builds and registers the layer over whatever
// sqlite3_vfs_find(nullptr) returns at this call.
void cutCommitAt(CommitMoment moment, AtMoment action, int readyFd, int goFd,
                 const char* fileName) {
    g_cut = Cut{};
    g_cut.moment = moment;
    g_cut.fileName = fileName;
    g_cut.action = action;
    g_cut.readyFd = readyFd;
    g_cut.goFd = goFd;
    g_cut.real = sqlite3_vfs_find(nullptr);
    g_vfs = sqlite3_vfs{};
    g_vfs.iVersion = 1;
    // SQLite allocates this many bytes for each open file: if the default file system needs N
    // bytes, each file gets sizeof(CutFile) + N, with the real file starting at cut + 1.
    g_vfs.szOsFile = int(sizeof(CutFile)) + g_cut.real->szOsFile;
    g_vfs.mxPathname = g_cut.real->mxPathname;
    g_vfs.zName = "commit-cut";
    g_vfs.xOpen = vfsOpen;
    g_vfs.xDelete = vfsDelete;
    g_vfs.xAccess = vfsAccess;
    g_vfs.xFullPathname = vfsFullPathname;
    g_vfs.xDlOpen = vfsDlOpen;
    g_vfs.xDlError = vfsDlError;
    g_vfs.xDlSym = vfsDlSym;
    g_vfs.xDlClose = vfsDlClose;
    g_vfs.xRandomness = vfsRandomness;
    g_vfs.xSleep = vfsSleep;
    g_vfs.xCurrentTime = vfsCurrentTime;
    g_vfs.xGetLastError = vfsGetLastError;
    // makeDflt = 1: connections opened afterwards without naming a file system get this layer.
    sqlite3_vfs_register(&g_vfs, 1);
}

}  // namespace dbtest
