#include <cstdio>

#include "app/Modes.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/scenario/ScenarioRunner.h"

int runScenario(const AppOptions& options) {
    using namespace engine;
    Engine& engine = Engine::get();
    if (!engine.loadSceneNow(options.startScene)) {
        std::fprintf(stderr, "tiptoe: scene %d could not be loaded\n", options.startScene);
        return 1;
    }
    ScenarioRunner runner;
    // The assist is applied when a day is built: switch it before the `load`.
    runner.addCommand(
        "assist",
        [](ScenarioRunner& r, const ScenarioRunner::Args& a) {
            if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return ScenarioStatus::fail("usage: " + r.usage());
            Settings::current().assist = a[0] == "on";
            return ScenarioStatus::ok();
        },
        "assist on|off");
    if (!runner.setStep(options.step)) {
        std::fprintf(stderr, "tiptoe: --step: must be more than 0 and at most 1\n");
        return 2;
    }
    const ScenarioResult result = runner.runFile(options.scenario);
    if (result.passed) {
        std::printf("%s\n", result.message().c_str());
        return 0;
    }
    std::fprintf(stderr, "%s\n", result.message().c_str());
    return 1;
}
