// Every statement the programs run through a query, on tables of a million
// rows (the large store's items; its sales, lines and customers as they are;
// a million students and sale headers of the common directory made here),
// each case against plain SQLite producing the same rows in the same order
// the cheapest way it can. Statements that SQLite runs with the same plan
// share a case:
// - ItemInquiry: "Select * from barang where stok>='490'" (Kedaiva's item
//   inquiry): a condition off the key; the rows that match, sorted. Also
//   cold: the program's first statement on a file out of the system's cache.
// - ItemCodeGenerator: "Select * from barang where kodebrg like 'A%'" (the
//   item code generator), and the monthly numbers "Select * from Jual where
//   NoFaktur like '202612%'" and "Select * from Beli where NoBeli like
//   '202612%'": a search of the key's index by a prefix.
// - KeyLookup: "Select * from barang where kodebrg='A0001'" (the duplicate
//   code check): one row by its key.
// - DocumentLines: "Select * from subjual where NoFaktur='...'" and "Select
//   NoBeli, KodeBrg, Jumlah, HargaBeli From Subbeli where NoBeli='...'": the
//   lines of one document through the index on its number, in the order
//   they were added.
// - SalesReport: the sales report's join of the sales of a month with
//   their customers, ordered by date.
// - OpenMillionAndLast: "select * from barang", and "select* from juallat"
//   (the sale-number report's first statement): every row in key order.
// - SaleNumberRange: "select* from juallat where NoJual Between'...'and'...'":
//   a range of the key.
// - StudentsByName: "select* from siswa order by Nama": every row sorted by
//   a column without an index.
// - NewItem: "Insert into barang(...) values(...)" and a delete by the key
//   ("delete from pemakai where pemakai= '...'" is the same plan), each its
//   own durable write.
// - OrphanLines: "Delete from SubJual where NoFaktur='...'" (and SubBeli's):
//   lines of a number through their index; none are there.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "db/format_settings.h"
#include "db/query.h"
#include "dbtool/directory_init.h"
#include "large_store.h"

namespace {

constexpr int kCommonRows = 1000000;

void check(sqlite3* db, int rc, const char* what) {
    if (rc != SQLITE_OK && rc != SQLITE_ROW && rc != SQLITE_DONE)
        throw std::runtime_error(std::string(what) + ": " + sqlite3_errmsg(db));
}

// The sale numbers of the common directory's sale headers: five characters
// of 0-9A-Z (in the order SQLite sorts them) counting from 00000.
QString saleHeaderNumber(int position) {
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString number(5, QLatin1Char('0'));
    for (int i = 4; i >= 0; --i, position /= 36)
        number[i] = QLatin1Char(digits[position % 36]);
    return number;
}

// A common directory with a million students (Siswa.db) and a million sale
// headers (juallat.db), stored in an order unrelated to their keys. Made
// once into the temporary folder; a marker file says it is complete.
QString commonDirectory() {
    static const QString directory = [] {
        const QString path = QDir::temp().filePath(QStringLiteral("tokoku-bench-common-v1"));
        QDir dir(path);
        if (dir.exists(QStringLiteral("ready")))
            return path;
        dir.removeRecursively();
        dbtool::initDirectory(path, dbtool::DirectoryKind::Common);
        auto fill = [&](const char* file, const char* insert, auto bindRow) {
            sqlite3* db = nullptr;
            check(db, sqlite3_open(dir.filePath(QLatin1String(file)).toUtf8().constData(), &db),
                  file);
            check(db,
                  sqlite3_exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN",
                               nullptr, nullptr, nullptr),
                  file);
            sqlite3_stmt* stmt = nullptr;
            check(db, sqlite3_prepare_v2(db, insert, -1, &stmt, nullptr), insert);
            // A step coprime with the count visits every row once, out of
            // key order.
            for (qint64 i = 0; i < kCommonRows; ++i) {
                bindRow(stmt, int((i * 999983) % kCommonRows));
                check(db, sqlite3_step(stmt), insert);
                sqlite3_reset(stmt);
            }
            sqlite3_finalize(stmt);
            check(db, sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr), file);
            sqlite3_close(db);
        };
        auto text = [](sqlite3_stmt* stmt, int i, const QString& value) {
            const QByteArray t = value.toUtf8();
            sqlite3_bind_text(stmt, i, t.constData(), int(t.size()), SQLITE_TRANSIENT);
        };
        fill("Siswa.db", "INSERT INTO Siswa VALUES (?,?,?,?)", [&](sqlite3_stmt* s, int p) {
            text(s, 1, QStringLiteral("%1").arg(p, 10, 10, QLatin1Char('0')));
            text(s, 2, QStringLiteral("Siswa %1").arg((qint64(p) * 7919) % kCommonRows));
            text(s, 3, QStringLiteral("Jl. Kampus %1").arg(p % 500));
            sqlite3_bind_double(s, 4, double(p % 101));
        });
        const QDate first(2005, 1, 1);
        fill("juallat.db", "INSERT INTO juallat VALUES (?,?,?)", [&](sqlite3_stmt* s, int p) {
            text(s, 1, saleHeaderNumber(p));
            text(s, 2, first.addDays(p / 500).toString(Qt::ISODate));
            text(s, 3, QStringLiteral("Beli %1").arg(p % 997));
        });
        QFile marker(dir.filePath(QStringLiteral("ready")));
        marker.open(QIODevice::WriteOnly);
        return path;
    }();
    return directory;
}

