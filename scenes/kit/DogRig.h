#pragma once
// The guard dog: a four-legged figure "Dog" walking its beat by root motion (walk, turn_left,
// turn_right and run states on the flags "run", "left" and "right"), its box-shaped detection
// volume ahead of it and its capsule body, the two turn triggers at the ends of the beat, the
// head that keeps looking at the player, its bark, and optionally the handler's volume that keeps
// it from noticing a player standing there. Places are world points on the ground it walks.
#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Dog;
}

namespace scenes::kit {

class LevelRig;

struct DogRig {
    struct Params {
        engine::Vec3 middle{0, 0, 0};    // the middle of its beat
        float heading = 0.0f;            // the beat's direction (yaw, degrees) in the house frame
        float beat = 8.0f;               // metres between the turn triggers
        float walkSpeed = 1.1f;
        float turnClip = 0.8f;           // a turn takes 2.5 of these
        engine::Vec3 detection{2.0f, 1.6f, 3.5f};  // the box ahead of it
        bool handler = false;            // a handler's volume
        engine::Vec3 handlerAt{0, 0, 0}; // on the ground
        engine::Vec2 handlerSize{2.0f, 2.0f};
    };

    engine::GameObject* beat = nullptr;  // the beat's frame: the dog faces along (yaw 0) or against it (180)
    engine::GameObject* dog = nullptr;
    game::Dog* controller = nullptr;
    engine::GameObject* handler = nullptr;

    static engine::AnimatorControllerPtr controllerFor(float walkSpeed, float turnClip);
    static DogRig build(engine::Scene& s, engine::GameObject* parent, LevelRig& level, const Params& p);
};

}  // namespace scenes::kit
