/*
 * Parses the dbtool arguments, runs one of the four commands and prints its results. It checks the
 * argument count and directory kind before running anything. init and demo print the report of
 * initDirectory; demo prints it before its own report of added rows. Only db::Exception is caught
 * and turned into exit code 1.
 */
#include "command_line.h"

#include <QDate>
#include <QDir>

#include "catalogue.h"
#include "db/database_dirs.h"
#include "db/errors.h"
#include "demo.h"
#include "directory_init.h"
#include "show.h"

namespace dbtool {

namespace {

const char* const kUsage =
    "usage: dbtool init DIR store|common   create DIR and its missing table files\n"
    "       dbtool demo DIR store|common   add the demo rows (creating missing files first)\n"
    "       dbtool show DIR TABLE          print the columns and rows of a table file\n"
    "       dbtool where store|common      print the directory that program group uses\n";

void printInit(const InitReport& report, const QString& directory, DirectoryKind kind,
               QTextStream& out) {
    // Paths are printed with the platform's separators, for example backslashes on Windows.
    for (const QString& path : report.created) {
        out << "created " << QDir::toNativeSeparators(path) << '\n';
    }
    // A file that differs from the catalogue is reported with all its differences joined by "; "
    // and is never rewritten.
    for (const FileDifference& file : report.differing) {
        out << "differs " << QDir::toNativeSeparators(file.path) << ": "
            << file.differences.join(QStringLiteral("; ")) << " (left unchanged)\n";
    }
    // The summary line appears only when nothing was created and nothing differs, and it counts
    // the catalogue's tables for that kind.
    if (report.created.isEmpty() && report.differing.isEmpty()) {
        out << "all " << catalogue(kind).size() << " table files are present in "
            << QDir::toNativeSeparators(directory) << '\n';
    }
}

void printDemo(const DemoReport& report, QTextStream& out) {
    int total = 0;
    for (const DemoFileResult& file : report.files) {
        // Files with no added rows get no line, so a second demo run prints only the closing
        // message.
        if (file.added == 0)
            continue;
        out << "added " << file.added << " row(s) to " << QDir::toNativeSeparators(file.path)
            << '\n';
        total += file.added;
    }
    if (total == 0)
        out << "no demo rows added: they are present already\n";
}

}  // namespace

int runCommandLine(const QStringList& arguments, QTextStream& out, QTextStream& err) {
    // value(0) gives an empty string when there are no arguments, which then falls through to the
    // usage error.
    const QString command = arguments.value(0);
    // Help is accepted only as the sole argument; "help x" is a usage error.
    if (arguments.size() == 1 &&
        (command == QLatin1String("help") || command == QLatin1String("--help") ||
         command == QLatin1String("-h"))) {
        out << kUsage;
        return 0;
    }
    auto usage = [&err]() {
        err << kUsage;
        return 2;
    };
    // init and demo need exactly three arguments and where needs two; show also needs three but
    // leaves kind unset.
    std::optional<DirectoryKind> kind;
    if ((command == QLatin1String("init") || command == QLatin1String("demo")) &&
        arguments.size() == 3) {
        kind = directoryKindFromName(arguments[2]);
    } else if (command == QLatin1String("where") && arguments.size() == 2) {
        kind = directoryKindFromName(arguments[1]);
    } else if (command != QLatin1String("show") || arguments.size() != 3) {
        return usage();
    }
    // An unknown kind name, such as "Store", leaves kind empty and gives exit code 2.
    if (command != QLatin1String("show") && !kind)
        return usage();

    try {
        if (command == QLatin1String("init")) {
            printInit(initDirectory(arguments[1], *kind), arguments[1], *kind, out);
        } else if (command == QLatin1String("demo")) {
            // Today's date sets the demo document numbers and dates.
            DemoReport report = loadDemoRows(arguments[1], *kind, QDate::currentDate());
            printInit(report.init, arguments[1], *kind, out);
            printDemo(report, out);
        } else if (command == QLatin1String("show")) {
            out << showTable(arguments[1], arguments[2]);
        } else {
            const QString directory =
                *kind == DirectoryKind::Store ? db::storeDatabaseDir() : db::commonDatabaseDir();
            out << QDir::toNativeSeparators(directory) << '\n';
        }
    } catch (const db::Exception& error) {
        // Flushing first keeps the lines already written ahead of the error message when both
        // streams go to one terminal.
        out.flush();
        err << "dbtool: " << error.Message() << '\n';
        return 1;
    }
    return 0;
}

}  // namespace dbtool
