/*
 * Tests call level() to load a scene holding the rig plus whatever the case adds, then use the
 * returned Rig's pointers to set state and check results. The usual cycle is to turn the body with
 * face(), advance with tick(), frames() or runFor(), then look at shown(), the controller's fields
 * or logCount(). Engine, Prefs and Log are reached through static calls and so shared between
 * cases, which is why they are reset around each one.
 */
#pragma once
// Shared fixture of the player tests: a fresh engine and an empty store per case, and a small
// practice rig: the player body (kinematic capsule, eyes 1.6 units up, facing +Z) with its
// controller, footstep loops and hand animation, every action button, and a HUD with its price
// label. Targets are boxes placed around the player; turning the body points the probes at them.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Text.h"
#include "engine/visual/Camera.h"
#include "game/player/CollectableScript.h"
#include "game/player/Door.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Game_controller.h"
#include "game/player/Looping_soundEffects.h"

namespace playertest {

using namespace engine;
using namespace game;

constexpr float kFrame = 1.0f / 60.0f;

// What the rig is made of, for the tests to look at.
struct Rig {
    // Plain pointers to objects that the Scene creates; Rig owns none of them. After an engine
    // reset, use the Rig from the next level() call, not an earlier one.
    GameObject* body = nullptr;
    Game_controller* gc = nullptr;
    Looping_soundEffects* loops = nullptr;
    Camera* camera = nullptr;
    Animator* hands = nullptr;
    GamePlay_UiController* hud = nullptr;
    GameObject* priceLabel = nullptr;
    Joystick* joystick = nullptr;
    AudioSource* walk = nullptr;
    AudioSource* running = nullptr;
    AudioSource* sounds = nullptr;  // Sound_source
    AudioSource* cartoon = nullptr;
    Image* runImage = nullptr;
};

// Only a name and a length are set, no samples.
inline AudioClipPtr clip(const std::string& name, float length) {
    auto c = std::make_shared<AudioClip>();
    c->name = name;
    c->length = length;
    return c;
}

// Reads the object's own active flag, so an inactive parent does not count. An unset reference
// also gives false, so an EXPECT_FALSE on it passes even if the field was never wired.
inline bool shown(const Ref<Button>& b) { return b && b->gameObject().activeSelf(); }
inline bool shown(const Ref<GameObject>& g) { return g && g->activeSelf(); }

// The members are public and the builders static so that free helpers in the test files can call
// them, as lockableDoor does with PlayerTest::target.
class PlayerTest : public ::testing::Test {
public:
    void SetUp() override {
        Engine::reset();
        Prefs::deleteAll();
        // Cleared last, so that logCount() sees nothing logged before the case, including by the
        // two calls above.
        Log::clear();
    }
    void TearDown() override {
        Engine::reset();
        Prefs::deleteAll();
    }

    // Buttons start hidden by default, so one found showing was switched on during the test.
    static Button& button(Scene& s, const std::string& name, bool active = false) {
        GameObject& g = s.createObject(name);
        auto& b = g.addComponent<Button>();
        g.setActive(active);
        return b;
    }

