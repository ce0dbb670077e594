// The dbtool command line: init, demo, show and where, over the catalogue
// library. Output goes to the given streams; the result is the exit code.
#pragma once

#include <QStringList>
#include <QTextStream>

namespace dbtool {

// 0 on success, 1 on a failure (its message on err), 2 on a usage error
// (the usage text on err).
int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err);

}  // namespace dbtool
