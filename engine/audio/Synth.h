#pragma once
// The synthesiser: makes every clip from a recipe (no recordings ship with the game). The game
// hands its recipes in at start-up (add); the engine knows none of its own. Each clip has a fixed
// length, is mono float at kSampleRate, soft (scaled to the recipe's peak, faded edges) and
// deterministic: its noise is seeded by its name, so the same name always gives the same samples.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/SynthKit.h"

namespace engine {

struct ClipRecipe {
    std::string name;
    float length = 1.0f;  // seconds
    bool loop = false;
    float peak = 0.5f;    // the loudest sample, below 0.8
    std::function<void(synth::Draft&)> make;  // writes into the draft's samples
};

class Synth {
public:
    static constexpr int kSampleRate = synth::kRate;
    // Adds recipes (one of a name already known replaces it).
    static void add(std::vector<ClipRecipe> recipes);
    // The clip of that name, or nothing for a name no recipe has.
    static std::optional<AudioClip> make(std::string_view name);
    // Every name known, in the order the recipes were added.
    static const std::vector<std::string>& names();
};

}  // namespace engine
