// Where the programs keep their table files. Kedaiva has a directory of its
// own; the other eight programs share one. Each is read from an environment
// variable and falls back to a folder under the user's data directory.
#pragma once

#include <QString>

namespace db {

// STORE_DATABASE_DIR, else <data location>/tokoku/store.
QString storeDatabaseDir();
// COMMON_DATABASE_DIR, else <data location>/tokoku/common.
QString commonDatabaseDir();

}  // namespace db
