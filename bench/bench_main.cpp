// The main of every benchmark: the normal console output, then the ratio of
// each "<Family>_Ours" case to its "<Family>_Baseline" case. A case run with
// repetitions counts by its median; one without, by its mean time per
// iteration.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

namespace {

class RatioReporter : public benchmark::ConsoleReporter {
  public:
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
            auto at = name.find("_Ours");
            if (at == std::string::npos)
                continue;
            std::string base = name;
            base.replace(at, 5, "_Baseline");
            const double ours = timeOf(name);
            const double baseline = timeOf(base);
            if (baseline <= 0)
                continue;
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

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
