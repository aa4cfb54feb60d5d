#pragma once
// The synthesiser: makes every clip the game uses from code (no recordings ship with the game).
// Each clip has a fixed length, is mono float at 22050 Hz, soft (peaks below 0.8, faded edges) and
// deterministic: its noise is seeded by its name, so the same name always gives the same samples.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class Synth {
public:
    static constexpr int kSampleRate = 22050;
    // The clip of that name, or nothing for a name the synthesiser does not know.
    static std::optional<AudioClip> make(std::string_view name);
    // Every name it knows, in a fixed order.
    static const std::vector<std::string>& names();
};

}  // namespace engine
