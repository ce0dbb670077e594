// The key order a one-table select gets: SQLite walks the key's index where
// the condition is read through it (or there is none), and otherwise reads
// what matches and sorts it; either way the rows come in the key's order,
// with the key's collation, NULLs first and ties in the order rows were added.
#include <gtest/gtest.h>

#include <map>

#include "db/database.h"
#include "db/query.h"
#include "db/sql_rewrite.h"
#include "query_tables.h"

using namespace db;

namespace {

enum class Order { None, Walked, Sorted };

// Rewrites the statement on the connection of the directory and picks its
// key order as a query does.
class KeyOrders {
  public:
    explicit KeyOrders(const QString& directory) : database_(Database::open(directory)) {}

    RewrittenStatement choose(const QString& text) {
        RewrittenStatement statement;
        rewriteStatement(
            text,
            [this](const QString& name) {
                return database_->attach(
                    name.endsWith(QLatin1String(".db"), Qt::CaseInsensitive) ? name : name + ".db");
            },
            &statement);
        chooseKeyOrder(*database_, &statement);
        EXPECT_TRUE(statement.sortedSql.isEmpty());
        return statement;
    }
    Order orderOf(const QString& text) {
        const QString sql = choose(text).sql;
        if (sql.contains(QLatin1String("ORDER BY +")))
            return Order::Sorted;
        return sql.contains(QLatin1String(".rowid")) ? Order::Walked : Order::None;
    }
    Database& database() { return *database_; }