// A plain connection to table files of a directory: the first opened, the
// others attached under their table's name. LIKE compares with case, as the
// query layer does; writes are durable as the query layer's are (a rollback
// journal, synced on commit), and the cache of pages read is as large.
struct RawDb {
    sqlite3* db = nullptr;
    RawDb(const QString& directory, const std::vector<QString>& files, bool write = false) {
        const QDir dir(directory);
        sqlite3_open_v2(dir.filePath(files.front()).toUtf8().constData(), &db,
                        write ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY, nullptr);
        exec(
            "PRAGMA case_sensitive_like = ON; PRAGMA journal_mode = DELETE; "
            "PRAGMA synchronous = FULL; PRAGMA cache_size = -32768");
        for (size_t i = 1; i < files.size(); ++i)
            exec(QStringLiteral("ATTACH '%1' AS \"%2\"")
                     .arg(dir.filePath(files[i]), QFileInfo(files[i]).completeBaseName())
                     .toStdString());
    }
    ~RawDb() { sqlite3_close(db); }
    RawDb(const RawDb&) = delete;
    RawDb& operator=(const RawDb&) = delete;

    void exec(const std::string& sql) {
        check(db, sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), sql.c_str());
    }

    // Runs a select with its values bound, reading every value of every
    // row; returns the rows.
    int select(const char* sql, const std::vector<std::string>& values = {}) {
        sqlite3_stmt* stmt = nullptr;
        check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), sql);
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(stmt, int(i) + 1, values[i].data(), int(values[i].size()),
                              SQLITE_STATIC);
        int rows = 0;
        double sum = 0;
        size_t chars = 0;
        const int columns = sqlite3_column_count(stmt);
        int rc;
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
            ++rows;
            for (int c = 0; c < columns; ++c) {
                if (sqlite3_column_type(stmt, c) == SQLITE_TEXT)
                    chars += size_t(sqlite3_column_bytes(stmt, c));
                else
                    sum += sqlite3_column_double(stmt, c);
            }
        }
        check(db, rc, sql);
        sqlite3_finalize(stmt);
        benchmark::DoNotOptimize(sum);
        benchmark::DoNotOptimize(chars);
        return rows;
    }

    // Runs a write with its values bound as one durable transaction;
    // returns the rows changed.
    int write(const char* sql, const std::vector<std::string>& values) {
        exec("BEGIN IMMEDIATE");
        sqlite3_stmt* stmt = nullptr;
        check(db, sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr), sql);
        for (size_t i = 0; i < values.size(); ++i)
            sqlite3_bind_text(stmt, int(i) + 1, values[i].data(), int(values[i].size()),
                              SQLITE_STATIC);
        check(db, sqlite3_step(stmt), sql);
        sqlite3_finalize(stmt);
        exec("COMMIT");
        return sqlite3_changes(db);
    }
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

