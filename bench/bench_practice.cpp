// The practice house headless: one frame with the player walking in the living room, every
// component of the level awake and the probes meeting the valuables and the doors; and a whole
// walkthrough (the cash-target scenario) run as fast as it goes, as a multiple of real time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "scenes/BuildList.h"
#include "scenes/sounds/GameSounds.h"
#include "scenes/practice/PracticeHouse.h"
#include "bench/LevelRuns.h"

namespace {

using benchlevels::freshEngine;

using Clock = std::chrono::steady_clock;

void BM_PracticeFrame(benchmark::State& state) {
    scenes::GameSounds::registerAll();  // made before the clock runs
    engine::AudioLibrary::preload();
    freshEngine();
    engine::Engine& e = engine::Engine::get();
    if (!e.loadSceneNow(e.indexOfScene(scenes::PracticeHouse::kName).value_or(-1))) {
        state.SkipWithError("no practice scene");
        return;
    }
    engine::Scene& s = e.activeScene();
    e.runFrames(2, 1.0f / 60.0f);
    // Play starts, the player stands in the living room facing the back wall with its vase.
    s.findAny("Objective_close")->getComponent<engine::Button>()->click();
    engine::GameObject* player = s.findAny("Player");
    player->transform().setPosition({-1.0f, 0.03f, 4.2f});
    e.runFrames(2, 1.0f / 60.0f);
    auto* stick = s.findAny("Joystick")->getComponent<engine::Joystick>();

    std::vector<double> micros;
    micros.reserve(1 << 16);
    long frame = 0;
    for (auto _ : state) {
        // Up and down the room, across the vase and the door to the kitchen.
        stick->setInput((frame / 90) % 2 ? -0.6f : 0.6f, 0.0f);
        const auto start = Clock::now();
        e.tick(1.0f / 60.0f);
        const auto end = Clock::now();
        ++frame;
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p90_us"] = micros[micros.size() * 9 / 10];
        state.counters["budget_ratio"] = micros[micros.size() / 2] / 50.0;
    }
    engine::Engine::reset();
}
BENCHMARK(BM_PracticeFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The same scene with the watchers of its yard at work: the neighbour off the phone walking his
// rounds (movement, the door ray, his search's closeness check and the late animation step,
// opening and shutting the annex doors as he comes to them), the dog walking its beat by root
// motion and turning at its triggers, the camera watching; the player stands in the house.
void BM_PracticeWatchersFrame(benchmark::State& state) {
    engine::AudioLibrary::preload();
    freshEngine();
    engine::Engine& e = engine::Engine::get();
    if (!e.loadSceneNow(e.indexOfScene(scenes::PracticeHouse::kName).value_or(-1))) {
        state.SkipWithError("no practice scene");
        return;
    }
    engine::Scene& s = e.activeScene();
    e.runFrames(2, 1.0f / 60.0f);
    s.findAny("Objective_close")->getComponent<engine::Button>()->click();
    s.findAny("Player")->transform().setPosition({-1.0f, 0.03f, 4.2f});
    engine::Component* neighbour = s.findComponentByTypeName("Neighbour_controller");
    if (!neighbour) {
        state.SkipWithError("no neighbour in the practice scene");
        return;
    }
    const engine::Reflection r = neighbour->reflection();
    r.findField("Using_phone")->set("false");
    e.runFrames(2, 1.0f / 60.0f);

    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        const auto start = Clock::now();
        e.tick(1.0f / 60.0f);
        const auto end = Clock::now();
        if (micros.size() < micros.capacity())
            micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["p90_us"] = micros[micros.size() * 9 / 10];
        state.counters["budget_ratio"] = micros[micros.size() / 2] / 50.0;
    }
    engine::Engine::reset();
}
BENCHMARK(BM_PracticeWatchersFrame)->Unit(benchmark::kMicrosecond)->MinTime(2.0);

void BM_PracticeWalkthrough(benchmark::State& state) {
    benchlevels::timeWalkthrough(state, std::filesystem::path(__FILE__).parent_path().parent_path() / "tests" /
                                            "scenarios" / "practice_cash_target.scn");
}
BENCHMARK(BM_PracticeWalkthrough)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace

BENCHMARK_MAIN();
