#pragma once
// Every clip the game plays, as recipes for the engine's synthesiser: footsteps, doors, picking,
// eating, keys, the case, the watchers' voices, alarms, the tools, the jingles and the music.
// registerAll hands them to the engine at start-up, before the first scene loads.
#include <vector>

#include "engine/audio/Synth.h"

namespace scenes {

class GameSounds {
public:
    static std::vector<engine::ClipRecipe> recipes();
    static void registerAll();
};

}  // namespace scenes
