// dbtool: creates the table files of a database directory, loads demo rows,
// prints a table. See command_line.h for the commands.
#include <QCoreApplication>
#include <QTextStream>

#include "command_line.h"

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return dbtool::runCommandLine(app.arguments().mid(1), out, err);
}
