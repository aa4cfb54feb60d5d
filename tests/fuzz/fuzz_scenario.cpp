// The scenario reader and runner on any script, against an empty scene: never crashes, and no
// script runs for more than a bounded number of frames.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoredTime.h"

namespace {
constexpr long kFrameBudget = 300;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    const std::string_view script(reinterpret_cast<const char*>(data), size);
    Engine::reset();
    Prefs::use(nullptr);
    Prefs::deleteAll();
    Log::clear();
    Time::useSystemWallClock();
    if (const auto start = StoredTime::parse("2026-06-01 12:00:00")) {
        const auto fixed = *start;
        Time::setWallClock([fixed] { return fixed; });
    }
    Engine::get().loadFixture([](Scene&) {}, 1, "Empty");

    ScenarioRunner runner;
    runner.setFrameBudget(kFrameBudget);
    const ScenarioResult r = runner.runText(script, "fuzz.scn");
    if (r.frames > kFrameBudget + 1 || (r.passed && !r.error.empty())) std::abort();
    (void)r.message();  // every outcome can be told
    Engine::reset();
    return 0;
}
