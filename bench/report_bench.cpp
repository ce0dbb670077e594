// The report engine on a 100,000-row item list: the pages built from the
// table and written to PDF, against drawing the same strings at the same
// positions straight into QPdfWriter, each repeated five times (the ratio is
// of the medians), with the peak memory of each. Then the memory of a list
// of 1,000,000 students built and saved as PDF, as Urutama does.
#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <string>

#include "bench_support.h"
#include "db/format_settings.h"
#include "db/query.h"
#include "db/table.h"
#include "report/fonts.h"
#include "report/page_builder.h"
#include "report/pdf_writer.h"
#include "report/qrbands.h"
#include "report/qrprintables.h"
#include "report/quickrep.h"

namespace {

// Times the report engine turning an item table into pages and a PDF, against a QPainter loop that
// draws the same strings at the same millimetre positions straight into QPdfWriter, and records
// peak memory for both. A third case builds and saves a million-row student list for its memory
// alone. The item list is built once behind itemList() and shared by the first two cases, so the
// baseline's strings come from the engine's own pages. Every case calls ensureApplication() before
// any report object exists, and each resets the helpers' peak just before its loop.
constexpr int kRows = 100000;
constexpr int kStudents = 1000000;
// Bytes per mebibyte; every byte counter reported below is divided by it to give MB.
constexpr double kMB = 1024.0 * 1024.0;

// The widgets' application, on the offscreen platform unless told otherwise.
void ensureApplication() {
    // A function-local static, built on the first call and kept until exit, so later calls do
    // nothing. The variable must be set before QApplication is constructed, because the platform
    // plugin is chosen then. A QT_QPA_PLATFORM already set by the caller is left alone.
    static std::unique_ptr<QApplication> app = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        // argc and argv are static because QApplication needs them valid for its whole life, and a
        // local array would dangle once the lambda returns.
        static int argc = 1;
        static char name[] = "report_bench";
        static char* argv[] = {name, nullptr};
        return std::make_unique<QApplication>(argc, argv);
    }();
}

// The item list: a column header and one line per item.
struct ItemList {
    // Opened in the constructor and bound as rep's dataset. It is declared before rep, so rep is
    // destroyed first and never outlives its data.
    db::TTable items{nullptr, "Tablebrg"};
    report::TQuickRep rep{nullptr, "QuickRep1"};
    // Folder for the PDFs, removed with its contents when the ItemList is destroyed.
    QTemporaryDir out;

    ItemList() {
        // The process-wide format settings are set before the table opens, so both list cases
        // format values under the same settings.
        db::setFormatSettings(db::FormatSettings::english());
        items.SetDatabaseName(bench::itemDirectory(kRows));
        items.SetTableName("Barang.db");
        items.Open();
        rep.SetDataSet(&items);
        // One column-header band with three fixed labels, then a detail band with three fields of
        // items at the same x offsets (4.2, 44.5, 93.1), so each detail line sits under its
        // heading.
        auto* header = new report::TQRBand(&rep, "ColumnHeaderBand1", report::rbColumnHeader);
        new report::TQRLabel(header, "QRLabel1", "Kode Barang", 4.2, 4.2);
        new report::TQRLabel(header, "QRLabel2", "Nama Barang", 44.5, 4.2);
        new report::TQRLabel(header, "QRLabel3", "Harga", 93.1, 4.2);
        auto* detail = new report::TQRBand(&rep, "DetailBand1", report::rbDetail);
        new report::TQRDBText(detail, "QRDBText1", &items, "KodeBrg", 4.2, 4.2);
        new report::TQRDBText(detail, "QRDBText2", &items, "NamaBrg", 44.5, 4.2);
        new report::TQRDBText(detail, "QRDBText3", &items, "Harga", 93.1, 4.2);
    }
    // The same name always gives the same path, so every iteration overwrites the PDF of the one
    // before.
    QString pdfPath(const char* name) const { return QDir(out.path()).filePath(name); }
};

ItemList& itemList() {
    // The application has to exist before ItemList's constructor creates report objects. The
    // static list is built on the first call and shared by both list cases, which keeps its setup
    // out of both timings.
    ensureApplication();
    static ItemList list;
    return list;
}

