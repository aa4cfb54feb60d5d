// The days headless: each day's load, and each of its walkthroughs (tests/scenarios/dayN_*.scn)
// run as fast as it goes, as a multiple of real time with the cost of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/store/Prefs.h"
#include "scenes/BuildList.h"
#include "scenes/sounds/GameSounds.h"
#include "bench/LevelRuns.h"

namespace {

using benchlevels::freshEngine;

using Clock = std::chrono::steady_clock;

std::filesystem::path scenarios() {
    return std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" / "scenarios";
}

// A fresh engine with the sounds made, or the benchmark skipped when the day is not in the build.
bool freshEngineWithDay(benchmark::State& state, int day) {
    scenes::GameSounds::registerAll();
    engine::AudioLibrary::preload();
    freshEngine();
    if (engine::Engine::get().sceneExists(day)) return true;
    state.SkipWithError("the day is not in this build");
    return false;
}

void BM_DayLoad(benchmark::State& state) {
    const int day = static_cast<int>(state.range(0));
    if (!freshEngineWithDay(state, day)) return;
    engine::Engine& e = engine::Engine::get();
    std::vector<double> ms;
    for (auto _ : state) {
        const auto start = Clock::now();
        e.loadSceneNow(day);
        const auto end = Clock::now();
        ms.push_back(std::chrono::duration<double, std::milli>(end - start).count());
        e.loadSceneNow(0);
    }
    std::sort(ms.begin(), ms.end());
    if (!ms.empty()) {
        state.counters["median_ms"] = ms[ms.size() / 2];
        state.counters["budget_ratio"] = ms[ms.size() / 2] / 100.0;
    }
    engine::Engine::reset();
}
BENCHMARK(BM_DayLoad)->DenseRange(1, 15)->Unit(benchmark::kMillisecond)->MinTime(0.5);

// One headless frame of day N in play (the objective closed, the watchers on their rounds, the
// player standing at the start): the median of the frames, against the 50 us budget.
void BM_DayFrame(benchmark::State& state) {
    const int day = static_cast<int>(state.range(0));
    if (!freshEngineWithDay(state, day)) return;
    engine::Engine& e = engine::Engine::get();
    engine::ScenarioRunner runner;
    const engine::ScenarioResult started = runner.runText("load " + std::to_string(day) +
                                                          "\nframes 2\npress Objective_close\nframes 60\n");
    if (!started.passed) {
        state.SkipWithError(started.message().c_str());
        return;
    }
    std::vector<double> us;
    for (auto _ : state) {
        const auto start = Clock::now();
        e.tick(1.0f / 60.0f);
        us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::sort(us.begin(), us.end());
    if (!us.empty()) {
        state.counters["median_us"] = us[us.size() / 2];
        state.counters["budget_ratio"] = us[us.size() / 2] / 50.0;
    }
    engine::Engine::reset();
}
BENCHMARK(BM_DayFrame)->DenseRange(1, 15)->Unit(benchmark::kMicrosecond)->Iterations(3000);

void walkthrough(benchmark::State& state, const std::string& name) {
    benchlevels::timeWalkthrough(state, scenarios() / (name + ".scn"));
}

// Every day walkthrough beside the sources, one benchmark each.
[[maybe_unused]] const bool registered = [] {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& f : std::filesystem::directory_iterator(scenarios(), ec))
        if (f.path().extension() == ".scn" && f.path().stem().string().rfind("day", 0) == 0)
            names.push_back(f.path().stem().string());
    std::sort(names.begin(), names.end());
    for (const std::string& n : names)
        benchmark::RegisterBenchmark(("BM_Walkthrough/" + n).c_str(), [n](benchmark::State& s) { walkthrough(s, n); })
            ->Unit(benchmark::kMillisecond)
            ->MinTime(1.0);
    return true;
}();

}  // namespace

BENCHMARK_MAIN();
