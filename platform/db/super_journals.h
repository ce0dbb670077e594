// Super-journals that nothing needs any more. A commit over several table
// files writes a super-journal beside the connection's file
// (".tokoku-connection-mj..."): it lists the files' journals, and each journal
// names it at its end before its file is written. SQLite deletes the
// super-journal when the commit ends, and after a crash when it rolls back the
// last journal that names it. A commit cut short before any journal named it
// (or one that changed no file) leaves it behind for good; this removes such
// leftovers.
#pragma once

#include <QString>

namespace db {

// Deletes every super-journal of the connection file connectionFileName in
// directory that no journal of the directory names. While any file of the
// directory is locked for writing, it deletes none: a program may be
// committing right now, and its super-journal is named by no journal until
// its files are written. Never fails: what it cannot read, tell or delete is
// left as it is.
void removeUnneededSuperJournals(const QString& directory, const QString& connectionFileName);

}  // namespace db
