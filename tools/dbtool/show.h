// Printing a table file as text: its columns with their declared types, its
// primary key and indexes, and its rows in key order (or the order they were
// added, for a table without a key), one line each in aligned columns.
#pragma once

#include <QString>

namespace dbtool {

// The table of the file of that name in the directory, found ignoring case.
// Fails with db::EDatabaseError when the file is missing or unreadable.
QString showTable(const QString& directory, const QString& fileName);

}  // namespace dbtool
