// One pass of the game in its busiest scene against its floor (the same
// blits and flip done directly with SDL), side by side at 32 and 16 bits
// per pixel, on SDL's dummy drivers. Prints the times and, at the end, the
// ratio of each pass to its floor in CPU time (medians of the repetitions;
// CPU time, as the wall clock counts whatever else the machine runs).
#include <cstdio>
#include <map>
#include <string>

#include <benchmark/benchmark.h>

#include "BlitRecorder.h"
#include "BusiestScene.h"

namespace {

void presented_pass(benchmark::State& state)
{
    BusiestScene scene;
    if (!scene.start(int(state.range(0)))) {
        state.SkipWithError("the busiest scene could not be set");
        return;
    }
    for (auto _ : state)
        scene.run_pass();
}

void floor_of_pass(benchmark::State& state)
{
    BusiestScene scene;
    if (!scene.start(int(state.range(0)))) {
        state.SkipWithError("the busiest scene could not be set");
        return;
    }
    BlitRecorder floor;
    floor.record([&scene] { scene.run_pass(); });
    state.counters["blits"] = double(floor.blit_count());
    for (auto _ : state)
        floor.run_floor(scene.screen);
}

BENCHMARK(presented_pass)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK(floor_of_pass)->Arg(32)->Arg(16)->Unit(benchmark::kMicrosecond);

// The console's report, then one line per depth: pass time / floor time.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median")
                continue;
            median[run.run_name.function_name][run.run_name.args] = run.GetAdjustedCPUTime();
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        for (const auto& [depth, pass_time] : median["presented_pass"]) {
            double floor_time = median["floor_of_pass"][depth];
            if (floor_time > 0)
                std::printf("presented pass / floor at %s bpp: %.2fx (%.1f / %.1f us)\n",
                            depth.c_str(), pass_time / floor_time, pass_time, floor_time);
        }
    }

private:
    std::map<std::string, std::map<std::string, double>> median;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
