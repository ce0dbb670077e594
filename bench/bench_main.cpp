// The main of every benchmark: the normal console output, then the ratio of
// each "<Family>_Ours" case to its "<Family>_Baseline" case (of their medians
// when the cases are repeated).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

// Prints the normal console output, then one line per family with the ratio
// of the "_Ours" case to the "_Baseline" case.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // A repeated case counts by its median.
            if (run.run_type == Run::RT_Aggregate ? run.aggregate_name != "median"
                                                  : run.repetitions > 1) {
                continue;
            }
            std::string name = run.benchmark_name();
            times_[name] = run.GetAdjustedRealTime();
            units_[name] = run.time_unit;
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        std::printf("\nRatios (ours / baseline, real time):\n");
        for (auto& [name, time] : times_) {
            auto at = name.find("_Ours");
            if (at == std::string::npos)
                continue;
            std::string base = name;
            base.replace(at, 5, "_Baseline");
            auto it = times_.find(base);
            if (it == times_.end() || it->second <= 0)
                continue;
            std::printf("  %-48s %6.2f\n", name.substr(0, at).c_str() + 3, time / it->second);
        }
    }

  private:
    std::map<std::string, double> times_;
    std::map<std::string, benchmark::TimeUnit> units_;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
