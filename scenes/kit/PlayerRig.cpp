/*
 * Builds the first-person player as one object tree and hands back pointers to its main pieces.
 * The tree runs from the body through the eyes to a holder with the hand-held objects, so turning
 * the eyes carries the hands along. Each hand-held object has its own Animator, but they share one
 * state machine. In build() the order matters: the tools and the bare hands' Animator must exist
 * before the controller is filled, since its weapon list and first animator are read from the rig.
 */
#include "scenes/kit/PlayerRig.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerBuilder.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "game/Names.h"
#include "game/player/Game_controller.h"
#include "game/player/Looping_soundEffects.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit {

using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

namespace {

const engine::Color kSkin = engine::Color::rgb(0xe9b48f);
const engine::Color kSleeve = engine::Color::rgb(0x3f5b7d);

// Places the part in its parent's own frame, unlike mesh() of the kit, which works in world space;
// what the hands hold has to keep its place before the eyes.
GameObject& meshChild(engine::Scene& s, GameObject& parent, const std::string& name, MeshShape shape, Vec3 local, Vec3 size,
                      engine::Color color, Vec3 euler = {}) {
    GameObject& g = s.createObject(name, &parent);
    g.transform().setLocalPosition(local);
    g.transform().setLocalEulerAngles(euler);
    auto& m = g.addComponent<engine::MeshRenderer>();
    m.shape = shape;
    // Cylinders and capsules are two units tall at scale 1, so their height is halved: the
    // flashlight body's 0.22 becomes 0.11 and is drawn 0.22 long.
    m.size = (shape == MeshShape::Cylinder || shape == MeshShape::Capsule) ? Vec3(size.x, size.y * 0.5f, size.z) : size;
    m.color = color;
    return g;
}

// A hand and its sleeve at a place in front of the eyes.
void hand(engine::Scene& s, GameObject& parent, const std::string& name, Vec3 local) {
    GameObject& h = s.createObject(name, &parent);
    h.transform().setLocalPosition(local);
    h.transform().setLocalEulerAngles({-8, 0, 0});
    meshChild(s, h, name + "_sleeve", MeshShape::Box, {0, -0.015f, -0.14f}, {0.085f, 0.085f, 0.2f}, kSleeve);
    meshChild(s, h, name + "_palm", MeshShape::Box, {0, 0, 0.01f}, {0.075f, 0.04f, 0.1f}, kSkin);
    // The thumb goes on the side towards the middle of the view: the right hand, at x = 0.27, gets
    // -0.045 and the left, at x = -0.3, gets 0.045.
    meshChild(s, h, name + "_thumb", MeshShape::Box, {local.x > 0 ? -0.045f : 0.045f, 0.01f, 0.02f}, {0.025f, 0.025f, 0.06f}, kSkin);
}

// One hand-held object: its Animator, a right hand holding it and a left hand that picks.
GameObject& handHeld(engine::Scene& s, GameObject& holder, const std::string& name, bool active) {
    GameObject& w = s.createObject(name, &holder);
    auto& anim = w.addComponent<engine::Animator>();
    anim.setController(PlayerRig::handsController());
    // The pick states of handsController() name these two children, so a hand renamed here must be
    // renamed there as well.
    hand(s, w, "Right_hand", {0.27f, -0.33f, 0.62f});
    hand(s, w, "Left_hand", {-0.3f, -0.4f, 0.58f});
    w.setActive(active);
    return w;
}

engine::AudioSource& source(engine::Scene& s, GameObject& body, const std::string& name, const char* clip, bool loop = false) {
    GameObject& g = s.createObject(name, &body);
    // The body's origin is at its feet, so the sound comes from 1 m up, near the middle of the
    // capsule.
    g.transform().setLocalPosition({0, 1.0f, 0});
    auto& a = g.addComponent<engine::AudioSource>();
    // With a null clip the source is left without one of its own, as for "Player_sounds".
    if (clip) a.clip = engine::AudioLibrary::get(clip);
    a.loop = loop;
    return a;
}

}  // namespace

