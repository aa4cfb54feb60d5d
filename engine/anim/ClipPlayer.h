#pragma once
// A clip player ("Animation"): named clips with a speed and a length each; play by name without
// blending; asking for the clip already playing does not rewind it.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

struct AnimClip {
    std::string name;
    float length = 1.0f;  // seconds at speed 1
    float speed = 1.0f;
    bool loop = true;
    std::vector<MotionChannel> channels;
};

class ClipPlayer : public Component {
    TT_COMPONENT(ClipPlayer)
public:
    std::vector<AnimClip> clips;
    AnimClip* clip(std::string_view name);
    // Plays the named clip; false if there is none. The clip already playing is not rewound.
    bool play(std::string_view name);
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    const std::string& current() const { return current_; }
    float time() const { return time_; }

    void Update() override;
    void reflect(Reflector& r) override;

private:
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
};

}  // namespace engine
