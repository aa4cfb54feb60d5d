/*
 * Loads the start scene, plays the scenario file on it and turns the outcome into an exit code: 0
 * with the message on stdout when it passes, 1 when it fails or the scene does not load, 2 when
 * the step is refused.
 */
#include <cstdio>

#include "app/Modes.h"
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