// The report programs' query on the common directory.
db::TQuery& commonQuery() {
    static db::TQuery* query = [] {
        db::setFormatSettings(db::FormatSettings::english());
        auto* q = new db::TQuery(nullptr, "Query1");
        q->SetDatabaseName(commonDirectory());
        return q;
    }();
    return *query;
}

// Opens the statement as the programs do (closed, cleared, added, opened)
// and goes to its last row, reading a field there.
void openToLast(benchmark::State& state, db::TQuery& query, const QString& statement,
                const char* field) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(statement);
    query.Open();
    query.Last();
    benchmark::DoNotOptimize(query.FieldByName(field)->AsString());
    (void)state;
}

int execute(db::TQuery& query, const QString& statement) {
    query.Close();
    query.SQL.Clear();
    query.SQL.Add(statement);
    query.ExecSQL();
    return query.RowsAffected();
}

// A sale number of the large store that no sale has.
const char* const kNoSuchSale = "1999010001";

// The first and last day of a month of the large store's sales, as the
// sales report writes them into its statement (month/day/year).
struct Month {
    QDate first;
    QDate last;
};
Month reportMonth() {
    const QString number = bench::largeSaleNumber(12 * 8000);
    const QDate first(number.left(4).toInt(), number.mid(4, 2).toInt(), 1);
    return {first, first.addMonths(1).addDays(-1)};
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

void BM_ItemInquiry_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state)
        openToLast(state, query, "Select * from barang where stok>='490'", "KodeBrg");
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_ItemInquiry_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Reading the table and sorting what matches is the faster of SQLite's two
// ways to these rows in this order; the walk of the key's index looks up
// every row.
void BM_ItemInquiry_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"Barang.db"});
    int rows = 0;
    for (auto _ : state)
        rows = raw.select("SELECT * FROM Barang WHERE Stok >= 490 ORDER BY +KodeBrg, rowid");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ItemInquiry_Baseline)->Unit(benchmark::kMillisecond)->Repetitions(3);

// The same inquiry as the first statement of a program just started, on an
// item file that the system no longer holds in its cache (as after a night
// or a day of other work): every page read comes from the disk.
void dropFromSystemCache(const QString& path) {
    const int fd = ::open(path.toUtf8().constData(), O_RDONLY);
    if (fd >= 0) {
        ::posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
        ::close(fd);
    }
}

QString largeItemFile() {
    return QDir(bench::largeStoreDirectory()).filePath(QStringLiteral("Barang.db"));
}

void BM_ItemInquiryCold_Ours(benchmark::State& state) {
    db::setFormatSettings(db::FormatSettings::english());
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dropFromSystemCache(largeItemFile());
        state.ResumeTiming();
        db::TQuery query(nullptr, "Query1");
        query.SetDatabaseName(bench::largeStoreDirectory());
        openToLast(state, query, "Select * from barang where stok>='490'", "KodeBrg");
        rows = query.RecordCount();
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ItemInquiryCold_Ours)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(5);

void BM_ItemInquiryCold_Baseline(benchmark::State& state) {
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        dropFromSystemCache(largeItemFile());
        state.ResumeTiming();
        RawDb raw(bench::largeStoreDirectory(), {"Barang.db"});
        rows = raw.select("SELECT * FROM Barang WHERE Stok >= 490 ORDER BY +KodeBrg, rowid");
    }
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ItemInquiryCold_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5);