// The "*" transitions exclude one another, so for any set of flags exactly one of them holds. The
// order of precedence is hide, left_pick, pick, run, walk, and idle when those five are all false:
// walk and run together give run, and adding pick gives pick. A new state needs its flag set to
// false in the conditions of every state below it, or two transitions could hold at once.
engine::AnimatorControllerPtr PlayerRig::handsController() {
    using engine::AnimatorControllerBuilder;
    // Built on the first call and then shared by all the hand-held objects, so a change to it
    // shows in each of them.
    static const engine::AnimatorControllerPtr c =
        AnimatorControllerBuilder("hands")
            .flags({"walk", "run", "idle", "pick", "left_pick", "hide"})
            .state("idle", 2.0f)
            .move("", {0, 0, 0}, {0, 0.006f, 0}, 0.5f)
            .state("walk", 1.0f)
            .move("", {0, 0, 0}, {0.012f, 0.018f, 0}, 1.8f)
            .state("run", 1.0f)
            .move("", {0, -0.01f, 0}, {0.02f, 0.032f, 0}, 2.6f)
            .state("pick", 1.0f, false)
            .move("Right_hand", {0, 0, 0}, {-0.06f, 0.09f, 0.2f}, 0.5f)
            .state("left_pick", 1.0f, false)
            .move("Left_hand", {0, 0, 0}, {0.07f, 0.09f, 0.2f}, 0.5f)
            .state("hide", 0.5f, false)
            .moveOver("", {0, 0, 0}, {0, -0.45f, 0}, 0.5f)
            .entry("idle")
            .transition("*", "hide", {{"hide", true}})
            .transition("hide", "idle", {{"hide", false}})
            .transition("*", "left_pick", {{"left_pick", true}, {"hide", false}})
            .transition("*", "pick", {{"pick", true}, {"left_pick", false}, {"hide", false}})
            .transition("*", "run", {{"run", true}, {"pick", false}, {"left_pick", false}, {"hide", false}})
            .transition("*", "walk", {{"walk", true}, {"run", false}, {"pick", false}, {"left_pick", false}, {"hide", false}})
            .transition("*", "idle", {{"walk", false}, {"run", false}, {"pick", false}, {"left_pick", false}, {"hide", false}})
            .build();
    return c;
}

