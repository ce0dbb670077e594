// A table file moved away or deleted while the program runs: a write to it,
// and a statement or table that names it, say that the file is gone and name
// it as it was on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <string>

#include "db/errors.h"
#include "db/query.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

// How the file leaves the directory.
struct Removal {
    const char* name;
    std::function<bool(const QString& path, const QString& elsewhere)> remove;
};

const Removal kRemovals[] = {
    {"moved away",
     [](const QString& path, const QString& elsewhere) {
         return QFile::rename(path, QDir(elsewhere).filePath("Jual.DB"));
     }},
    {"deleted", [](const QString& path, const QString&) { return QFile::remove(path); }},
};

// The message of the error the action raises, empty when it raises none.
std::string errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const EDatabaseError& e) {
        return e.Message().toStdString();
    }
    return std::string();
}

// The sale file is open in a table when it leaves the directory: a post to
// it, and a statement that names it, give the error.
TEST(MissingFileTest, AFileThatIsGoneIsNamedAsGone) {
    for (const Removal& removal : kRemovals) {
        SCOPED_TRACE(removal.name);
        dbtest::TempDatabase base;
        QTemporaryDir elsewhere;
        base.create("Jual.DB", dbtest::textColumn("NoFaktur", 10) + ", PRIMARY KEY (\"NoFaktur\")");
        base.exec("Jual.DB", "INSERT INTO Jual VALUES ('1')");
        TTable jual(nullptr, "Tablejual");
        jual.SetDatabaseName(base.dir());
        jual.SetTableName("Jual.DB");
        jual.Open();
        TQuery query(nullptr, "Query1");
        query.SetDatabaseName(base.dir());
        query.SQL.Add("Select * from Jual where NoFaktur like '2%'");

        ASSERT_TRUE(removal.remove(base.path("Jual.DB"), elsewhere.path()));
        jual.Insert();
        jual.FieldByName("NoFaktur")->SetAsString("2");
        EXPECT_EQ(errorOf([&] { jual.Post(); }),
                  "Tablejual (Jual.DB): the table file was moved or deleted while the program "
                  "ran; put it back and start the program again.");
        EXPECT_EQ(jual.State(), dsInsert);
        EXPECT_EQ(errorOf([&] { query.Open(); }),
                  "Query1: Table file 'Jual.DB' was moved or deleted from " +
                      base.dir().toStdString() +
                      " while the program ran; put it back and start the program again.");
        TTable again(nullptr, "Tablejual2");
        again.SetDatabaseName(base.dir());
        again.SetTableName("jual.db");
        EXPECT_EQ(errorOf([&] { again.Open(); }),
                  "Tablejual2: Table file 'Jual.DB' was moved or deleted from " +
                      base.dir().toStdString() +
                      " while the program ran; put it back and start the program again.");
    }
}

}  // namespace
