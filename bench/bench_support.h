// Shared by the benchmarks: a generated item table of a chosen size (the
// report benchmark's; the others use the large store of large_store.h), the
// process's own resident memory and its peak, and the run of the cases that
// prints, after them, the ratio of each measured case to its baseline (cases
// named "<Family>_Ours" and "<Family>_Baseline"); bench_main.cpp is the main
// of most benchmarks.
#pragma once

#include <benchmark/benchmark.h>
#include <QString>

namespace bench {

// The directory holding a generated Barang.db (the store's item table) of
// `rows` rows: codes of five characters, 10,000 of them beginning with 'A',
// stock spread evenly over 0..999 (so "Stok < 10" keeps 1 percent). Made once
// per process and per size.
QString itemDirectory(int rows);

// Resident memory of this process in bytes, without the pages of mapped
// files (those are the system's shared page cache).
long long residentBytes();

// The peak of this process's resident memory (all of it, mapped files too)
// since the last resetPeak, in bytes; resetPeak starts counting again from
// what is resident now.
void resetPeak();
long long peakBytes();
// The peak resident memory of another process (0 when it cannot be read).
long long peakBytesOf(long long pid);

// A case timed by hand once per repetition, in milliseconds, reported as the
// aggregates of its repetitions.
benchmark::internal::Benchmark* timedOnceRepeated(benchmark::internal::Benchmark* b,
                                                  int repetitions);

// Runs the cases chosen on the command line (benchmark::Initialize has read
// it) with the console output, then prints the ratio of each
// "<Family>_Ours" case to its "<Family>_Baseline" case, by the medians where
// repeated and by the mean time per iteration where not.
void runBenchmarks();

}  // namespace bench
