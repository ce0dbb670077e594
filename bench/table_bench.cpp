// The table layer on the million-row item table of the large store, each
// case against plain SQLite doing the same work on the same file. The first
// key and nearest searches after an open are measured apart from the steady
// state (repeated, counted by their median).
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <string>

#include "bench_support.h"
#include "db/format_settings.h"
#include "db/table.h"
#include "large_store.h"

namespace {

// Measures the table layer against direct SQLite calls on the same large item file. It covers
// opening and walking every row, key and nearest searches in steady state and as the first search
// after an open, a one-percent filter, and the memory an open table holds. Steady cases share one
// table opened once by openItems() and cycle through probe values taken from every 997th rowid.
// First-search cases open a fresh table each repetition and time only the search with manual
// timing. Raw cases read the file through read-only RawDb connections, and warmItemFile() precedes
// the walking and first-search cases so neither side reads from a cold disk.
constexpr int kRows = bench::kLargeItems;
// With ReportAggregatesOnly, each first-search case prints only its aggregates (mean, median and
// standard deviation) over these nine repetitions.
constexpr int kFirstSearchRepetitions = 9;

// A code and a name in the middle of their orders.
const QString kMiddleCode = bench::largeItemCode(kRows / 2 + 1234);
// The raw counterpart finds the first name at or after this one, ignoring case, so it need not
// match any row exactly.
const QString kMiddleName = QStringLiteral("Barang 5");

QString itemDirectory() {
    return bench::largeStoreDirectory();
}

// Read-only connection to the same Barang.db, closed when the object leaves scope; each raw case
// opens its own.
struct RawDb {
    sqlite3* db = nullptr;
    RawDb() {
        QString path = QDir(itemDirectory()).filePath("Barang.db");
        sqlite3_open_v2(path.toUtf8().constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    }
    ~RawDb() { sqlite3_close(db); }
};

db::TTable& openItems() {
    // Opened on the first call and never deleted, and shared by the steady search and filter
    // cases. searchSteadily restores the default index and the filter case leaves filtering off,
    // so each of these cases starts from the default view.
    static db::TTable* table = [] {
        db::setFormatSettings(db::FormatSettings::english());
        auto* t = new db::TTable(nullptr, "Tablebrg");
        t->SetDatabaseName(itemDirectory());
        t->SetTableName("Barang.db");
        t->Open();
        return t;
    }();
    return *table;
}

// Reads the whole file once, so that neither case pays for a cold cache.
void warmItemFile() {
    QFile file(QDir(itemDirectory()).filePath("Barang.db"));
    file.open(QIODevice::ReadOnly);
    // Reads 1 MiB chunks until read returns empty and discards the data; only the cache is filled.
    while (!file.read(1 << 20).isEmpty()) {
    }
}

// What an open table holds in memory after going to its last row and a key
// search in the middle. Registered first, so that no earlier case has left
// freed memory to reuse.
void BM_OpenTableMemory(benchmark::State& state) {
    db::setFormatSettings(db::FormatSettings::english());
    QString dir = itemDirectory();
    long long grown = 0;
    for (auto _ : state) {
        // Resident memory is read before the table is created and again after Open, Last and one
        // key search. The table is still alive at the second reading, so everything it holds
        // counts.
        long long before = bench::residentBytes();
        db::TTable t(nullptr, "Tablebrg");
        t.SetDatabaseName(dir);
        t.SetTableName("Barang.db");
        t.Open();
        t.Last();
        t.FindKey({kMiddleCode});
        grown = bench::residentBytes() - before;
    }
    // Only the last iteration's growth is kept; Iterations(1) makes that the only one.
    state.counters["resident_MB"] = double(grown) / (1024.0 * 1024.0);
}
BENCHMARK(BM_OpenTableMemory)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_OpenAndWalk_Ours(benchmark::State& state) {
    db::setFormatSettings(db::FormatSettings::english());
    QString dir = itemDirectory();
    // Warmed outside the loop so that the first of the three iterations does not read from disk.
    warmItemFile();
    for (auto _ : state) {
        db::TTable t(nullptr, "Tablebrg");
        t.SetDatabaseName(dir);
        t.SetTableName("Barang.db");
        t.Open();
        // Fields are looked up once per open, so the row loop only reads values.
        db::TField* code = t.FieldByName("KodeBrg");
        db::TField* name = t.FieldByName("NamaBrg");
        db::TField* stock = t.FieldByName("Stok");
        db::TField* price = t.FieldByName("Harga");
        db::TField* cost = t.FieldByName("HargaRata");
        double sum = 0;
        qsizetype chars = 0;
        // Visits every row in the table's default order; the raw case walks ORDER BY KodeBrg.
        for (t.First(); !t.Eof(); t.Next()) {
            // Two strings and three numbers per row. The raw case reads columns 0 and 1 as text
            // and 2 to 4 as doubles, by position in SELECT *.
            chars += code->AsString().size() + name->AsString().size();
            sum += stock->AsFloat() + price->AsFloat() + cost->AsFloat();
        }
        // The sums are passed to DoNotOptimize so the reads cannot be removed as unused.
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_OpenAndWalk_Ours)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_OpenAndWalk_Baseline(benchmark::State& state) {
    warmItemFile();
    RawDb raw;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // Prepared inside the loop, so each iteration pays for planning the query.
        sqlite3_prepare_v2(raw.db, "SELECT * FROM Barang ORDER BY KodeBrg", -1, &stmt, nullptr);
        double sum = 0;
        size_t chars = 0;
        while (sqlite3_step(stmt) == SQLITE_ROW) {
            // Text is copied out with its byte length rather than read in place, so this case also
            // builds a string per value.
            std::string code(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                             sqlite3_column_bytes(stmt, 0));
            std::string name(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1)),
                             sqlite3_column_bytes(stmt, 1));
            chars += code.size() + name.size();
            sum += sqlite3_column_double(stmt, 2) + sqlite3_column_double(stmt, 3) +
                   sqlite3_column_double(stmt, 4);
        }
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
    }
}
BENCHMARK(BM_OpenAndWalk_Baseline)->Unit(benchmark::kMillisecond)->Iterations(3);