// The rig holds plain pointers to objects created in the scene and owns none of them; they are
// good only while those objects exist.
PlayerRig PlayerRig::build(engine::Scene& s, Vec3 feet, float yaw) {
    PlayerRig rig;
    GameObject& body = group(s, std::string(game::objects::Player), nullptr, feet, yaw);
    body.setTag(std::string(game::tags::Player));
    auto& capsule = body.addComponent<engine::CapsuleCollider>();
    capsule.radius = 0.3f;
    capsule.height = 1.8f;
    // Half the height puts the capsule's bottom at the body's origin: 0.9 - 1.8 / 2 = 0. That is
    // why `feet` can be used as the body's position; change the height and the centre together.
    capsule.center = {0, 0.9f, 0};
    auto& rb = body.addComponent<engine::Rigidbody>();
    rb.mass = 70.0f;
    // Without this, contacts could tip the capsule over and take the camera with it.
    rb.constraints = engine::FreezeRotation;
    rig.body = &body;
    rig.rigidbody = &rb;

    GameObject& eyes = s.createObject(std::string(game::objects::Eyes), &body);
    eyes.setTag("MainCamera");
    eyes.transform().setLocalPosition({0, kEyeHeight, 0});
    auto& cam = eyes.addComponent<engine::Camera>();
    cam.fieldOfView = 64.0f;
    eyes.addComponent<engine::AudioListener>();
    rig.eyes = &eyes;
    rig.camera = &cam;

    // What the hands hold: entry 0 needs no tool, entries 1 to 3 the lamp, flashlight and lighter.
    GameObject& holder = s.createObject("Hands", &eyes);
    // Only the bare hands start active; the other three tools are built in full and then switched
    // off.
    GameObject& bare = handHeld(s, holder, "Bare_hands", true);
    GameObject& lampTool = handHeld(s, holder, "Lamp", false);
    meshChild(s, lampTool, "Lamp_body", MeshShape::Cylinder, {0.27f, -0.25f, 0.64f}, {0.1f, 0.13f, 0.1f}, palette::gold);
    GameObject& flame = meshChild(s, lampTool, "Lamp_glass", MeshShape::Sphere, {0.27f, -0.16f, 0.64f}, {0.09f, 0.1f, 0.09f},
                                  palette::lampShade);
    flame.getComponent<engine::MeshRenderer>()->emissive = true;
    // lamp() places its light in world space, so the zero position passed here is only a filler
    // and the place in the tool's frame is set afterwards. The other two tool lights do the same.
    lamp(s, "Lamp_light", &lampTool, {0, 0, 0}, 6.0f, 1.0f).transform().setLocalPosition({0.27f, -0.1f, 0.8f});
    GameObject& torch = handHeld(s, holder, "Flashlight", false);
    meshChild(s, torch, "Flashlight_body", MeshShape::Cylinder, {0.27f, -0.3f, 0.74f}, {0.05f, 0.22f, 0.05f}, palette::darkMetal,
              {90, 0, 0});
    GameObject& lens = meshChild(s, torch, "Flashlight_lens", MeshShape::Cylinder, {0.27f, -0.3f, 0.86f}, {0.07f, 0.03f, 0.07f},
                                 palette::lampShade, {90, 0, 0});
    lens.getComponent<engine::MeshRenderer>()->emissive = true;
    // A point light has no beam, so it is put 2 m ahead of the eyes to light what lies in front
    // rather than the hand.
    lamp(s, "Flashlight_light", &torch, {0, 0, 0}, 9.0f, 1.2f).transform().setLocalPosition({0.2f, -0.1f, 2.0f});
    GameObject& lighterTool = handHeld(s, holder, "Lighter", false);
    meshChild(s, lighterTool, "Lighter_body", MeshShape::Box, {0.27f, -0.28f, 0.64f}, {0.035f, 0.06f, 0.022f}, palette::uiRed);
    GameObject& flick = meshChild(s, lighterTool, "Lighter_flame", MeshShape::Sphere, {0.27f, -0.23f, 0.64f}, {0.022f, 0.045f, 0.022f},
                                  engine::Color::rgb(0xffb347));
    flick.getComponent<engine::MeshRenderer>()->emissive = true;
    lamp(s, "Lighter_light", &lighterTool, {0, 0, 0}, 3.5f, 0.8f).transform().setLocalPosition({0.27f, -0.2f, 0.7f});
    // This order is the controller's weapon order and matches the names in
    // switch_weapons_child_sprites below; a tool added or moved here must be added or moved there
    // too.
    rig.weapons = {&bare, &lampTool, &torch, &lighterTool};
    rig.hands = bare.getComponent<engine::Animator>();

    // The footsteps.
    auto& loops = body.addComponent<game::Looping_soundEffects>();
    // Walking and running each get a looping source of their own, so either can sound without
    // swapping clips.
    engine::AudioSource& walk = source(s, body, "footsteps_walk", "footsteps_walk", true);
    engine::AudioSource& running = source(s, body, "footsteps_run", "footsteps_run", true);
    loops.walkAudioSource = walk;
    loops.runningAudioSource = running;
    rig.footsteps = &loops;

    auto& gc = body.addComponent<game::Game_controller>();
    rig.controller = &gc;
    // The controller starts with the bare hands' Animator, in line with the one tool that is
    // active. The other tools carry Animators of their own.
    gc.animator = rig.hands;
    for (GameObject* w : rig.weapons) gc.Weapons.emplace_back(w);
    gc.switch_weapons_child_sprites = {"hand", "lamp", "flashlight", "lighter"};
    gc.runBtnSprites = {"walk", "run"};
    gc.Sound_source = source(s, body, "Player_sounds", nullptr);
    gc.Cartoon_eatingPickandDropSoundsource = source(s, body, "Hand_sounds", "eat");
    gc.pick_sound = source(s, body, "Pick_sound", "pick");
    gc.door_opening_sound = source(s, body, "Door_sound", "door_creak");
    // Mind the case: pick_sound above is an audio source, while Pick_sound is a clip. The
    // assignments from here to Scream_sound store clips, not sources.
    gc.Pick_sound = engine::AudioLibrary::get("pick");
    gc.Drop_sound = engine::AudioLibrary::get("drop");
    gc.Door_open = engine::AudioLibrary::get("door_open");
    gc.Door_close = engine::AudioLibrary::get("door_close");
    gc.main_door_open = engine::AudioLibrary::get("main_door");
    gc.Scream_sound = engine::AudioLibrary::get("scream");
    gc.amount_of_force = 60.0f;

    GameObject& blood = s.createObject("Blood_particles", &body);
    // In the body's frame, at chest height and slightly to the front, so the burst follows the
    // player.
    blood.transform().setLocalPosition({0, 1.2f, 0.3f});
    auto& fx = blood.addComponent<engine::ParticleEffect>();
    fx.color = palette::blood;
    fx.rate = 120.0f;
    fx.duration = 0.8f;
    fx.loop = false;
    fx.speed = 2.0f;
    fx.size = 0.09f;
    fx.spread = 0.25f;
    // Left inactive so that no blood shows when the level starts; the controller receives the
    // object itself, not the effect, and can switch it on.
    blood.setActive(false);
    gc.blood_particles = &blood;
    rig.blood = &blood;
    return rig;
}

}  // namespace scenes::kit
