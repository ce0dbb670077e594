// A data grid on the million-row item table of the large store: opened,
// shown and moved to the last row, against a QTableView on a QSqlQueryModel
// over the same file fetched to the end, in the same run. The counter
// first_paint_ms is the time from before the table opens (ours), or before
// the database opens (the baseline), to the grid's first paint: what a user
// waits for between asking for the window and seeing its rows. Repeated;
// medians count.
//
// The grid's cost does not grow with the rows of its data set: the same grid
// opened and shown on an item table of 5,000,000 rows against 1,000,000 rows
// (both generated with plain sqlite3 in the temporary folder), and against a
// bare QTableView given 5,000,000 rows of a model that computes its cells
// (what the view itself costs per row: its row header keeps an entry per
// row). The time is to the first paint; heap_mb is the memory the case holds
// allocated then (what it allocated and had not freed: SQLite's page cache
// among it), counted from the allocator, so that memory freed by an earlier
// repetition and still resident does not hide it.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <QAbstractTableModel>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QScrollBar>
#include <QSqlDatabase>
#include <QSqlQueryModel>
#include <QTableView>

#include "bench_support.h"
#include "db/datasource.h"
#include "db/format_settings.h"
#include "db/table.h"
#include "large_store.h"
#include "ui/db_grid.h"
#include "ui/form.h"

