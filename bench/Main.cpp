// vyn-bench: the file, sound and scene benchmarks, and after them the ratios and limits that their figures are read
// against. Google Benchmark's own options apply (--benchmark_filter, --benchmark_min_time, ...). Exits with 1 when a
// benchmark stopped with an error.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/Benchmarks.h"

namespace {

// The console table as usual, keeping each benchmark's time per iteration for the summary.
// Colours only on a terminal.
class SummaryReporter : public benchmark::ConsoleReporter {
public:
    SummaryReporter() : ConsoleReporter(isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.error_occurred) failed_ = true;
            if (run.error_occurred) continue;
            // With repetitions the median stands for the benchmark.
            const bool median = run.run_type == Run::RT_Aggregate && run.aggregate_name == "median";
            if (run.run_type != Run::RT_Iteration && !median) continue;
            if (!median && medians_.count(run.run_name.function_name) != 0) continue;
            if (median) medians_.insert(run.run_name.function_name);
            milliseconds_[run.run_name.function_name] = run.GetAdjustedRealTime() * Scale(run.time_unit);
        }
    }

    // Whether a benchmark stopped with an error (a scene that could not be reached, a file that did not load).
    bool Failed() const { return failed_; }

    void PrintSummary() const {
        std::printf("\n%-24s %10s %10s\n", "reading", "measured", "goal");
        Ratio("PackRead / PlainRead", "PackRead", "PlainRead", 2.5);
        Ratio("MusicStream / BareVorbis", "MusicStream", "BareVorbis", 1.1);
        for (const char* scene : {"Town", "World", "Battle", "Items"}) {
            Limit("Logic/", scene, 0.33);
        }
        for (const char* scene : {"Town", "World", "Battle", "Items"}) {
            Limit("Frame/", scene, 16.7);
        }
    }

private:
    static double Scale(benchmark::TimeUnit unit) {
        switch (unit) {
            case benchmark::kNanosecond: return 1e-6;
            case benchmark::kMicrosecond: return 1e-3;
            case benchmark::kMillisecond: return 1.0;
            case benchmark::kSecond: return 1e3;
        }
        return 1.0;
    }

    const double* Find(const std::string& name) const {
        const auto found = milliseconds_.find(name);
        return found != milliseconds_.end() ? &found->second : nullptr;
    }

    void Ratio(const char* label, const char* over, const char* under, double goal) const {
        const double* a = Find(over);
        const double* b = Find(under);
        if (a == nullptr || b == nullptr || *b <= 0) return;
        const double ratio = *a / *b;
        std::printf("%-24s %9.2fx %9.2fx %s\n", label, ratio, goal, ratio <= goal ? "met" : "MISSED");
    }

    void Limit(const char* kind, const char* scene, double goalMs) const {
        const std::string name = std::string(kind) + scene;
        const double* ms = Find(name);
        if (ms == nullptr) return;
        std::printf("%-24s %7.3f ms %7.2f ms %s\n", name.c_str(), *ms, goalMs, *ms <= goalMs ? "met" : "MISSED");
    }

    std::map<std::string, double> milliseconds_;
    std::set<std::string> medians_;
    bool failed_ = false;
};

}  // namespace

int main(int argc, char** argv) {
    vyn::bench::RegisterFileBenchmarks();
    vyn::bench::RegisterMusicBenchmarks();
    vyn::bench::RegisterSceneBenchmarks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    SummaryReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    vyn::bench::ReleaseSceneBenchmarks();
    reporter.PrintSummary();
    benchmark::Shutdown();
    return reporter.Failed() ? 1 : 0;
}
