#pragma once
// The player as every level holds him: the body "Player" (tag "Player"; a capsule rigid body with
// its rotation frozen, frictionless, so it slides along walls), the eyes "Main Camera" 1.6 m up
// with the Camera and the AudioListener, the hand-held objects (bare hands, lamp, flashlight,
// lighter), each with its own hand Animator, the player controller and the footstep loops with
// their two looping sources, the sources the controller plays its sounds on, and the blood effect
// of a vehicle hit. The controller's own references to these are set here; the HUD's and the
// house's are set by the level (see LevelRig).
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Math.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Rigidbody;
class Scene;
}  // namespace engine

namespace game {
class Game_controller;
class Looping_soundEffects;
}  // namespace game

namespace scenes::kit {

struct PlayerRig {
    engine::GameObject* body = nullptr;
    engine::Rigidbody* rigidbody = nullptr;
    engine::GameObject* eyes = nullptr;  // "Main Camera"
    engine::Camera* camera = nullptr;
    game::Game_controller* controller = nullptr;
    game::Looping_soundEffects* footsteps = nullptr;
    std::vector<engine::GameObject*> weapons;  // bare hands, lamp, flashlight, lighter
    engine::Animator* hands = nullptr;         // the bare hands' Animator
    engine::GameObject* blood = nullptr;

    // The hands' state machine: flags walk, run, idle, pick, left_pick and hide.
    static engine::AnimatorControllerPtr handsController();
    // The body standing with its feet on `feet`, facing `yaw` degrees.
    static PlayerRig build(engine::Scene& s, engine::Vec3 feet, float yaw);
};

}  // namespace scenes::kit