namespace {

constexpr int kRows = bench::kLargeItems;

// The application lives until the process ends: destroying it among the
// static destructors at exit would run after Qt's own have gone.
QApplication& app() {
    static int argc = 1;
    static char name[] = "grid_bench";
    static char* argv[] = {name, nullptr};
    static QApplication* instance = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *instance;
}

// Lets the window paint everything that is due.
void paint(QWidget& window) {
    window.repaint();
    app().processEvents();
}

void BM_GridShowAndLast_Ours(benchmark::State& state) {
    app();
    db::setFormatSettings(db::FormatSettings::english());
    QString dir = bench::largeStoreDirectory();
    double firstPaintMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        db::TTable table(nullptr, "Tablebrg");
        table.SetDatabaseName(dir);
        table.SetTableName("Barang.db");
        table.Open();
        ui::TForm form(nullptr, "Form2");
        form.SetBounds(0, 0, 640, 480);
        db::TDataSource source(nullptr, "Databarang", &table);
        auto* grid = new ui::TDBGrid(&form, "DBGrid1");
        grid->SetAlign(ui::alClient);
        grid->SetDataSource(&source);
        form.Show();
        paint(form);
        firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
        table.Last();
        paint(form);
        if (table.RecNo() != kRows)
            state.SkipWithError("the grid is not on the last row");
    }
    state.counters["first_paint_ms"] = firstPaintMs;
}
BENCHMARK(BM_GridShowAndLast_Ours)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_GridShowAndLast_Baseline(benchmark::State& state) {
    app();
    QString path = QDir(bench::largeStoreDirectory()).filePath("Barang.db");
    double firstPaintMs = 0;
    for (auto _ : state) {
        QElapsedTimer clock;
        clock.start();
        {
            QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", "bench");
            db.setDatabaseName(path);
            db.open();
            QSqlQueryModel model;
            model.setQuery("SELECT * FROM Barang ORDER BY KodeBrg", db);
            while (model.canFetchMore())
                model.fetchMore();
            QTableView view;
            view.resize(640, 480);
            view.setModel(&model);
            view.show();
            paint(view);
            firstPaintMs = double(clock.nsecsElapsed()) / 1e6;
            view.scrollToBottom();
            view.setCurrentIndex(model.index(model.rowCount() - 1, 0));
            paint(view);
            if (model.rowCount() != kRows)
                state.SkipWithError("the model is not complete");
        }
        QSqlDatabase::removeDatabase("bench");
    }
    state.counters["first_paint_ms"] = firstPaintMs;
}
BENCHMARK(BM_GridShowAndLast_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

// The bytes allocated and not freed, small blocks and mapped ones.
double heapMegabytes() {
    const struct mallinfo2 info = mallinfo2();
    return double(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

// Opens a table of `rows` items and shows a grid on it until it has painted;
// the figures are those of the last repetition. Besides the whole (the
// case's time, heap_mb), the table's count of its rows, which the grid asks
// for its scroll bar, is taken apart: count_ms and count_heap_mb are the
// count's time and the memory it left held (SQLite's cache of the pages it
// read), grid_ms and grid_heap_mb the rest, the grid's own part.
void gridOnItems(benchmark::State& state, int rows) {
    app();
    db::setFormatSettings(db::FormatSettings::english());
    const QString dir = bench::itemDirectory(rows);
    double heapMb = 0;
    double countMs = 0;
    double countHeapMb = 0;
    double gridMs = 0;
    for (auto _ : state) {
        const double before = heapMegabytes();
        QElapsedTimer clock;
        clock.start();
        db::TTable table(nullptr, "Tablebrg");
        table.SetDatabaseName(dir);
        table.SetTableName("Barang.db");
        table.Open();
        const double opened = double(clock.nsecsElapsed()) / 1e6;
        const double openedHeap = heapMegabytes();
        const int counted = table.displayRowCount();
        countMs = double(clock.nsecsElapsed()) / 1e6 - opened;
        countHeapMb = heapMegabytes() - openedHeap;
        ui::TForm form(nullptr, "Form2");
        form.SetBounds(0, 0, 640, 480);
        db::TDataSource source(nullptr, "Databarang", &table);
        auto* grid = new ui::TDBGrid(&form, "DBGrid1");
        grid->SetAlign(ui::alClient);
        grid->SetDataSource(&source);
        form.Show();
        paint(form);
        const double totalMs = double(clock.nsecsElapsed()) / 1e6;
        state.SetIterationTime(totalMs / 1e3);
        gridMs = totalMs - opened - countMs;
        heapMb = heapMegabytes() - before;
        if (counted != rows || grid->verticalScrollBar()->maximum() < rows - 30)
            state.SkipWithError("the scroll bar does not count every row");
    }
    state.counters["heap_mb"] = heapMb;
    state.counters["count_ms"] = countMs;
    state.counters["count_heap_mb"] = countHeapMb;
    state.counters["grid_ms"] = gridMs;
    state.counters["grid_heap_mb"] = heapMb - countHeapMb;
}

void BM_GridOn5MRows_Ours(benchmark::State& state) {
    gridOnItems(state, 5'000'000);
}
BENCHMARK(BM_GridOn5MRows_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_GridOn5MRows_Baseline(benchmark::State& state) {
    gridOnItems(state, 1'000'000);
}
BENCHMARK(BM_GridOn5MRows_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// A model of `rows` rows whose cells are computed.
class CountingModel : public QAbstractTableModel {
  public:
    explicit CountingModel(int rows) : rows_(rows) {}
    int rowCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : rows_; }
    int columnCount(const QModelIndex& parent) const override { return parent.isValid() ? 0 : 5; }
    QVariant data(const QModelIndex& index, int role) const override {
        return role == Qt::DisplayRole ? QVariant(index.row() * 5 + index.column()) : QVariant();
    }

  private:
    int rows_;
};

void BM_GridVsTableView5M_Ours(benchmark::State& state) {
    gridOnItems(state, 5'000'000);
}
BENCHMARK(BM_GridVsTableView5M_Ours)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

void BM_GridVsTableView5M_Baseline(benchmark::State& state) {
    app();
    double heapMb = 0;
    for (auto _ : state) {
        const double before = heapMegabytes();
        QElapsedTimer clock;
        clock.start();
        CountingModel model(5'000'000);
        QTableView view;
        view.resize(640, 480);
        view.setModel(&model);
        view.show();
        paint(view);
        state.SetIterationTime(double(clock.nsecsElapsed()) / 1e9);
        heapMb = heapMegabytes() - before;
    }
    state.counters["heap_mb"] = heapMb;
}
BENCHMARK(BM_GridVsTableView5M_Baseline)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

}  // namespace