    // The rig, built into a scene under construction.
    static Rig buildRig(Scene& s) {
        Rig rig;
        GameObject& body = s.createObject("Player");
        body.setTag("Player");
        rig.body = &body;
        auto& capsule = body.addComponent<CapsuleCollider>();
        capsule.radius = 0.3f;
        capsule.height = 1.8f;
        // With height 1.8 and centre 0.9 the capsule spans 0 to 1.8, which puts the body's origin
        // at the feet.
        capsule.center = {0, 0.9f, 0};
        auto& rb = body.addComponent<Rigidbody>();
        rb.isKinematic = true;
        rb.useGravity = false;
        rb.constraints = FreezeRotation;

        GameObject& eyes = s.createObject("Main Camera", &body);
        eyes.transform().setLocalPosition({0, 1.6f, 0});
        rig.camera = &eyes.addComponent<Camera>();

        GameObject& hands = s.createObject("Hands", &eyes);
        rig.hands = &hands.addComponent<Animator>();

        rig.loops = &body.addComponent<Looping_soundEffects>();
        GameObject& walk = s.createObject("WalkLoop", &body);
        rig.walk = &walk.addComponent<AudioSource>();
        rig.walk->clip = clip("footsteps_walk", 0.8f);
        rig.walk->loop = true;
        GameObject& runLoop = s.createObject("RunLoop", &body);
        rig.running = &runLoop.addComponent<AudioSource>();
        rig.running->clip = clip("footsteps_run", 0.5f);
        rig.running->loop = true;
        rig.loops->walkAudioSource = rig.walk;
        rig.loops->runningAudioSource = rig.running;

        GameObject& hudObject = s.createObject("HUD");
        rig.hud = &hudObject.addComponent<GamePlay_UiController>();
        GameObject& price = s.createObject("cashPriceText", &hudObject);
        price.addComponent<Text>();
        // Starts hidden for the same reason as the buttons.
        price.setActive(false);
        rig.priceLabel = &price;
        rig.hud->cashPriceText = &price;
        GameObject& stick = s.createObject("Joystick", &hudObject);
        rig.joystick = &stick.addComponent<Joystick>();
        rig.joystick->target = &body;
        rig.hud->Joistick = rig.joystick;

        auto& gc = body.addComponent<Game_controller>();
        rig.gc = &gc;
        gc.animator = rig.hands;
        gc.aGamePlay_UiController = rig.hud;
        gc.Gui_Controls = rig.hud;
        gc.Pick_button = button(s, "Pick_button");
        gc.drop_button = button(s, "drop_button");
        gc.Eat_Button = button(s, "Eat_Button");
        gc.open_button = button(s, "open_button");
        gc.open_mainGateButton = button(s, "open_mainGateButton");
        gc.Peek_nutton = button(s, "Peek_nutton");
        gc.Pick_Key = button(s, "Pick_Key");
        gc.Open_Case = button(s, "Open_Case");
        gc.Pick_banana = button(s, "Pick_banana");
        gc.Pick_Explosive = button(s, "Pick_Explosive");
        gc.Pick_rope = button(s, "Pick_rope");
        gc.Drop_Rope = button(s, "Drop_Rope");
        // This field holds a GameObject rather than a Button, hence the second overload of
        // shown().
        gc.openDoorBtn = &button(s, "openDoorBtn").gameObject();
        // The one button here that starts active.
        gc.switch_weapons_btn = button(s, "switch_weapons_btn", true);
        GameObject& icon = s.createObject("switch_icon");
        gc.switch_weapons_child_sprite = &icon.addComponent<Image>();
        GameObject& runToggle = s.createObject("run_toggle");
        rig.runImage = &runToggle.addComponent<Image>();
        gc.runBtnBtn = rig.runImage;
        gc.runBtnSprites = {"walk_icon", "run_icon"};

        GameObject& soundObject = s.createObject("Sound_source", &body);
        rig.sounds = &soundObject.addComponent<AudioSource>();
        gc.Sound_source = rig.sounds;
        GameObject& cartoonObject = s.createObject("Cartoon", &body);
        rig.cartoon = &cartoonObject.addComponent<AudioSource>();
        rig.cartoon->clip = clip("eat", 0.6f);
        gc.Cartoon_eatingPickandDropSoundsource = rig.cartoon;
        GameObject& pickObject = s.createObject("pick_sound", &body);
        auto& pickSource = pickObject.addComponent<AudioSource>();
        pickSource.clip = clip("pick", 0.3f);
        // pick_sound and Pick_sound differ only in case: the first is an audio source, the second
        // a clip.
        gc.pick_sound = pickSource;
        gc.Pick_sound = clip("pick", 0.3f);
        gc.Drop_sound = clip("drop", 0.3f);
        return rig;
    }

    // A level scene of the given build index holding the rig; `extra` adds the case's objects.
    Rig level(int buildIndex, const std::function<void(Scene&, Rig&)>& extra = {}) {
        Rig rig;
        Engine::get().loadFixture(
            [&](Scene& s) {
                rig = buildRig(s);
                // Runs after the rig is complete, so a case can rewire it, for instance by setting
                // another field on r.gc. An empty function is skipped.
                if (extra) extra(s, rig);
            },
            buildIndex);
        return rig;
    }

    // A box target crossing eye height, at `position` (its foot), on `layer`.
    static GameObject& target(Scene& s, const std::string& name, Vec3 position, int layer,
                              GameObject* parent = nullptr) {
        GameObject& g = s.createObject(name, parent);
        g.transform().setPosition(position);
        g.setLayer(layer);
        auto& box = g.addComponent<BoxCollider>();
        // Size 3 around centre 1.5 spans 0 to 3 above the foot, so eyes at 1.6 look straight at
        // it. The half width of 0.2 brings the near face closer: a target at z = 1 begins at 0.8.
        box.size = {0.4f, 3.0f, 0.4f};
        box.center = {0, 1.5f, 0};
        return g;
    }

    // A collectable worth `price` (layer 18, resting rigid body).
    static GameObject& collectable(Scene& s, const std::string& name, Vec3 position, int price = 5, int item = 0) {
        GameObject& g = target(s, name, position, 18);
        auto& rb = g.addComponent<Rigidbody>();
        // The rig has no floor, so gravity would make the object fall out of view.
        rb.useGravity = false;
        auto& c = g.addComponent<CollectableScript>();
        c.priceReward = price;
        c.itemNo = item;
        return g;
    }

    // Yaw 0 faces +Z, 90 faces +X, 180 faces -Z and 270 faces -X. The camera is a child of the
    // body and turns with it; tick afterwards so that the probes run with the new heading.
    static void face(const Rig& rig, float yawDegrees) { rig.body->transform().setEulerAngles({0, yawDegrees, 0}); }

    static void tick(float step = kFrame) { Engine::get().tick(step); }
    static void frames(int n, float step = kFrame) { Engine::get().runFrames(n, step); }
    // Frames of 1/60 s until at least `seconds` of real time have passed.
    static void runFor(double seconds) {
        // The small margin keeps rounding in the summed time from costing an extra frame. Time is
        // rounded up to whole frames: 0.11 s takes seven, as six reach only about 0.1. Zero or
        // negative seconds run none.
        const double end = Time::unscaledTime() + seconds - 1e-9;
        while (Time::unscaledTime() < end) tick();
    }

    // Counts matching lines, not occurrences: a line containing the text twice adds one. The match
    // is case-sensitive and may fall anywhere in the line.
    static int logCount(const std::string& text) {
        int n = 0;
        for (const auto& line : Log::lines())
            if (line.find(text) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace playertest
