// Queries on the million-row item table of the large store, each case against plain SQLite doing
// the same select on the same file: the item code generator (the last code
// that begins with a letter, at every first key stroke) and opening a select
// of every row and going to its last.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <string>

#include "bench_support.h"
#include "db/format_settings.h"
#include "db/query.h"
#include "large_store.h"

namespace {

// A plain connection to the item file, comparing LIKE with case as the
// query layer does.
struct RawDb {
    sqlite3* db = nullptr;
    RawDb() {
        QString path = QDir(bench::largeStoreDirectory()).filePath("Barang.db");
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
        sqlite3_exec(db, "PRAGMA case_sensitive_like = ON", nullptr, nullptr, nullptr);
    }
    ~RawDb() { sqlite3_close(db); }
};

// The store program's one query, which lives as long as the program.
db::TQuery& query1() {
    static db::TQuery* query = [] {
        db::setFormatSettings(db::FormatSettings::english());
        auto* q = new db::TQuery(nullptr, "Query1");
        q->SetDatabaseName(bench::largeStoreDirectory());
        return q;
    }();
    return *query;
}

// What an open result of a million rows holds in memory. Registered first,
// so that no earlier case has left freed memory to reuse.
void BM_OpenMillionMemory(benchmark::State& state) {
    db::setFormatSettings(db::FormatSettings::english());
    QString dir = bench::largeStoreDirectory();
    long long grown = 0;
    for (auto _ : state) {
        long long before = bench::residentBytes();
        db::TQuery query(nullptr, "Query1");
        query.SetDatabaseName(dir);
        query.SQL.Add("select * from barang");
        query.Open();
        query.Last();
        grown = bench::residentBytes() - before;
    }
    state.counters["resident_MB"] = double(grown) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenMillionMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ItemCodeGenerator_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state) {
        query.Close();
        query.SQL.Clear();
        query.SQL.Add("Select * from barang where kodebrg like 'A%'");
        query.Open();
        query.Last();
        QString code = query.FieldByName("Kodebrg")->AsString();
        if (code != "A9999")
            state.SkipWithError("the generator found the wrong code");
    }
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_ItemCodeGenerator_Ours)->Unit(benchmark::kMillisecond);

void BM_ItemCodeGenerator_Baseline(benchmark::State& state) {
    RawDb raw;
    int rows = 0;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw.db,
                           "SELECT * FROM Barang WHERE KodeBrg LIKE 'A%' ORDER BY KodeBrg, rowid",
                           -1, &stmt, nullptr);
        rows = 0;
        std::string last;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            ++rows;
            last.assign(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                        sqlite3_column_bytes(stmt, 0));
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(last);
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ItemCodeGenerator_Baseline)->Unit(benchmark::kMillisecond);

void BM_OpenMillionAndLast_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state) {
        query.Close();
        query.SQL.Clear();
        query.SQL.Add("select * from barang");
        query.Open();
        query.Last();
        benchmark::DoNotOptimize(query.FieldByName("KodeBrg")->AsString());
    }
    state.counters["rows"] = query.RecordCount();
    query.Close();
}
BENCHMARK(BM_OpenMillionAndLast_Ours)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenMillionAndLast_Baseline(benchmark::State& state) {
    RawDb raw;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw.db, "SELECT * FROM Barang ORDER BY KodeBrg, rowid", -1, &stmt,
                           nullptr);
        double sum = 0;
        size_t chars = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            chars += size_t(sqlite3_column_bytes(stmt, 0)) + size_t(sqlite3_column_bytes(stmt, 1));
            sum += sqlite3_column_double(stmt, 2) + sqlite3_column_double(stmt, 3) +
                   sqlite3_column_double(stmt, 4);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_OpenMillionAndLast_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);
}  // namespace
