// The house-file loader on any text: never crashes; checking and building agree (a file the
// check passes builds, except for references only the built scene can show, and a file the
// check refuses builds nothing); a built house runs a few frames.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/store/Prefs.h"
#include "scenes/kit/HouseLoader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace engine;
    using scenes::kit::HouseLoader;
    using scenes::kit::HouseProblems;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const HouseProblems checked = HouseLoader::check(text, "fuzz.toml");
    (void)checked.text();
    if (!checked.empty()) return 0;

    Engine::reset();
    Prefs::use(nullptr);
    Prefs::deleteAll();
    Log::clear();
    HouseProblems built("fuzz.toml");
    std::size_t objects = 0;
    Engine::get().loadFixture([&](Scene& s) {
        built = HouseLoader::build(s, text, "fuzz.toml");
        objects = s.objects().size();
    });
    (void)built.text();
    if (built.empty()) {
        if (objects == 0) std::abort();  // a house that passed the check builds something
        for (int i = 0; i < 3; ++i) Engine::get().tick(1.0f / 60.0f);
    }
    Engine::reset();
    return 0;
}