void BM_ItemCodeGenerator_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state) {
        openToLast(state, query, "Select * from barang where kodebrg like 'A%'", "KodeBrg");
        if (query.FieldByName("Kodebrg")->AsString() != "A9999")
            state.SkipWithError("the generator found the wrong code");
    }
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_ItemCodeGenerator_Ours)->Unit(benchmark::kMillisecond);

void BM_ItemCodeGenerator_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"Barang.db"});
    int rows = 0;
    for (auto _ : state)
        rows = raw.select("SELECT * FROM Barang WHERE KodeBrg LIKE 'A%' ORDER BY KodeBrg, rowid");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_ItemCodeGenerator_Baseline)->Unit(benchmark::kMillisecond);

void BM_KeyLookup_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state)
        openToLast(state, query, "Select * from barang where kodebrg='A0001'", "KodeBrg");
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_KeyLookup_Ours)->Unit(benchmark::kMicrosecond);

void BM_KeyLookup_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"Barang.db"});
    int rows = 0;
    for (auto _ : state)
        rows =
            raw.select("SELECT * FROM Barang WHERE KodeBrg = ? ORDER BY KodeBrg, rowid", {"A0001"});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_KeyLookup_Baseline)->Unit(benchmark::kMicrosecond);

void BM_DocumentLines_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    const QString number = bench::largeSaleNumber(bench::kLargeSales / 2);
    for (auto _ : state)
        openToLast(state, query, "Select * from subjual where NoFaktur='" + number + "'",
                   "KodeBrg");
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_DocumentLines_Ours)->Unit(benchmark::kMicrosecond);

void BM_DocumentLines_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"SubJual.db"});
    const std::string number = bench::largeSaleNumber(bench::kLargeSales / 2).toStdString();
    int rows = 0;
    for (auto _ : state)
        rows = raw.select("SELECT * FROM SubJual WHERE NoFaktur = ? ORDER BY rowid", {number});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_DocumentLines_Baseline)->Unit(benchmark::kMicrosecond);

void BM_SalesReport_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    const Month month = reportMonth();
    const QString statement =
        "Select Jual.Nofaktur, Jual.TglJual, Jual.Lunas, Customer.NamaCust, "
        "Customer.AlamatCust From Jual, Customer where Jual.Kodecust=Customer.KodeCust  and "
        "Jual.TglJual between '" +
        month.first.toString("MM/dd/yy") + "' and '" + month.last.toString("MM/dd/yy") +
        "' order by Jual.TglJual";
    for (auto _ : state)
        openToLast(state, query, statement, "NoFaktur");
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_SalesReport_Ours)->Unit(benchmark::kMillisecond);

void BM_SalesReport_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"Jual.DB", "Customer.db"});
    const Month month = reportMonth();
    const std::vector<std::string> range = {month.first.toString(Qt::ISODate).toStdString(),
                                            month.last.toString(Qt::ISODate).toStdString()};
    int rows = 0;
    for (auto _ : state)
        rows = raw.select(
            "SELECT Jual.NoFaktur, Jual.TglJual, Jual.Lunas, Customer.NamaCust, "
            "Customer.AlamatCust FROM Jual, Customer WHERE Jual.KodeCust = Customer.KodeCust "
            "AND Jual.TglJual BETWEEN ? AND ? ORDER BY Jual.TglJual",
            range);
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SalesReport_Baseline)->Unit(benchmark::kMillisecond);

void BM_OpenMillionAndLast_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state)
        openToLast(state, query, "select * from barang", "KodeBrg");
    state.counters["rows"] = query.RecordCount();
    query.Close();
}
BENCHMARK(BM_OpenMillionAndLast_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);

// Walking the key's index needs no sort; reading the table and sorting
// every row is slower.
void BM_OpenMillionAndLast_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"Barang.db"});
    for (auto _ : state)
        raw.select("SELECT * FROM Barang ORDER BY KodeBrg, rowid");
}
BENCHMARK(BM_OpenMillionAndLast_Baseline)->Unit(benchmark::kMillisecond)->Repetitions(3);

