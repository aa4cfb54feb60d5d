// The engine's own cost per frame: a scene of 1,000 objects with one updating component each, and
// routines resumed every frame. Figures go to docs/performance.md.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace {

using namespace engine;

constexpr int kObjects = 1000;
constexpr double kFrameBudgetMicros = 50.0;

// A typical small behaviour: moves its object a little each frame.
class Drifter : public Component {
    TT_COMPONENT(Drifter)
public:
    void Update() override { transform().translate(Vec3(0, 0, 0.01f) * Time::deltaTime()); }
};

class Idle : public Component {
    TT_COMPONENT(Idle)
};

Routine everyFrame(int* resumes) {
    for (;;) {
        ++*resumes;
        co_await NextFrame();
    }
}

// Times each iteration and reports the median frame and its ratio to the budget.
template <class Body>
void timeFrames(benchmark::State& state, Body&& body) {
    std::vector<double> micros;
    micros.reserve(1 << 16);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        body();
        const auto t1 = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(t1 - t0).count());
    }
    if (micros.empty()) return;
    std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
    const double median = micros[micros.size() / 2];
    state.counters["median_us"] = median;
    state.counters["budget_ratio"] = median / kFrameBudgetMicros;
}

void BM_FrameWith1000UpdatingObjects(benchmark::State& state) {
    Engine::reset();
    Engine& e = Engine::get();
    e.loadFixture([](Scene& s) {
        for (int i = 0; i < kObjects; ++i) s.createObject("Object").addComponent<Drifter>();
    });
    e.tick(1.0f / 60);  // Start
    timeFrames(state, [&] { e.tick(1.0f / 60); });
    state.SetItemsProcessed(state.iterations() * kObjects);
    Engine::reset();
}
BENCHMARK(BM_FrameWith1000UpdatingObjects);

void BM_RoutineResume(benchmark::State& state) {
    Engine::reset();
    Engine& e = Engine::get();
    std::vector<Idle*> hosts;
    e.loadFixture([&](Scene& s) {
        for (int i = 0; i < kObjects; ++i) hosts.push_back(&s.createObject("Host").addComponent<Idle>());
    });
    int resumes = 0;
    for (Idle* h : hosts) h->startRoutine(everyFrame(&resumes));
    e.tick(1.0f / 60);
    resumes = 0;
    timeFrames(state, [&] { e.tick(1.0f / 60); });
    benchmark::DoNotOptimize(resumes);
    // Items are resumes: the time per item is the cost of one routine step.
    state.SetItemsProcessed(static_cast<long>(resumes));
    Engine::reset();
}
BENCHMARK(BM_RoutineResume);

}  // namespace

BENCHMARK_MAIN();
