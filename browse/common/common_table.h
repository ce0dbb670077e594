// The tables of both browse programs lie in the common database directory.
#pragma once

#include <QObject>
#include <QString>

#include "db/table.h"

namespace browse {

// A closed table on the file of that name in the common database directory,
// owned by owner (Qt parent).
db::TTable* commonTable(QObject* owner, const QString& name, const QString& fileName);

}  // namespace browse
