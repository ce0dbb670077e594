/*
 * Resolves the two table directories, each from its environment variable when that is non-empty,
 * else from a fixed folder under the user's writable generic data location.
 */
#include "database_dirs.h"

#include <QDir>
#include <QStandardPaths>

namespace db {

namespace {

QString fromEnvironment(const char* variable, const char* folder) {
    QString value = qEnvironmentVariable(variable);
    // A variable that is set but empty counts as unset; cleanPath tidies separators and dots.
    if (!value.isEmpty())
        return QDir::cleanPath(value);
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    return QDir::cleanPath(base + QStringLiteral("/tokoku/") + QLatin1String(folder));
}

}  // namespace

QString storeDatabaseDir() {
    return fromEnvironment("STORE_DATABASE_DIR", "store");
}

QString commonDatabaseDir() {
    return fromEnvironment("COMMON_DATABASE_DIR", "common");
}

}  // namespace db
