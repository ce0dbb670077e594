// The main of every benchmark but those that run their cases beside an event
// loop of their own: the normal console output, then the ratio of each
// "<Family>_Ours" case to its "<Family>_Baseline" case (runBenchmarks).
#include <benchmark/benchmark.h>

#include "bench_support.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    bench::runBenchmarks();
    benchmark::Shutdown();
    return 0;
}
