#pragma once
// What is sounding that a player may need to read: every source of the active scene and of the
// scene kept across loads that has a caption, plays (one-shots count) and is heard (not muted, a
// volume above 0), with where it is from the listener's head. The caller decides what to show
// and how to word its side; sources without a listener in the scenes count as on top of it.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class AudioSource;

class AudioCaptions {
public:
    struct Playing {
        Ref<AudioSource> source;
        std::string caption;
        Vec3 offset{0};    // from the listener to the source, in world axes
        float distance = 0;
        float loudness = 0;  // volume x fall-off with distance (spatial sources), 0..1
    };
    static std::vector<Playing> playing();
};

}  // namespace engine
