// The statement watcher: while one is set, a statement that runs long asks it
// now and then whether to go on; an answer of false stops the statement, which
// fails and leaves its query or table closed. Without a watcher nothing is
// asked, and statements run to their end. Read statements left open are not
// reset while a statement waits for the watcher's answer.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <functional>

#include "db/database.h"
#include "db/errors.h"
#include "db/query.h"
#include "db/table.h"
#include "test_support.h"

using namespace db;

namespace {

class StatementWatcherTest : public ::testing::Test {
  protected:
    void SetUp() override {
        files.createItems();
        QString rows;
        for (int n = 0; n < 3000; ++n)
            rows += QStringLiteral("%1('B%2','Barang %3',1,1000,800)")
                        .arg(n ? "," : "")
                        .arg(n, 4, 10, QChar('0'))
                        .arg((n * 7919) % 3000);
        files.exec("Barang.db", "INSERT INTO Barang VALUES " + rows);
        query.SetDatabaseName(files.dir());
        query.SQL.Add("select * from barang order by NamaBrg");
        table.SetDatabaseName(files.dir());
        table.SetTableName("Barang.db");
    }
    void TearDown() override { Database::setStatementWatcher({}); }

    // Opens the data set; the error's message, or "" when it opened.
    static QString openError(TDataSet& dataSet) {
        try {
            dataSet.Open();
        } catch (const EDatabaseError& e) {
            return e.Message();
        }
        return QString();
    }

    dbtest::TempDatabase files;
    TQuery query{nullptr, "Query1"};
    TTable table{nullptr, "Table1"};
};

TEST_F(StatementWatcherTest, AWatcherThatGoesOnIsAskedAndTheStatementRunsToItsEnd) {
    int asked = 0;
    EXPECT_FALSE(Database::setStatementWatcher([&] {
        EXPECT_TRUE(Database::watching());
        ++asked;
        return true;
    }));
    EXPECT_EQ(openError(query), "");
    EXPECT_GT(asked, 0);
    EXPECT_EQ(query.RecordCount(), 3000);
    EXPECT_FALSE(Database::watching());
}

TEST_F(StatementWatcherTest, AWatcherThatStopsMakesTheStatementFailAndItsDataSetStaysClosed) {
    struct Case {
        const char* name;
        TDataSet* dataSet;
    };
    const Case cases[] = {{"a query", &query}, {"a table", &table}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int asked = 0;
        Database::setStatementWatcher([&] {
            ++asked;
            return false;
        });
        EXPECT_TRUE(openError(*c.dataSet).endsWith("interrupted"))
            << openError(*c.dataSet).toStdString();
        EXPECT_FALSE(c.dataSet->Active());
        EXPECT_GT(asked, 0);

        // Without the watcher the same statement runs again, to its end.
        Database::setStatementWatcher({});
        EXPECT_EQ(openError(*c.dataSet), "");
        EXPECT_EQ(c.dataSet->RecordCount(), 3000);
        c.dataSet->Close();
    }
}

TEST_F(StatementWatcherTest, WithoutAWatcherNothingIsAsked) {
    int asked = 0;
    Database::setStatementWatcher([&] {
        ++asked;
        return true;
    });
    const std::function<bool()> replaced = Database::setStatementWatcher({});
    EXPECT_TRUE(replaced);
    EXPECT_EQ(openError(query), "");
    EXPECT_EQ(asked, 0);
}

// A table walk keeps its statement open until control returns to the event
// loop; a watcher that lets events run meanwhile does not have it reset
// under a statement that is still running.
TEST_F(StatementWatcherTest, ReadStatementsAreNotResetWhileAStatementWaitsForTheWatcher) {
    table.Open();
    table.First();
    table.Next();
    int released = 0;
    Database::open(files.dir())->registerReader([&] { ++released; }, this);
    Database::setStatementWatcher([&] {
        QCoreApplication::processEvents();
        return true;
    });
    EXPECT_EQ(openError(query), "");
    EXPECT_EQ(released, 0) << "a reader was reset while a statement ran";
    Database::setStatementWatcher({});
    QCoreApplication::processEvents();
    EXPECT_EQ(released, 1);
    Database::open(files.dir())->unregisterReader(this);
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
