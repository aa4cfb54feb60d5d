#pragma once
// The captions of the sounds a player must react to, by clip, for sources whose clip a house file
// names (the level scripts' own sounds). Rigs that make their own sources caption them there.
#include <string>
#include <string_view>

namespace scenes::kit {

struct SoundCaptions {
    // The caption of a clip, or empty for a clip nobody needs to read.
    static std::string forClip(std::string_view clip);
};

}  // namespace scenes::kit
