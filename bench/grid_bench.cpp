// A data grid on the million-row item table of the large store: opened,
// shown and moved to the last row, against a QTableView on a QSqlQueryModel
// over the same file fetched to the end, in the same run. The counter
// first_paint_ms is the time from before the table opens (ours), or before
// the database opens (the baseline), to the grid's first paint: what a user
// waits for between asking for the window and seeing its rows. Repeated;
// medians count.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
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

}  // namespace
