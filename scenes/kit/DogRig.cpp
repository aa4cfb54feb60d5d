/*
 * Builds the guard dog with its figure, colliders, animator and controller, and the fixed volumes
 * around it. The animator's states both swing the limbs and carry the dog along, by forward speed
 * or turn rate. Two triggers at the ends of the beat mark where it turns, and they hang under the
 * beat frame so that they stay put while the dog moves. State, flag and limb names are plain
 * strings that must match between the controller, the figure and the Dog component.
 */
#include "scenes/kit/DogRig.h"

#include <numbers>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/visual/MeshRenderer.h"
#include "game/watchers/Dog.h"
#include "game/watchers/Dog_Lookaround.h"
#include "game/watchers/dogTriggerHandler.h"
#include "game/watchers/turnDog.h"
#include "scenes/kit/LevelRig.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/SoundCaptions.h"

namespace scenes::kit {

using engine::AnimState;
using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::MotionChannel;
using engine::Vec3;

namespace {

const Color kCoat = Color::rgb(0x7a5230);
const Color kMuzzle = Color::rgb(0x3a2a1e);

MotionChannel legSwing(const char* leg, float degrees, float frequency, float phase) {
    return MotionChannel{.target = leg, .rotation = true, .amplitude = {degrees, 0, 0}, .frequency = frequency,
                         .phase = phase};
}

std::vector<MotionChannel> gait(float degrees, float frequency) {
    const float pi = std::numbers::pi_v<float>;
    return {legSwing("Leg_FL", degrees, frequency, 0), legSwing("Leg_BR", degrees, frequency, 0),
            legSwing("Leg_FR", degrees, frequency, pi), legSwing("Leg_BL", degrees, frequency, pi),
            MotionChannel{.target = "Tail", .rotation = true, .amplitude = {0, 25, 0}, .frequency = frequency * 2}};
}

}  // namespace

engine::AnimatorControllerPtr DogRig::controllerFor(float walkSpeed, float turnClip) {
    auto c = std::make_shared<engine::AnimatorController>();
    c->name = "dog";
    c->entryState = "walk";
    // The rate follows from the clip length, so changing turnClip alters how long a turn takes but
    // not its angle. At 0.8 s and 2.5 clips a turn lasts 2 s, giving 90 degrees per second.
    // turnClip must not be zero.
    const float turnRate = 180.0f / (game::Dog::kTurnClips * turnClip);  // half a turn per turn
    c->states = {AnimState{.name = "walk", .length = 0.8f, .channels = gait(22, 1.25f), .rootSpeed = walkSpeed},
                 AnimState{.name = "turn_left", .length = turnClip, .channels = gait(12, 1.5f), .rootTurn = -turnRate},
                 AnimState{.name = "turn_right", .length = turnClip, .channels = gait(12, 1.5f), .rootTurn = turnRate},
                 AnimState{.name = "run", .length = 0.4f, .channels = gait(40, 2.5f), .rootSpeed = 4.2f}};
    c->flags = {"run", "left", "right"};
    // Run can be entered from any state, but the turns only from walk, so a left or right flag
    // raised during a run starts no turn.
    c->transitions = {{"*", "run", {{"run", true}}},
                      {"walk", "turn_left", {{"left", true}}},
                      {"walk", "turn_right", {{"right", true}}}};
    return c;
}

DogRig DogRig::build(engine::Scene& s, GameObject* parent, LevelRig& level, const Params& p) {
    DogRig r;
    const Vec3 middle = p.middle;
    GameObject& beat = group(s, "Dog_beat", parent, middle, p.heading);
    r.beat = &beat;

    // The dog starts in the middle walking along its beat.
    GameObject& dog = group(s, "Dog", &beat, middle, p.heading);
    r.dog = &dog;
    auto& box = dog.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = p.detection;
    // Half the size as the centre puts the box's near face at the dog's origin and its base on the
    // ground. With the default size it covers 0 to 3.5 m ahead and nothing behind.
    box.center = {0, p.detection.y * 0.5f, p.detection.z * 0.5f};
    auto& capsule = dog.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 0.9f;
    capsule.center = {0, 0.45f, 0};
    auto& rb = dog.addComponent<engine::Rigidbody>();
    // The animator's root motion moves the dog, so forces and gravity are kept from moving it as
    // well.
    rb.isKinematic = true;
    rb.useGravity = false;
    auto& anim = dog.addComponent<engine::Animator>();
    anim.setController(controllerFor(p.walkSpeed, p.turnClip));
    // Without this the state speeds and turn rates would not carry the dog, and its legs would
    // swing on the spot.
    anim.applyRootMotion = true;
    auto& voice = dog.addComponent<engine::AudioSource>();
    voice.spatial = true;
    voice.caption = SoundCaptions::forClip("bark");

    GameObject& figure = s.createObject("Dog_figure", &dog);
    limb(s, figure, "Dog_body", MeshShape::Box, {0, 0.55f, 0}, {0.36f, 0.34f, 0.85f}, kCoat);
    limb(s, figure, "Dog_chest", MeshShape::Box, {0, 0.5f, 0.3f}, {0.34f, 0.36f, 0.3f}, kCoat);
    for (const auto& [name, x, z] : {std::tuple{"Leg_FL", -0.12f, 0.3f}, std::tuple{"Leg_FR", 0.12f, 0.3f},
                                     std::tuple{"Leg_BL", -0.12f, -0.3f}, std::tuple{"Leg_BR", 0.12f, -0.3f}}) {
        // The hips carry the bare names that the gait channels target. Each pivot is 0.42 up with
        // a 0.42 leg hanging below it, so the leg swings from its top and reaches the ground.
        GameObject& hip = s.createObject(name, &dog);
        hip.transform().setLocalPosition({x, 0.42f, z});
        limb(s, hip, std::string(name) + "_leg", MeshShape::Box, {0, -0.21f, 0}, {0.1f, 0.42f, 0.1f}, kCoat);
        limb(s, hip, std::string(name) + "_paw", MeshShape::Box, {0, -0.4f, 0.03f}, {0.12f, 0.05f, 0.15f}, kMuzzle);
    }
    GameObject& tail = s.createObject("Tail", &dog);
    tail.transform().setLocalPosition({0, 0.66f, -0.42f});
    limb(s, tail, "Dog_tail", MeshShape::Box, {0, 0.1f, -0.12f}, {0.06f, 0.06f, 0.28f}, kCoat);
    // group takes a world point, so the head's place on the dog is converted first.
    GameObject& head = group(s, "Dog_head", &dog, dog.transform().transformPoint({0, 0.8f, 0.5f}), p.heading);
    // The player's body is read here, once, so the level must have its player before the dog is
    // built.
    head.addComponent<game::Dog_Lookaround>().Player_obj = level.player.body;
    limb(s, head, "Dog_skull", MeshShape::Box, {0, 0, 0.05f}, {0.26f, 0.24f, 0.28f}, kCoat);
    limb(s, head, "Dog_snout", MeshShape::Box, {0, -0.05f, 0.24f}, {0.16f, 0.13f, 0.16f}, kMuzzle);
    for (int side : {-1, 1}) {
        limb(s, head, side < 0 ? "Dog_ear_l" : "Dog_ear_r", MeshShape::Box, {side * 0.1f, 0.15f, -0.02f},
              {0.07f, 0.12f, 0.05f}, kMuzzle);
        limb(s, head, side < 0 ? "Dog_eye_l" : "Dog_eye_r", MeshShape::Box, {side * 0.07f, 0.04f, 0.19f},
              {0.04f, 0.04f, 0.01f}, palette::black);
    }

    auto& controller = dog.addComponent<game::Dog>();
    r.controller = &controller;
    controller.move = "walk";
    controller.turn_left = "turn_left";
    controller.turn_right = "turn_right";
    controller.Bark_clip = engine::AudioLibrary::get("bark");

    // Turn triggers at both ends: ahead of it a right turn (to face back along -z of the beat),
    // behind it a left turn (to face along +z again).
    for (const bool ahead : {true, false}) {
        // Half the beat to each side of the middle: the default 8 m puts the triggers at z = 4 and
        // z = -4 in the beat's frame. At 0.8 up and 1.6 tall they stand on the ground.
        const Vec3 at = beat.transform().transformPoint({0, 0.8f, (ahead ? 0.5f : -0.5f) * p.beat});
        GameObject& t = volume(s, ahead ? "Dog_turn_right" : "Dog_turn_left", &beat, at, {1.6f, 1.6f, 0.6f});
        // Lined up with the beat, so the 1.6 m side lies across the dog's path and the 0.6 m side
        // along it.
        t.transform().setRotation(beat.transform().rotation());
        // The two half turns go opposite ways, so a full round brings the heading back to where it
        // started.
        t.addComponent<game::turnDog>().left = !ahead;
        controller.Dog_turners.emplace_back(&t);
    }

    if (p.handler) {
        const Vec3 at = p.handlerAt + Vec3(0, 1.0f, 0);
        // The second component of handlerSize is the depth along z. Hung under the parent, the
        // volume stays in place as the dog walks; with no handler asked for, r.handler stays null.
        GameObject& h = volume(s, "Dog_handler", parent, at, {p.handlerSize.x, 2.0f, p.handlerSize.y});
        h.addComponent<game::dogTriggerHandler>().dog = &dog;
        r.handler = &h;
    }
    return r;
}

}  // namespace scenes::kit
