// Kedaiva's start-up as a user waits for it: the whole program started as a
// process on a private X server (Xvfb) until its login window is mapped, on
// the demo store and on the large store (KEDAIVA_BENCH_ITEMS items, 1,000,000
// when unset); against a bare Qt window of the login's size started the
// same way, in the same run. Each case is repeated and counts by its median.
// The counter peak_MB is the process's peak resident memory (VmHWM) when its
// window appeared.
#include <benchmark/benchmark.h>

#include <QString>
#include <exception>
#include <memory>
#include <utility>

#include "bench_support.h"
#include "large_store.h"
#include "x_session.h"

namespace {

constexpr int kRepetitions = 15;

bench::XSession& session() {
    static std::unique_ptr<bench::XSession> instance = std::make_unique<bench::XSession>();
    return *instance;
}

void startUp(benchmark::State& state, const QString& program, const QStringList& environment) {
    double peak = 0;
    for (auto _ : state) {
        try {
            const bench::XSession::Launch launch = session().launch(program, environment);
            state.SetIterationTime(launch.milliseconds / 1000.0);
            peak = launch.peakMegabytes;
        } catch (const std::exception& e) {
            state.SkipWithError(e.what());
            break;
        }
    }
    state.counters["peak_MB"] = peak;
}

QStringList storeEnvironment(const QString& directory) {
    return {QStringLiteral("STORE_DATABASE_DIR=") + directory};
}

void BM_StartUpDemo_Ours(benchmark::State& state) {
    startUp(state, QStringLiteral(KEDAIVA_EXECUTABLE),
            storeEnvironment(bench::demoStoreDirectory()));
}

void BM_StartUpDemo_Baseline(benchmark::State& state) {
    startUp(state, QStringLiteral(BARE_WINDOW_EXECUTABLE), {});
}

void BM_StartUpLarge_Ours(benchmark::State& state) {
    startUp(state, QStringLiteral(KEDAIVA_EXECUTABLE),
            storeEnvironment(bench::largeStoreDirectory(bench::benchStoreItems())));
}

void BM_StartUpLarge_Baseline(benchmark::State& state) {
    startUp(state, QStringLiteral(BARE_WINDOW_EXECUTABLE), {});
}

// Registered in this order, each repeated and counted by its median.
const bool registered = [] {
    const std::pair<const char*, void (*)(benchmark::State&)> cases[] = {
        {"BM_StartUpDemo_Ours", BM_StartUpDemo_Ours},
        {"BM_StartUpDemo_Baseline", BM_StartUpDemo_Baseline},
        {"BM_StartUpLarge_Ours", BM_StartUpLarge_Ours},
        {"BM_StartUpLarge_Baseline", BM_StartUpLarge_Baseline},
    };
    for (const auto& [name, function] : cases)
        bench::timedOnceRepeated(benchmark::RegisterBenchmark(name, function), kRepetitions);
    return true;
}();

}  // namespace
