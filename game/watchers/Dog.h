#pragma once
// A guard dog walking back and forth by its animation's root motion: turn triggers at the ends of
// its beat turn it about, and the player touching its box-shaped detection volume makes it bark,
// run at him and end the day through the level timer. Its animation has the flags "run", "left"
// and "right"; its clips are states of that animation, by name.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/watchers/SceneFaults.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace game {

class Dog : public engine::Component {
    TT_COMPONENT(Dog)
public:
    std::string move;        // the walking state, played when a turn ends
    std::string turn_left;   // its length sets a left turn's duration
    std::string turn_right;  // the same for a right turn
    engine::AudioClipPtr Bark_clip;
    std::vector<engine::Ref<engine::GameObject>> Dog_turners;

    // A turn lasts this many turn-clip lengths.
    static constexpr float kTurnClips = 2.5f;

    // Started by a turn trigger, hosted there: the turn ends when the trigger is switched off.
    engine::Routine Turn_Left();
    engine::Routine Turn_Right();
    engine::Routine Run_Dog_towards_Player();

    // The length of a clip of the dog's animation (0 when it has none of that name).
    float clipLength(const std::string& clip) const;

    void OnTriggerEnter(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine turn(const char* flag, const std::string& clip, float endYaw);
    engine::Animator* animator();

    SceneFaults faults_;
};

}  // namespace game
