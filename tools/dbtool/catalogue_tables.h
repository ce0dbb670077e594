// The table definitions of each directory, built once by catalogue(); the
// catalogue module owns the lists.
#pragma once

#include "catalogue.h"

namespace dbtool {

// Kedaiva's eight tables.
QList<TableDefinition> storeTables();
// The nineteen tables of the other eight programs.
QList<TableDefinition> commonTables();

}  // namespace dbtool
