// Kedaiva's start-up up to the login window, as a user waits for it: the
// Qt application made, the program's application object, every window and
// the data module created (the item table opened on the demo store
// directory), the login window shown and painted once; against the same for a
// bare Qt window of the login's size, in the same run. Freeing everything
// again is left out of both measures.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDate>
#include <QTemporaryDir>
#include <QWidget>
#include <optional>

#include "bench_support.h"
#include "dbtool/demo.h"
#include "startup.h"
#include "ui/application.h"
#include "ui/form.h"

namespace {

int argc = 1;
char name[] = "kedaiva_bench";
char* argv[] = {name, nullptr};

// The demo store directory the program reads, made once; the platform is the
// offscreen one unless told otherwise.
void prepare() {
    static QTemporaryDir store;
    static bool ready = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        dbtool::loadDemoRows(store.path(), dbtool::DirectoryKind::Store, QDate::currentDate());
        qputenv("STORE_DATABASE_DIR", store.path().toLocal8Bit());
        return true;
    }();
    (void)ready;
}

void BM_StartUpToLogin_Ours(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        std::optional<QApplication> qtApplication(std::in_place, argc, argv);
        std::optional<ui::TApplication> application(std::in_place);
        if (!kedaiva::createForms(*application))
            state.SkipWithError("the start-up failed");
        ui::TForm* login = application->MainForm();
        login->Show();
        login->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        application.reset();
        QCoreApplication::processEvents();
        qtApplication.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToLogin_Ours)->Unit(benchmark::kMillisecond);

void BM_StartUpToLogin_Baseline(benchmark::State& state) {
    prepare();
    for (auto _ : state) {
        std::optional<QApplication> qtApplication(std::in_place, argc, argv);
        std::optional<QWidget> window(std::in_place);
        window->setWindowTitle(QStringLiteral("Frmlogin"));
        window->resize(320, 170);
        window->show();
        window->repaint();
        QCoreApplication::processEvents();
        state.PauseTiming();
        window.reset();
        QCoreApplication::processEvents();
        qtApplication.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartUpToLogin_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
