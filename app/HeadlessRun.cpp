/*
 * Plays one scene or the whole build list without a window, feeding the engine a fixed step and
 * printing a line per scene. It relies on the session having registered the scenes and resolved
 * startScene. Only a scene that fails to load gives exit code 1; a game that asks to quit still
 * ends with 0.
 */
#include <cstdio>
#include <vector>

#include "app/Modes.h"
#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"

int runHeadless(const AppOptions& options) {
    using namespace engine;
    Engine& engine = Engine::get();
    const int frames = options.frames.value_or(120);
    std::vector<int> order;
    // startScene is 0 also when nothing was asked for, so the options themselves decide.
    if (!options.scene.empty() || options.level || !options.house.empty()) order.push_back(options.startScene);
    else
        for (int i = 0; i < engine.sceneCount(); ++i)
            if (engine.sceneExists(i)) order.push_back(i);

    for (int index : order) {
        // Each scene starts as it would after launch: normal time, no pending load.
        Time::setTimeScale(1);
        if (!engine.loadSceneNow(index)) {
            std::fprintf(stderr, "tiptoe: scene %d could not be loaded\n", index);
            return 1;
        }
        const std::string name = engine.sceneName(index);
        const double gameStart = Time::time();
        int ran = 0;
        // The default 120 frames of 1/60 s make 2 s of real time; the game time printed differs if
        // the game changes its time scale.
        while (ran < frames && !Device::quitRequested()) {
            engine.tick(options.step);
            ++ran;
        }
        const std::string now = engine.activeScene().name();
        std::printf("%d %s: %d frames, %.2f s of game time%s%s\n", index, name.c_str(), ran, Time::time() - gameStart,
                    now != name ? ", now in " : "", now != name ? now.c_str() : "");
        std::fflush(stdout);
        // A quit ends the whole run, and the scenes left in the list are skipped.
        if (Device::quitRequested()) {
            std::printf("the game asked to quit\n");
            break;
        }
    }
    return 0;
}
