/*
 * Creates an unopened table component named name on fileName in the common database directory.
 */
#include "browse/common/common_table.h"

#include "db/database_dirs.h"

namespace browse {

db::TTable* commonTable(QObject* owner, const QString& name, const QString& fileName) {
    auto* table = new db::TTable(owner, name);
    table->SetDatabaseName(db::commonDatabaseDir());
    table->SetTableName(fileName);
    return table;
}

}  // namespace browse
