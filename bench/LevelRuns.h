#pragma once
// Shared by the level benchmarks: a fresh engine with the game's scenes, and a scenario run
// timed whole, as a multiple of real time with the cost of a frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>

#include "engine/audio/AudioClip.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/store/Prefs.h"
#include "scenes/BuildList.h"
#include "scenes/sounds/GameSounds.h"

namespace benchlevels {

inline void freshEngine() {
    engine::Settings::use(engine::Settings{});  // a run's `assist on` does not carry into the next
    engine::Engine::reset();
    engine::Prefs::deleteAll();
    engine::Log::clear();
    scenes::registerAll(engine::Engine::get());
}

// Runs `script` from its first line each iteration, the sounds made before the clock runs.
inline void timeWalkthrough(benchmark::State& state, const std::filesystem::path& script) {
    if (!std::filesystem::exists(script)) {
        state.SkipWithError("no such scenario beside the sources");
        return;
    }
    scenes::GameSounds::registerAll();
    engine::AudioLibrary::preload();
    double simulated = 0, wall = 0;
    long frames = 0;
    for (auto _ : state) {
        freshEngine();
        engine::ScenarioRunner runner;
        const auto start = std::chrono::steady_clock::now();
        const engine::ScenarioResult r = runner.runFile(script);
        const auto end = std::chrono::steady_clock::now();
        if (!r.passed) {
            state.SkipWithError(r.message().c_str());
            break;
        }
        simulated += r.realSeconds;
        frames += r.frames;
        wall += std::chrono::duration<double>(end - start).count();
    }
    engine::Engine::reset();
    if (wall > 0) {
        state.counters["times_real_time"] = simulated / wall;
        state.counters["budget_ratio"] = 500.0 / (simulated / wall);
        state.counters["us_per_frame"] = wall * 1e6 / static_cast<double>(std::max(frames, 1L));
    }
}

}  // namespace benchlevels