void BM_ListToPdf_Ours(benchmark::State& state) {
    ItemList& list = itemList();
    // Resident memory with the table and application already loaded, reported as before_MB so
    // peak_MB can be read against it.
    const long long before = bench::residentBytes();
    // The peak is measured from here, not from any earlier case's high point.
    bench::resetPeak();
    size_t pages = 0;
    for (auto _ : state) {
        // Building every page from the table and writing the PDF are both inside the timed loop.
        // With Iterations(1), the body runs once per repetition.
        report::PageSet set = list.rep.buildPages();
        report::writePdf(set, list.pdfPath("ours.pdf"));
        pages += size_t(set.pageCount());
    }
    state.counters["peak_MB"] = double(bench::peakBytes()) / kMB;
    state.counters["before_MB"] = double(before) / kMB;
    // Average pages per iteration; with one iteration this is the list's page count.
    state.counters["pages"] = double(pages) / double(state.iterations());
    // kIsRate makes the library divide the page total by the measured time, giving pages per
    // second.
    state.counters["pages/s"] = benchmark::Counter(double(pages), benchmark::Counter::kIsRate);
    // File size over pages per iteration gives bytes per page, scaled by 100/1024 to KB per 100
    // pages. For example, a 2,048,000-byte file of 1,000 pages is 2,048 bytes a page, or 200 KB
    // per 100 pages.
    const double perPage = double(QFileInfo(list.pdfPath("ours.pdf")).size()) /
                           (double(pages) / double(state.iterations()));
    state.counters["KB_per_100_pages"] = perPage * 100 / 1024;
}
// Wall-clock time, so waiting on file writes counts as well as CPU.
BENCHMARK(BM_ListToPdf_Ours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime();

// The same strings at the same places, drawn with one font and no page
// model; the strings are in memory, as a document's would be.
void BM_ListToPdf_Baseline(benchmark::State& state) {
    ItemList& list = itemList();
    struct Placed {
        QPointF at;  // millimetres, top left
        QString text;
    };
    // Filled before timing: the engine builds the pages once and they are reduced to positions and
    // strings, so the loop only draws.
    std::vector<std::vector<Placed>> pages;
    {
        // Scoped so the PageSet is destroyed before memory is measured; only the copied strings
        // remain.
        report::PageSet built = list.rep.buildPages();
        for (int page = 0; page < built.pageCount(); ++page) {
            auto& out = pages.emplace_back();
            for (const report::PageItem& item : built.items(page)) {
                // Every item is taken as a TextItem; std::get throws std::bad_variant_access on
                // any other alternative.
                const auto& t = std::get<report::TextItem>(item);
                out.push_back({t.pos, t.text});
            }
        }
    }
    const long long before = bench::residentBytes();
    bench::resetPeak();
    size_t count = 0;
    for (auto _ : state) {
        // A new writer each iteration on the same file, so each run pays for opening and finishing
        // a whole PDF.
        QPdfWriter writer(list.pdfPath("baseline.pdf"));
        writer.setPageLayout(
            QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF()));
        // Resolution is in dots per inch and an inch is 25.4 mm. At 1200 dpi that is about 47.24
        // device pixels per millimetre.
        const double pxPerMm = writer.resolution() / 25.4;
        QPainter painter(&writer);
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPointSizeF(10);
        painter.setFont(font);
        // Ascent in device units at the writer's resolution. Positions are stored as top left but
        // drawText takes a baseline, so the ascent is added to y.
        const double ascent = QFontMetricsF(font, &writer).ascent();
        for (size_t i = 0; i < pages.size(); ++i) {
            // The first page exists once the painter begins, so only later pages call newPage.
            if (i > 0)
                writer.newPage();
            for (const Placed& p : pages[i]) {
                // A string at (44.5, 4.2) mm lands, at 1200 dpi, at x ≈ 2102.4 px and y ≈ 198.4 px
                // plus the ascent.
                painter.drawText(QPointF(p.at.x() * pxPerMm, p.at.y() * pxPerMm + ascent), p.text);
            }
        }
        // Ending the painter finishes the PDF inside the iteration, so writing the file is timed.
        painter.end();
        count += pages.size();
    }
    state.counters["peak_MB"] = double(bench::peakBytes()) / kMB;
    state.counters["before_MB"] = double(before) / kMB;
    state.counters["pages/s"] = benchmark::Counter(double(count), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_ListToPdf_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(5)
    ->UseRealTime();

// A Siswa.db of the given number of students (made once, kept in the
// temporary folder).
QString studentDirectory(int rows) {
    // The row count is part of the folder name, so lists of different sizes never share a file.
    const QString dirPath =
        QDir::temp().filePath(QStringLiteral("tokoku-bench-students-v1-%1").arg(rows));
    QDir dir(dirPath);
    // The marker is written only after the insert script has run, so a folder left without it is
    // rebuilt.
    if (dir.exists(QStringLiteral("ready")))
        return dirPath;
    // Clears any partial file so that CREATE TABLE starts from nothing.
    dir.removeRecursively();
    QDir().mkpath(dirPath);
    sqlite3* db = nullptr;
    sqlite3_open(dir.filePath(QStringLiteral("Siswa.db")).toUtf8().constData(), &db);
    // One script: the table is created, journaling and sync are turned off for the bulk insert,
    // and a recursive CTE yields i from 1 to rows inside one transaction. NPM is a fixed base plus
    // i, zero-padded to ten digits, so each is unique; i = 1 gives '2024000001'. Nama comes from a
    // multiply and modulo of i, so name order differs from NPM order. Nilai is i % 100, e.g. 50.0
    // for i = 250.
    const std::string sql =
        "CREATE TABLE \"Siswa\" (\"NPM\" VARCHAR(10) NOT NULL DEFAULT '', \"Nama\" VARCHAR(30) "
        "NOT NULL DEFAULT '', \"Alamat\" VARCHAR(40) NOT NULL DEFAULT '', \"Nilai\" FLOAT, "
        "PRIMARY KEY (\"NPM\"));"
        "PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN;"
        "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
        std::to_string(rows) +
        ") INSERT INTO Siswa SELECT printf('%010d', 2024000000 + i), "
        "'Siswa ' || printf('%07d', (i * 7919) % 1000003), "
        "'Jl. Merdeka ' || (i % 500) || ', Bandung', (i % 100) * 1.0 FROM n; COMMIT;";
    // sqlite3_exec runs the statements in order and stops at the first that fails.
    sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile marker(dir.filePath(QStringLiteral("ready")));
    // Opening write-only creates the file empty; its existence is all the check above reads.
    marker.open(QIODevice::WriteOnly);
    return dirPath;
}

// Urutama's list of students by name: its query, bands and printables, built
// into pages (as Preview does) and saved as PDF. peak_MB is the process's
// peak from before the query opens.
void BM_StudentList1M_Memory(benchmark::State& state) {
    ensureApplication();
    const QString directory = studentDirectory(kStudents);
    QTemporaryDir out;
    // Reset once before the query opens and never between build and write. after_build_MB is
    // therefore the peak through building, and peak_MB the peak through writing as well.
    bench::resetPeak();
    for (auto _ : state) {
        db::TQuery query(nullptr, "Query1");
        query.SetDatabaseName(directory);
        // The sort is over all million rows, before any page is built.
        query.SQL.Add("select* from siswa order by Nama");
        query.Open();
        report::TQuickRep rep(nullptr, "QuickRep1");
        rep.SetDataSet(&query);
        auto* title = new report::TQRBand(&rep, "TitleBand1", report::rbTitle);
        new report::TQRLabel(title, "QRLabel1", "QRLabel1", 74.1, 4.2);
        auto* header = new report::TQRBand(&rep, "ColumnHeaderBand1", report::rbColumnHeader);
        new report::TQRLabel(header, "QRLabel2", "NPM", 4.2, 2.1);
        new report::TQRLabel(header, "QRLabel3", "Nama", 21.2, 2.1);
        new report::TQRLabel(header, "QRLabel4", "Alamat", 57.1, 2.1);
        auto* group = new report::TQRGroup(&rep, "QRGroup1");
        new report::TQRDBText(group, "QRDBText1", &query, "Nama", 4.2, 2.1);
        new report::TQRDBText(group, "QRDBText2", &query, "Nama", 33.9, 2.1);
        auto* detail = new report::TQRBand(&rep, "DetailBand1", report::rbDetail);
        new report::TQRDBText(detail, "QRDBText3", &query, "NPM", 8.5, 2.1);
        new report::TQRDBText(detail, "QRDBText4", &query, "Nama", 48.7, 2.1);
        new report::TQRDBText(detail, "QRDBText5", &query, "Nilai", 88.9, 2.1);
        new report::TQRBand(&rep, "SummaryBand1", report::rbSummary);
        // The whole page set is held in memory before any PDF output, so after_build_MB includes
        // every page.
        report::PageSet pages = report::buildReportPages(rep);
        // Set inside the loop; with one iteration these are the values of the only run.
        state.counters["pages"] = double(pages.pageCount());
        state.counters["after_build_MB"] = double(bench::peakBytes()) / kMB;
        report::writePdf(pages, QDir(out.path()).filePath("students.pdf"));
    }
    state.counters["peak_MB"] = double(bench::peakBytes()) / kMB;
}
// Runs once, timed by wall clock.
BENCHMARK(BM_StudentList1M_Memory)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