// A column of rows spread over the whole table, for the searches.
std::vector<QString> probeColumn(const char* column) {
    std::vector<QString> out;
    RawDb raw;
    sqlite3_stmt* stmt = nullptr;
    // Takes about one row in 997. With rowids 1 to 1,000,000 that is 1,003 probes spread over the
    // file.
    const std::string sql = std::string("SELECT ") + column + " FROM Barang WHERE rowid % 997 = 0";
    sqlite3_prepare_v2(raw.db, sql.c_str(), -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out.push_back(
            QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))));
    sqlite3_finalize(stmt);
    return out;
}

const std::vector<QString>& probeCodes() {
    // Static, so the probe query runs once and every case reuses the same list.
    static const std::vector<QString> codes = probeColumn("KodeBrg");
    return codes;
}

const std::vector<QString>& probeNames() {
    static const std::vector<QString> names = probeColumn("NamaBrg");
    return names;
}

// The steady state: each search has been made once before the clock runs
// (the first search of a part of the table reads where its rows lie; see
// the first-search cases below).
template <typename Search>
void searchSteadily(benchmark::State& state, const QString& index,
                    const std::vector<QString>& probes, Search search) {
    db::TTable& t = openItems();
    // The warm-up loop searches every probe once before the timing loop, so no timed search is the
    // first in its part of the table.
    t.SetIndexName(index);
    for (const QString& probe : probes)
        search(t, probe);
    size_t i = 0;
    // Probes are cycled by modulo; with 1,003 probes, the 1,004th iteration reuses the first.
    for (auto _ : state)
        search(t, probes[i++ % probes.size()]);
    // Back to the default index, so a later case on the shared table starts in the default order.
    t.SetIndexName(QString());
}

void BM_FindKeyCode_Ours(benchmark::State& state) {
    // An empty index name, the same one searchSteadily restores at the end.
    searchSteadily(state, QString(), probeCodes(), [](db::TTable& t, const QString& code) {
        benchmark::DoNotOptimize(t.FindKey({code}));
    });
}
BENCHMARK(BM_FindKeyCode_Ours)->Unit(benchmark::kMicrosecond);