void BM_SaleNumberRange_Ours(benchmark::State& state) {
    db::TQuery& query = commonQuery();
    for (auto _ : state)
        openToLast(state, query, "select* from juallat where NoJual Between'0A000'and'0CZZZ'",
                   "NoJual");
    state.counters["rows"] = query.RecordCount();
}
BENCHMARK(BM_SaleNumberRange_Ours)->Unit(benchmark::kMillisecond);

void BM_SaleNumberRange_Baseline(benchmark::State& state) {
    RawDb raw(commonDirectory(), {"juallat.db"});
    int rows = 0;
    for (auto _ : state)
        rows =
            raw.select("SELECT * FROM juallat WHERE NoJual BETWEEN ? AND ? ORDER BY NoJual, rowid",
                       {"0A000", "0CZZZ"});
    state.counters["rows"] = rows;
}
BENCHMARK(BM_SaleNumberRange_Baseline)->Unit(benchmark::kMillisecond);

void BM_StudentsByName_Ours(benchmark::State& state) {
    db::TQuery& query = commonQuery();
    for (auto _ : state)
        openToLast(state, query, "select* from siswa order by Nama", "Nama");
    state.counters["rows"] = query.RecordCount();
    query.Close();
}
BENCHMARK(BM_StudentsByName_Ours)->Unit(benchmark::kMillisecond)->Repetitions(3);

// SQLite sorts within the cache of the main file; for a sort of a million
// wide rows its default cache is the faster.
void BM_StudentsByName_Baseline(benchmark::State& state) {
    RawDb raw(commonDirectory(), {"Siswa.db"});
    raw.exec("PRAGMA cache_size = -2000");
    int rows = 0;
    for (auto _ : state)
        rows = raw.select("SELECT * FROM Siswa ORDER BY Nama");
    state.counters["rows"] = rows;
}
BENCHMARK(BM_StudentsByName_Baseline)->Unit(benchmark::kMillisecond)->Repetitions(3);

// An item added and deleted again, each as its own write, so that the table
// keeps its million rows.
void BM_NewItem_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state) {
        const int added = execute(query,
                                  "Insert into barang(kodebrg,namabrg,stok,harga,hargarata) "
                                  "values('~0001','Barang baru','10','1500','1200')");
        const int deleted = execute(query, "delete from barang where kodebrg= '~0001'");
        if (added != 1 || deleted != 1)
            state.SkipWithError("the item was not added and deleted");
    }
}
BENCHMARK(BM_NewItem_Ours)->Unit(benchmark::kMillisecond);

void BM_NewItem_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"Barang.db"}, true);
    for (auto _ : state) {
        const int added = raw.write(
            "INSERT INTO Barang(KodeBrg,NamaBrg,Stok,Harga,HargaRata) VALUES (?,?,10.0,1500.0,"
            "1200.0)",
            {"~0001", "Barang baru"});
        const int deleted = raw.write("DELETE FROM Barang WHERE KodeBrg = ?", {"~0001"});
        if (added != 1 || deleted != 1)
            state.SkipWithError("the item was not added and deleted");
    }
}
BENCHMARK(BM_NewItem_Baseline)->Unit(benchmark::kMillisecond);

void BM_OrphanLines_Ours(benchmark::State& state) {
    db::TQuery& query = query1();
    for (auto _ : state)
        benchmark::DoNotOptimize(execute(
            query, QStringLiteral("Delete from SubJual where NoFaktur='%1'").arg(kNoSuchSale)));
}
BENCHMARK(BM_OrphanLines_Ours)->Unit(benchmark::kMicrosecond);

void BM_OrphanLines_Baseline(benchmark::State& state) {
    RawDb raw(bench::largeStoreDirectory(), {"SubJual.db"}, true);
    for (auto _ : state)
        benchmark::DoNotOptimize(
            raw.write("DELETE FROM SubJual WHERE NoFaktur = ?", {kNoSuchSale}));
}
BENCHMARK(BM_OrphanLines_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
