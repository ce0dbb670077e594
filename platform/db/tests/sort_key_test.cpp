// Sort keys compared in memory order rows exactly as SQLite's index does,
// with and without regard to case.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>

#include "db/sort_key.h"

namespace {

// A table of one column of every kind SQLite orders: empty, whole and
// fractional numbers, texts differing only in case, texts beyond ASCII, a
// blob; the same value twice (row ids then decide).
class SortKeyTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
        exec(
            "CREATE TABLE t (v);"
            "INSERT INTO t VALUES (NULL), (3), (2.5), (-1), ('b'), ('B'), ('a'), ('A'), "
            "('ab'), ('aB'), ('Ab'), (''), ('é'), ('E'), ('z'), ('[') , ('_'), (x'00ff'), "
            "(2.5), ('b'), (10), ('10'), ('a '), ('É');");
    }
    void TearDown() override { sqlite3_close(db); }
    void exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK);
    }
    // The rows' keys in SQLite's order of the statement.
    std::vector<db::SortKey> ordered(const char* sql) {
        std::vector<db::SortKey> keys;
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
        while (sqlite3_step(stmt) == SQLITE_ROW)
            keys.push_back(
                db::SortKey{db::readSortValues(stmt, 1, 1), sqlite3_column_int64(stmt, 0)});
        sqlite3_finalize(stmt);
        return keys;
    }
    sqlite3* db = nullptr;
};

TEST_F(SortKeyTest, InMemoryOrderIsSQLitesOrder) {
    struct Case {
        const char* sql;
        bool noCase;
    } cases[] = {
        {"SELECT rowid, v FROM t ORDER BY v, rowid", false},
        {"SELECT rowid, v FROM t ORDER BY v COLLATE NOCASE, rowid", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sql);
        const std::vector<db::SortKey> sqlite = ordered(c.sql);
        ASSERT_EQ(sqlite.size(), 24u);
        std::vector<db::SortKey> ours = sqlite;
        std::reverse(ours.begin(), ours.end());
        const std::vector<bool> noCase{c.noCase};
        std::stable_sort(ours.begin(), ours.end(), [&](const db::SortKey& a, const db::SortKey& b) {
            return db::compareSortKeys(a, b, noCase) < 0;
        });
        for (size_t i = 0; i < ours.size(); ++i)
            EXPECT_EQ(ours[i].rowid, sqlite[i].rowid) << "at " << i;
        for (size_t i = 1; i < sqlite.size(); ++i)
            EXPECT_LT(db::compareSortKeys(sqlite[i - 1], sqlite[i], noCase), 0) << "at " << i;
    }
}

TEST_F(SortKeyTest, ABoundValueFindsItsRowAgain) {
    const std::vector<db::SortKey> keys = ordered("SELECT rowid, v FROM t ORDER BY v, rowid");
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT count(*) FROM t WHERE v IS ?", -1, &stmt, nullptr);
    for (const db::SortKey& key : keys) {
        ASSERT_EQ(db::bindSortValue(stmt, 1, key.values[0]), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(stmt), SQLITE_ROW);
        EXPECT_GE(sqlite3_column_int64(stmt, 0), 1) << "row " << key.rowid;
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}

}  // namespace