void BM_FindKeyCode_Baseline(benchmark::State& state) {
    RawDb raw;
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(raw.db, "SELECT rowid FROM Barang WHERE KodeBrg = ?", -1, &stmt, nullptr);
    const auto& codes = probeCodes();
    size_t i = 0;
    for (auto _ : state) {
        QByteArray c = codes[i++ % codes.size()].toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the bytes, because c is destroyed at the end of the
        // iteration.
        sqlite3_bind_text(stmt, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        // One step yields the first matching row or SQLITE_DONE. Reset rewinds the statement for
        // the next bind without preparing it again.
        benchmark::DoNotOptimize(sqlite3_step(stmt));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_FindKeyCode_Baseline)->Unit(benchmark::kMicrosecond);

void BM_FindNearestCode_Ours(benchmark::State& state) {
    std::vector<QString> prefixes;
    for (const QString& code : probeCodes())
        prefixes.push_back(code.left(4));
    searchSteadily(state, QString(), prefixes,
                   [](db::TTable& t, const QString& prefix) { t.FindNearest({prefix}); });
}
BENCHMARK(BM_FindNearestCode_Ours)->Unit(benchmark::kMicrosecond);

void BM_FindNearestName_Ours(benchmark::State& state) {
    // Searches on NamaIdx, with names taken exactly from the table.
    searchSteadily(state, QStringLiteral("NamaIdx"), probeNames(),
                   [](db::TTable& t, const QString& name) { t.FindNearest({name}); });
}
BENCHMARK(BM_FindNearestName_Ours)->Unit(benchmark::kMicrosecond);

void BM_FindNearestName_Baseline(benchmark::State& state) {
    RawDb raw;
    sqlite3_stmt* stmt = nullptr;
    // Returns the first row whose name is at or after the value, comparing ASCII letters without
    // case. rowid breaks ties among equal names.
    sqlite3_prepare_v2(raw.db,
                       "SELECT rowid FROM Barang WHERE NamaBrg COLLATE NOCASE >= ? "
                       "ORDER BY NamaBrg COLLATE NOCASE, rowid LIMIT 1",
                       -1, &stmt, nullptr);
    const auto& names = probeNames();
    size_t i = 0;
    for (auto _ : state) {
        QByteArray name = names[i++ % names.size()].toUtf8();
        sqlite3_bind_text(stmt, 1, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(stmt));
        sqlite3_reset(stmt);
    }
    sqlite3_finalize(stmt);
}
BENCHMARK(BM_FindNearestName_Baseline)->Unit(benchmark::kMicrosecond);

// The first search after the table opened, on a code and a name in the
// middle of the order. Nothing has needed the count of the view before it,
// so the search takes the count too.
template <typename Search>
void firstSearchAfterOpen(benchmark::State& state, const QString& index, Search search) {
    // Each repetition opens a new table outside the timed span. QElapsedTimer brackets only the
    // search, and SetIterationTime reports that span because these cases use manual time.
    db::setFormatSettings(db::FormatSettings::english());
    QString dir = itemDirectory();
    warmItemFile();
    for (auto _ : state) {
        db::TTable t(nullptr, "Tablebrg");
        t.SetDatabaseName(dir);
        t.SetTableName("Barang.db");
        // The index is set before Open, so the view opens already in that order.
        t.SetIndexName(index);
        t.Open();
        QElapsedTimer clock;
        clock.start();
        search(t);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        // The position is read after the clock stops, so the result is used without adding to the
        // time.
        benchmark::DoNotOptimize(t.RecNo());
    }
}

void BM_FirstFindKey_Ours(benchmark::State& state) {
    firstSearchAfterOpen(state, QString(), [&state](db::TTable& t) {
        // A missing code marks the case as failed instead of timing a miss.
        if (!t.FindKey({kMiddleCode}))
            state.SkipWithError("the code was not found");
    });
}
BENCHMARK(BM_FirstFindKey_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kFirstSearchRepetitions)
    ->ReportAggregatesOnly(true);

// A point query prepared and run on a fresh connection, with one value.
void firstPointQuery(benchmark::State& state, const char* sql, const QString& value) {
    warmItemFile();
    const QByteArray text = value.toUtf8();
    for (auto _ : state) {
        // The connection opens before the clock starts, as the table case's Open does; prepare,
        // bind, one step and finalize are all timed.
        RawDb raw;
        QElapsedTimer clock;
        clock.start();
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(raw.db, sql, -1, &stmt, nullptr);
        sqlite3_bind_text(stmt, 1, text.constData(), int(text.size()), SQLITE_TRANSIENT);
        benchmark::DoNotOptimize(sqlite3_step(stmt));
        sqlite3_finalize(stmt);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
    }
}

void BM_FirstFindKey_Baseline(benchmark::State& state) {
    firstPointQuery(state, "SELECT rowid FROM Barang WHERE KodeBrg = ?", kMiddleCode);
}
BENCHMARK(BM_FirstFindKey_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kFirstSearchRepetitions)
    ->ReportAggregatesOnly(true);

void BM_FirstFindNearestName_Ours(benchmark::State& state) {
    firstSearchAfterOpen(state, QStringLiteral("NamaIdx"),
                         [](db::TTable& t) { t.FindNearest({kMiddleName}); });
}
BENCHMARK(BM_FirstFindNearestName_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kFirstSearchRepetitions)
    ->ReportAggregatesOnly(true);

void BM_FirstFindNearestName_Baseline(benchmark::State& state) {
    firstPointQuery(state,
                    "SELECT rowid FROM Barang WHERE NamaBrg COLLATE NOCASE >= ? "
                    "ORDER BY NamaBrg COLLATE NOCASE, rowid LIMIT 1",
                    kMiddleName);
}
BENCHMARK(BM_FirstFindNearestName_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(kFirstSearchRepetitions)
    ->ReportAggregatesOnly(true);

void BM_FilterOnePercent_Ours(benchmark::State& state) {
    db::TTable& t = openItems();
    // The filter text is set once; the timed span covers only turning filtering on.
    t.SetFilter("Stok < 10");
    for (auto _ : state) {
        t.SetFiltered(true);
        // The count check and turning the filter off are paused, so each of the five timed spans
        // is one application of the filter.
        state.PauseTiming();
        // Expects exactly one row in a hundred to have Stok under 10; with 1,000,000 rows that is
        // 10,000.
        if (t.RecordCount() != kRows / 100)
            state.SkipWithError("filter kept the wrong rows");
        t.SetFiltered(false);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_FilterOnePercent_Ours)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same plan as ours: the file scanned, what the filter keeps sorted.
void BM_FilterOnePercent_Baseline(benchmark::State& state) {
    RawDb raw;
    for (auto _ : state) {
        sqlite3_stmt* stmt = nullptr;
        // The unary + stops SQLite from using an index on KodeBrg to order the rows. The kept rows
        // are therefore found by scanning and then sorted, and rowid breaks ties.
        sqlite3_prepare_v2(raw.db,
                           "SELECT rowid FROM Barang WHERE Stok < 10 ORDER BY +KodeBrg, rowid", -1,
                           &stmt, nullptr);
        // The row ids are collected, so the result is held in memory rather than just stepped
        // past.
        std::vector<long long> ids;
        while (sqlite3_step(stmt) == SQLITE_ROW)
            ids.push_back(sqlite3_column_int64(stmt, 0));
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(ids.data());
    }
}
BENCHMARK(BM_FilterOnePercent_Baseline)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace

namespace {

// Opening alone: reading the row ids of the view.
void BM_OpenOnly(benchmark::State& state) {
    db::setFormatSettings(db::FormatSettings::english());
    QString dir = itemDirectory();
    for (auto _ : state) {
        db::TTable t(nullptr, "Tablebrg");
        t.SetDatabaseName(dir);
        t.SetTableName("Barang.db");
        t.Open();
        // RecordCount is passed to DoNotOptimize so the open's work is used.
        benchmark::DoNotOptimize(t.RecordCount());
    }
}
// Unlike the walking and first-search cases, this case does not call warmItemFile.
BENCHMARK(BM_OpenOnly)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
