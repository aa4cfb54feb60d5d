// Client frames at 1280x720, drawn offscreen (run it under xvfb-run; Mesa's llvmpipe draws):
//   BM_HouseFixture    the renderer's house-sized test scene (some 400 meshes, a gameplay HUD)
//   BM_PracticeStart   the practice house as it opens: the objective screen over the street
//   BM_PracticePlay    the practice house in play (objective closed), the play HUD
//   BM_MenuMain        the menu's main screen over its night street (a profile made)
//   BM_MenuInventory   the menu with the inventory open: forty slots with their pictures
// Each iteration is one whole client frame: the engine frame, the world and canvas passes, and the
// wait until the frame is drawn. Counters: the median and the 99th percentile per frame, the time
// from the start of the process to the first finished frame of the fixture, and the processor time
// a frame takes: on this thread (the engine, our drawing code and llvmpipe's vertex work) and in the
// whole process (with llvmpipe's raster threads). The processor times hardly move with the load of
// a shared machine, where the wall-clock medians do.
// `bench_client --screenshot FILE.png` writes a frame of the fixture.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GameWindow.h"
#include "engine/render/InputMapper.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "scenes/BuildList.h"
#include "scenes/icons/GameIcons.h"
#include "tests/engine/render/HouseFixture.h"

namespace {

struct Client {
    engine::GameWindow window;
    std::unique_ptr<engine::Renderer> renderer;
    engine::InputMapper input;
    double firstFrameSeconds = -1;
    bool ok = false;
    std::unique_ptr<engine::Store> store = engine::Store::inMemory();

    Client() {
        engine::WindowOptions wo;
        wo.offscreen = true;
        std::string error, warning;
        if (!window.open(wo, error)) {
            std::fprintf(stderr, "bench_client: %s\n", error.c_str());
            return;
        }
        renderer = std::make_unique<engine::Renderer>();
        if (!renderer->init(error, warning)) {
            std::fprintf(stderr, "bench_client: %s\n", error.c_str());
            return;
        }
        engine::Prefs::use(store.get());
        engine::Engine::reset();
        engine::Engine::get().loadFixture(house_fixture::build, 100, "house");
        frame();
        firstFrameSeconds = engine::FrameStats::secondsSinceProcessStart();
        ok = true;
    }
    ~Client() {
        engine::Engine::reset();
        engine::Prefs::use(nullptr);
        renderer.reset();
        window.close();
    }
    void frame(bool tick = true) {
        if (tick) engine::Engine::get().tick(1.0f / 60.0f);
        window.beginFrame();
        engine::Renderer::Overlay o;
        o.joystick = input.joystickView();
        renderer->render(window.drawableWidth(), window.drawableHeight(), o);
        window.finish();
    }
};

double cpuMs(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

Client& client() {
    static Client c;
    return c;
}

// Loads the scene for a benchmark: the fixture, or a scene of the game by name (optionally
// with the objective screen closed through the HUD's own operation).
bool load(benchmark::State& state, const char* scene, bool play) {
    engine::Engine& e = engine::Engine::get();
    engine::Engine::reset();
    if (!scene) {
        e.loadFixture(house_fixture::build, 100, "house");
        return true;
    }
    scenes::registerAll(e);
    const auto index = e.indexOfScene(scene);
    if (!index || !e.loadSceneNow(*index)) {
        state.SkipWithError("no such scene");
        return false;
    }
    for (int i = 0; i < 30; ++i) e.tick(1.0f / 60.0f);
    if (play)
        if (engine::Component* hud = e.activeScene().findComponentByTypeName("GamePlay_UiController"))
            hud->callOperation("OnClickCloseBUtton");
    return true;
}

void run(benchmark::State& state, bool tick, const char* scene = nullptr, bool play = false,
         const char* menuScreen = nullptr) {
    Client& c = client();
    if (!c.ok) {
        state.SkipWithError("no OpenGL window (run under xvfb-run)");
        return;
    }
    if (!load(state, scene, play)) return;
    if (menuScreen)
        if (engine::Component* menu = engine::Engine::get().activeScene().findComponentByTypeName("MenuController")) {
            const std::string args[] = {menuScreen};
            menu->callOperation("Show_A_Screen_OnAnother", args);
        }
    for (int i = 0; i < 10; ++i) c.frame(tick);  // text and lamp set-up out of the way
    engine::FrameStats stats;
    const double thread0 = cpuMs(CLOCK_THREAD_CPUTIME_ID), process0 = cpuMs(CLOCK_PROCESS_CPUTIME_ID);
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        c.frame(tick);
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
        stats.add(ms);
        state.SetIterationTime(ms / 1000.0);
    }
    const double frames = static_cast<double>(std::max<std::size_t>(stats.count(), 1));
    state.counters["thread_cpu_ms"] = (cpuMs(CLOCK_THREAD_CPUTIME_ID) - thread0) / frames;
    state.counters["process_cpu_ms"] = (cpuMs(CLOCK_PROCESS_CPUTIME_ID) - process0) / frames;
    state.counters["median_ms"] = stats.median();
    state.counters["p99_ms"] = stats.percentile(99);
    state.counters["first_frame_s"] = c.firstFrameSeconds;
    state.counters["meshes"] = c.renderer->worldStats().drawn;
    state.counters["draw_calls"] = c.renderer->worldStats().drawCalls + c.renderer->uiDrawCalls();
}

// The menu with a profile, and optionally one of its screens shown over the main screen.
void runMenu(benchmark::State& state, const char* screen) {
    engine::Engine::reset();
    engine::Prefs::deleteAll();
    engine::Prefs::setInt("FirstTime", 1);
    engine::Prefs::setString("nameOfPlayer", "Sam");
    engine::Prefs::setInt("Cash", 640);
    engine::Prefs::setInt("RobbedHouses", 3);
    run(state, true, "MainMenu", false, screen);
    engine::Prefs::deleteAll();
}

void BM_HouseFixture(benchmark::State& state) { run(state, true); }
void BM_HouseFixtureDrawingOnly(benchmark::State& state) { run(state, false); }
void BM_PracticeStart(benchmark::State& state) { run(state, true, "practice"); }
void BM_PracticePlay(benchmark::State& state) { run(state, true, "practice", true); }

BENCHMARK(BM_HouseFixture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_HouseFixtureDrawingOnly)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_PracticeStart)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_PracticePlay)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
void BM_MenuMain(benchmark::State& state) { runMenu(state, nullptr); }
void BM_MenuInventory(benchmark::State& state) { runMenu(state, "InventoryScreen"); }
BENCHMARK(BM_MenuMain)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);
BENCHMARK(BM_MenuInventory)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace

int main(int argc, char** argv) {
    scenes::GameIcons::registerAll();  // the house fixture's HUD draws the game's icons
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--screenshot") == 0) {
            Client& c = client();
            if (!c.ok) return 1;
            for (int f = 0; f < 30; ++f) c.frame();
            std::string error;
            if (!engine::Screenshot::writePng(argv[i + 1], c.window.drawableWidth(), c.window.drawableHeight(),
                                              c.window.readPixels(), error)) {
                std::fprintf(stderr, "bench_client: %s\n", error.c_str());
                return 1;
            }
            return 0;
        }
    client();  // the first frame counts from the process start
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