  private:
    std::shared_ptr<Database> database_;
};

struct PlanCase {
    const char* statement;
    Order order;
};

TEST(KeyOrder, TheKeysIndexIsWalkedOnlyWhereTheConditionIsReadThroughIt) {
    querytest::Tables files;
    KeyOrders orders(files.dir());
    const PlanCase cases[] = {
        // No condition: the walk needs no sort.
        {"select * from barang", Order::Walked},
        // Conditions SQLite reads through the key's index.
        {"Select * from barang where kodebrg like 'A%'", Order::Walked},
        {"Select * from barang where kodebrg='A0001'", Order::Walked},
        {"select * from barang where kodebrg >= 'B'", Order::Walked},
        {"select * from barang where kodebrg between 'A' and 'B' and stok > '1'", Order::Walked},
        {"Select * from Jual where NoFaktur like'202612%'", Order::Walked},
        {"select* from juallat where NoJual Between'00000'and'00001'", Order::Walked},
        // The same text with a pattern that does not start with plain
        // characters: it cannot.
        {"Select * from barang where kodebrg like '%1'", Order::Sorted},
        {"Select * from barang where kodebrg like 'B%'", Order::Walked},
        // Conditions off the key's index: the rows that match are sorted.
        {"Select * from barang where stok>='10'", Order::Sorted},
        {"select * from barang b where b.stok < '10'", Order::Sorted},
        {"select * from barang where kodebrg = 'A0001' or stok > '5'", Order::Sorted},
        {"select * from barang where namabrg = 'Sabun'", Order::Sorted},
        {"select kodebrg, namabrg from barang where upper(kodebrg) = 'A0001'", Order::Sorted},
        // The key's index holds every column read: walking it looks up no row.
        {"select kodebrg from barang where kodebrg <> 'A0001'", Order::Walked},
        // A LIMIT can end the walk early.
        {"select kodebrg, stok from barang where stok < '100' limit 3", Order::Walked},
        // No key: the order rows were added, which reading the table gives.
        {"Select * from subjual where NoFaktur='2026120001'", Order::Walked},
        {"select * from subbeli where jumlah > '1'", Order::Walked},
        // An order of the statement's own, and a join: left as written.
        {"select* from siswa order by Nama", Order::None},
        {"select * from jual, customer where jual.kodecust = customer.kodecust", Order::None},
    };
    for (int round = 0; round < 2; ++round) {
        // The second round answers from what the connection kept.
        for (const PlanCase& c : cases) {
            SCOPED_TRACE(c.statement);
            EXPECT_EQ(orders.orderOf(c.statement), c.order);
        }
    }
}

TEST(KeyOrder, TheConnectionKeepsAnAnswerThatDoesNotHangOnTheValues) {
    querytest::Tables files;
    KeyOrders orders(files.dir());
    const std::map<QString, bool>& kept = orders.database().keyOrderPlans();
    // The plan of a LIKE hangs on its pattern: asked for every time.
    orders.choose("Select * from barang where kodebrg like 'A%'");
    EXPECT_EQ(kept.size(), 0u);
    orders.choose("Select * from barang where stok>='10'");
    orders.choose("Select * from barang where kodebrg='A0001'");
    EXPECT_EQ(kept.size(), 2u);
    // The same texts with other values.
    EXPECT_EQ(orders.orderOf("Select * from barang where stok>='99'"), Order::Sorted);
    EXPECT_EQ(orders.orderOf("Select * from barang where kodebrg='B0001'"), Order::Walked);
    EXPECT_EQ(kept.size(), 2u);
}

TEST(KeyOrder, AStatementSQLiteCannotPrepareKeepsItsTextAndFailsWhenRun) {
    querytest::Tables files;
    KeyOrders orders(files.dir());
    const RewrittenStatement statement = orders.choose("select * from barang where nosuch = '1'");
    EXPECT_FALSE(statement.sql.contains(QLatin1String("ORDER BY +")));
    TQuery query(nullptr, "Query1");
    query.SetDatabaseName(files.dir());
    query.SQL.Add("select * from barang where nosuch = '1'");
    try {
        query.Open();
        ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& e) {
        EXPECT_EQ(e.Message(),
                  "Query1: no such column: nosuch in: select * from barang where "
                  "nosuch = '1'");
    }
}

struct RowsCase {
    const char* condition;
    Order order;
    QStringList rows;
};

TEST(KeyOrder, RowsComeInTheKeysOrderWhicheverWayTheyAreRead) {
    // A key of a text compared without case and a number, with NULLs and
    // codes that differ only in case; rows added out of key order.
    dbtest::TempDatabase files;
    files.create("Kode.db",
                 "\"Kode\" VARCHAR(10) COLLATE NOCASE, \"Nomor\" FLOAT, \"Stok\" FLOAT, "
                 "PRIMARY KEY (\"Kode\", \"Nomor\")");
    files.exec("Kode.db",
               "INSERT INTO Kode VALUES ('abc',1,5),(NULL,2,1),('ABC',0,7),('b',NULL,4),"
               "('Abd',1,9),(NULL,2,3),('B',NULL,8),('a',3,2)");
    const RowsCase cases[] = {
        {"",
         Order::Walked,
         {"|2|1", "|2|3", "a|3|2", "ABC|0|7", "abc|1|5", "Abd|1|9", "b||4", "B||8"}},
        {" where stok >= '3'",
         Order::Sorted,
         {"|2|3", "ABC|0|7", "abc|1|5", "Abd|1|9", "b||4", "B||8"}},
        {" where kode >= 'AB'", Order::Walked, {"ABC|0|7", "abc|1|5", "Abd|1|9", "b||4", "B||8"}},
        {" where kode = 'abc'", Order::Walked, {"ABC|0|7", "abc|1|5"}},
        // LIKE compares with case, which the index without case cannot serve.
        {" where kode like 'a%'", Order::Sorted, {"a|3|2", "abc|1|5"}},
        {" where nomor = '2' or kode is null", Order::Sorted, {"|2|1", "|2|3"}},
        {" where stok < '5' or kode = 'b'",
         Order::Sorted,
         {"|2|1", "|2|3", "a|3|2", "b||4", "B||8"}},
    };
    KeyOrders orders(files.dir());
    TQuery query(nullptr, "Query1");
    query.SetDatabaseName(files.dir());
    for (const RowsCase& c : cases) {
        const QString statement = QStringLiteral("select * from kode") + c.condition;
        SCOPED_TRACE(statement.toStdString());
        EXPECT_EQ(orders.orderOf(statement), c.order);
        query.Close();
        query.SQL.Clear();
        query.SQL.Add(statement);
        query.Open();
        EXPECT_EQ(querytest::rowsOf(query), c.rows);
    }
}

}  // namespace
