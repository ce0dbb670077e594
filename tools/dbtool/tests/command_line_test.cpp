// The dbtool executable, run as a user runs it: its output and exit codes
// for good and bad usage.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "dbtool/catalogue.h"
#include "dbtool/test_directory.h"

namespace dbtool {
namespace {

// The exit code and both output streams of one finished run, decoded as UTF-8.
struct ToolRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts the built executable, whose path the build passes in DBTOOL_EXECUTABLE, with the given
// environment, and waits up to 60 seconds. A timeout or crash is recorded as a test failure, but
// whatever was read is still returned.
ToolRun runDbtool(const QStringList& arguments, const QProcessEnvironment& environment =
                                                    QProcessEnvironment::systemEnvironment()) {
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(DBTOOL_EXECUTABLE), arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << arguments.join(' ').toStdString();
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Each test gets its own empty temporary directory, removed when the test ends.
class CommandLineTest : public ::testing::Test {
  protected:
    TestDirectory dir;
};

TEST_F(CommandLineTest, InitCreatesTheFilesAndSaysSo) {
    // The target is a subdirectory that does not exist yet, so init has to make it before creating
    // the files.
    const QString target = dir.filePath("store");
    ToolRun first = runDbtool({"init", target, "store"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.err, "");
    for (const TableDefinition& table : catalogue(DirectoryKind::Store)) {
        const QString path = QDir(target).filePath(table.fileName);
        EXPECT_TRUE(QFileInfo::exists(path)) << table.fileName.toStdString();
        EXPECT_TRUE(first.out.contains("created " + path + '\n')) << first.out.toStdString();
    }

    // A second init finds every file and creates nothing; 8 is the number of Store files in the
    // catalogue.
    ToolRun second = runDbtool({"init", target, "store"});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_EQ(second.out, "all 8 table files are present in " + target + '\n');
}

TEST_F(CommandLineTest, InitReportsADifferingFileAndSucceeds) {
    // A Siswa.db with only a narrower NPM column. Init lists each difference, joined by "; ", and
    // counts columns from 1. It leaves the file alone and still exits with 0.
    TableDefinition narrow{
        .fileName = "Siswa.db", .columns = {textColumn("NPM", 8)}, .primaryKey = {"NPM"}};
    dir.create(narrow);
    ToolRun run = runDbtool({"init", dir.path(), "common"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("differs " + dir.filePath("Siswa.db") +
                                 ": column 1 is \"NPM\" VARCHAR(8), expected \"NPM\" VARCHAR(10); "
                                 "missing column \"Nama\" VARCHAR(30); missing column \"Alamat\" "
                                 "VARCHAR(40); missing column \"Nilai\" FLOAT (left unchanged)\n"))
        << run.out.toStdString();
}

TEST_F(CommandLineTest, DemoAddsRowsOnceAndShowPrintsThem) {
    ToolRun first = runDbtool({"demo", dir.path(), "store"});
    EXPECT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains("added 1 row(s) to " + dir.filePath("Pemakai.db") + '\n'))
        << first.out.toStdString();

    ToolRun second = runDbtool({"demo", dir.path(), "store"});
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.out.endsWith("no demo rows added: they are present already\n"))
        << second.out.toStdString();

    // The lower-case name still reaches Pemakai.db, and the password column prints in its stored,
    // shifted form.
    ToolRun show = runDbtool({"show", dir.path(), "pemakai.DB"});
    EXPECT_EQ(show.exitCode, 0);
    EXPECT_TRUE(show.out.contains("\nadmin        firns\n1 row(s)\n")) << show.out.toStdString();
}

TEST_F(CommandLineTest, WherePrintsTheDirectoryOfEachProgramGroup) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("STORE_DATABASE_DIR", dir.filePath("toko"));
    // The trailing slash is dropped from the printed path, and neither directory has to exist.
    environment.insert("COMMON_DATABASE_DIR", dir.filePath("bersama/"));
    EXPECT_EQ(runDbtool({"where", "store"}, environment).out, dir.filePath("toko") + '\n');
    EXPECT_EQ(runDbtool({"where", "common"}, environment).out, dir.filePath("bersama") + '\n');
}

TEST_F(CommandLineTest, ExitCodesForGoodAndBadUsage) {
    const struct {
        const char* name;
        QStringList arguments;
        int exitCode;
        QString errStart;  // the start of what goes to stderr
    } cases[] = {
        {"help", {"--help"}, 0, ""},
        {"where", {"where", "common"}, 0, ""},
        {"no arguments", {}, 2, "usage: dbtool init DIR store|common"},
        {"unknown command", {"create", dir.path(), "store"}, 2, "usage: "},
        {"unknown kind", {"init", dir.path(), "toko"}, 2, "usage: "},
        {"missing kind", {"demo", dir.path()}, 2, "usage: "},
        {"extra argument", {"where", "store", "now"}, 2, "usage: "},
        {"show without table", {"show", dir.path()}, 2, "usage: "},
        {"show of a missing file",
         {"show", dir.path(), "Siswa.db"},
         1,
         "dbtool: Table file Siswa.db not found in " + dir.path() + '\n'},
        {"init where a file blocks the directory",
         {"init", DBTOOL_EXECUTABLE "/x", "store"},
         1,
         "dbtool: Cannot create database directory " DBTOOL_EXECUTABLE "/x\n"},
    };
    // Usage mistakes end with 2 and the usage text, and failures while running end with 1 and a
    // "dbtool: " message. The last case points below the executable, which is a file, so the
    // directory cannot be made.
    for (const auto& c : cases) {
        ToolRun run = runDbtool(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.name;
        // An empty errStart compares an empty prefix and always passes, so the branch below checks
        // that successful runs write nothing to stderr.
        EXPECT_EQ(run.err.left(c.errStart.size()), c.errStart) << c.name;
        if (c.exitCode == 0) {
            EXPECT_EQ(run.err, "") << c.name;
        } else {
            EXPECT_FALSE(run.err.isEmpty()) << c.name;
        }
    }
}

}  // namespace
}  // namespace dbtool

int main(int argc, char** argv) {
    // The Qt application object exists for the whole run and is built before gtest takes its own
    // flags out of argc and argv.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
