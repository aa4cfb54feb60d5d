#pragma once
// A clip player ("Animation"): named clips with a speed and a length each; play by name without
// blending; asking for the clip already playing does not rewind it. A looping clip plays until
// another is asked for or stop(); a non-looping one holds its last pose at its end and stops
// (isPlaying false). Clip motions pose the object and its named children like the animator's
// states do. Time is game time x the clip's speed; switching the player off freezes the pose.
//
//   player.clips = {{.name = "walk", .length = 1.0f, .channels = {{.target = "leg_l", .rotation = true,
//                                                                  .amplitude = {30, 0, 0}}}},
//                   {.name = "kick", .length = 1.5f, .loop = false}};
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/anim/MotionPoser.h"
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
    // Played from its start each time the player is switched on (empty: none).
    std::string defaultClip;
    AnimClip* clip(std::string_view name);
    const AnimClip* clip(std::string_view name) const;
    // Plays the named clip; false if there is none. The clip already playing is not rewound.
    bool play(std::string_view name);
    void stop();
    bool isPlaying() const;
    bool isPlaying(std::string_view name) const;
    const std::string& current() const { return current_; }
    float time() const { return time_; }

    void OnEnable() override;
    void Update() override;
    void reflect(Reflector& r) override;

private:
    std::string current_;
    float time_ = 0;
    bool playing_ = false;
    MotionPoser poser_;
};

}  // namespace engine
