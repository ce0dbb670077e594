// A layer over SQLite's file system that stops a process at one moment of a
// commit over several table files, as a power cut or a slow disk would: the
// process ends there, or waits there until it is told to go on. Tests install
// it in a child process only; nothing of it is undone.
#pragma once

namespace dbtest {

// Moments of a commit over several files, in the order SQLite reaches them.
enum class CommitMoment {
    SuperJournalCreated,  // the super-journal exists and is empty
    SuperJournalSynced,   // it lists the files' journals; no journal names it yet
    JournalNamesIt,       // the named file's journal names the super-journal at
                          // its end, but its header is not yet made valid (so
                          // SQLite passes over that journal); the files before
                          // it are committed
    FileWritten,          // the commit is about to write the named file: the
                          // files before it are committed, and their journals
                          // and its own name the super-journal
};

enum class AtMoment {
    End,   // the process ends at once with kCutExitCode
    Wait,  // one byte is written to readyFd, then the process waits until
           // one can be read from goFd or it is closed
};

constexpr int kCutExitCode = 9;

// Makes the layer the default of every connection opened from now on in this
// process; it acts the first time the moment is reached. fileName names the
// file of CommitMoment::JournalNamesIt and FileWritten (without its
// directory).
void cutCommitAt(CommitMoment moment, AtMoment action, int readyFd = -1, int goFd = -1,
                 const char* fileName = "");

}  // namespace dbtest
