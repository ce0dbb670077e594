/*
 * Builds the report benchmark's item table once per size and keeps it on disk, reads memory
 * figures from /proc, and runs the registered cases through a reporter that adds ratios.
 * itemDirectory writes Barang.db through plain sqlite3 with one prepared insert inside a single
 * transaction, then creates a marker file; a directory without that marker is wiped and built
 * again. The memory functions read a process's status file, and resetPeak has to come before
 * peakBytes for the peak to cover only what follows. RatioReporter collects each family's time as
 * runs are reported and prints the ratios in Finalize, once every case has run.
 */
#include "bench_support.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

namespace {

// Fills the digits from the right, so value 37 with width 4 gives "0011"; higher digits beyond
// width are dropped.
QString base36(int value, int width) {
    static const char digits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
    QString out(width, QLatin1Char('0'));
    for (int i = width - 1; i >= 0; --i) {
        out[i] = QLatin1Char(digits[value % 36]);
        value /= 36;
    }
    return out;
}

// Throws SQLite's own message, or "?" when it gave none.
void exec(sqlite3* db, const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        std::string text = message ? message : "?";
        sqlite3_free(message);
        throw std::runtime_error(text);
    }
}

}  // namespace

QString itemDirectory(int rows) {
    // Kept in the temporary folder between runs; a marker file says the
    // table is complete.
    QString dirPath = QDir::temp().filePath(QStringLiteral("tokoku-bench-items-v1-%1").arg(rows));
    QDir dir(dirPath);
    if (dir.exists(QStringLiteral("ready")))
        return dirPath;
    // A directory without the marker may hold a half-written table, so it is removed and the table
    // is made from nothing.
    dir.removeRecursively();
    QDir().mkpath(dirPath);
    QString path = dir.filePath(QStringLiteral("Barang.db"));
    sqlite3* db = nullptr;
    sqlite3_open(path.toUtf8().constData(), &db);
    exec(db,
         "CREATE TABLE \"Barang\" ("
         "\"KodeBrg\" VARCHAR(5) NOT NULL DEFAULT '' CONSTRAINT \"KodeBrg\" CHECK "
         "(typeof(\"KodeBrg\")='text' AND length(\"KodeBrg\")<=5),"
         "\"NamaBrg\" VARCHAR(20) NOT NULL DEFAULT '' CONSTRAINT \"NamaBrg\" CHECK "
         "(typeof(\"NamaBrg\")='text' AND length(\"NamaBrg\")<=20),"
         "\"Stok\" FLOAT CONSTRAINT \"Stok\" CHECK (\"Stok\" IS NULL OR typeof(\"Stok\")='real'),"
         "\"Harga\" FLOAT CONSTRAINT \"Harga\" CHECK (\"Harga\" IS NULL OR "
         "typeof(\"Harga\")='real'),"
         "\"HargaRata\" FLOAT CONSTRAINT \"HargaRata\" CHECK (\"HargaRata\" IS NULL OR "
         "typeof(\"HargaRata\")='real'),"
         "PRIMARY KEY (\"KodeBrg\"));"
         "CREATE INDEX \"NamaIdx\" ON \"Barang\" (\"NamaBrg\" COLLATE NOCASE);");
    // Journal and sync are off because the file is only rebuilt, never repaired, and it counts as
    // finished only after COMMIT and the marker.
    exec(db, "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
    sqlite3_stmt* insert = nullptr;
    sqlite3_prepare_v2(db, "INSERT INTO Barang VALUES (?,?,?,?,?)", -1, &insert, nullptr);
    static const char letters[] = "BCDEFGHIJKLMNOPQRSTUVWXYZ";
    for (int i = 0; i < rows; ++i) {
        // The first 10,000 codes are 'A' plus four base-36 digits (i=37 gives A0011); after them
        // the letter cycles B..Z row by row and the digits count groups of 25, so i=10,026 gives
        // C0001.
        QString code = i < 10000
                           ? QStringLiteral("A") + base36(i, 4)
                           : QLatin1Char(letters[(i - 10000) % 25]) + base36((i - 10000) / 25, 4);
        QByteArray c = code.toUtf8();
        // Multiplying by 7919 scatters names away from code order: with rows 10, row 1 is named
        // "Barang 9".
        QByteArray name = QStringLiteral("Barang %1").arg((i * 7919) % rows).toUtf8();
        // SQLITE_TRANSIENT has SQLite copy the bytes at bind time, so the buffers may go when the
        // loop turns.
        sqlite3_bind_text(insert, 1, c.constData(), int(c.size()), SQLITE_TRANSIENT);
        sqlite3_bind_text(insert, 2, name.constData(), int(name.size()), SQLITE_TRANSIENT);
        sqlite3_bind_double(insert, 3, double(i % 1000));
        sqlite3_bind_double(insert, 4, 1000.0 + i % 5000);
        sqlite3_bind_double(insert, 5, 800.0 + i % 4000);
        sqlite3_step(insert);
        sqlite3_reset(insert);
    }
    sqlite3_finalize(insert);
    exec(db, "COMMIT");
    sqlite3_close(db);
    // The empty marker is written last, so only a complete table is ever reused.
    QFile marker(dir.filePath(QStringLiteral("ready")));
    marker.open(QIODevice::WriteOnly);
    return dirPath;
}

namespace {

// A "<key>: <n> kB" line of /proc/self/status, in bytes; 0 without one.
long long statusBytes(const std::string& wanted, const std::string& process = "self") {
    // Reads one key word; on a match it takes the number after it, otherwise it skips the rest of
    // the line. A missing file or key gives 0.
    std::ifstream status("/proc/" + process + "/status");
    std::string key;
    long long kilobytes = 0;
    while (status >> key) {
        if (key == wanted) {
            status >> kilobytes;
            return kilobytes * 1024;
        }
        std::getline(status, key);
    }
    return 0;
}

}  // namespace

long long residentBytes() {
    // RssAnon: the process's own resident memory. Pages of table files that
    // SQLite maps are shared page cache and are not counted.
    return statusBytes("RssAnon:");
}

void resetPeak() {
    // Writing 5 to clear_refs sets the kernel's VmHWM back to the current resident size.
    std::ofstream("/proc/self/clear_refs") << "5";
}

long long peakBytes() {
    return statusBytes("VmHWM:");
}

long long peakBytesOf(long long pid) {
    return statusBytes("VmHWM:", std::to_string(pid));
}

namespace {

// The console output, then the ratio of each "<Family>_Ours" case to its
// "<Family>_Baseline" case. A case run with repetitions counts by its median;
// one without, by its mean time per iteration.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    // Stores each run's adjusted real time under its function name: from aggregates only the
    // median, from plain runs the time itself; a later report of the same name replaces an earlier
    // one.
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred)
                continue;
            const std::string& family = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median")
                    medians_[family] = run.GetAdjustedRealTime();
            } else {
                means_[family] = run.GetAdjustedRealTime();
            }
            families_[family] = true;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRatios (ours / baseline, real time; medians where repeated):\n");
        for (const auto& [name, seen] : families_) {
            // The baseline's name is this one with "_Ours" replaced by "_Baseline"; a pair whose
            // baseline has no time prints nothing.
            auto at = name.find("_Ours");
            if (at == std::string::npos)
                continue;
            std::string base = name;
            base.replace(at, 5, "_Baseline");
            const double ours = timeOf(name);
            const double baseline = timeOf(base);
            if (baseline <= 0)
                continue;
            // The label skips the first three characters, so BM_GridShowAndLast_Ours prints as
            // GridShowAndLast.
            std::printf("  %-48s %6.2f\n", name.substr(0, at).c_str() + 3, ours / baseline);
        }
    }

  private:
    double timeOf(const std::string& family) const {
        if (auto it = medians_.find(family); it != medians_.end())
            return it->second;
        if (auto it = means_.find(family); it != means_.end())
            return it->second;
        return 0;
    }
    std::map<std::string, double> means_;
    std::map<std::string, double> medians_;
    std::map<std::string, bool> families_;
};

}  // namespace

void runBenchmarks() {
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
}

benchmark::internal::Benchmark* timedOnceRepeated(benchmark::internal::Benchmark* b,
                                                  int repetitions) {
    // With manual time, each case sets its own iteration time; only the aggregates, median among
    // them, reach the reporter.
    return b->Unit(benchmark::kMillisecond)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(repetitions)
        ->ReportAggregatesOnly(true);
}

}  // namespace bench
