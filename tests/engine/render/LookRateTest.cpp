// Looking round with a drag turns the view by the distance dragged, whatever the frame rate: the
// player body here is a real rigid body standing on a floor, walking while the drag goes on.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/InputMapper.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/visual/Camera.h"

using namespace engine;

namespace {

// Yaw in degrees, 0 when looking along +Z and 90 along +X. atan2 gives values from -180 to 180, so
// the difference of two yaws can be out by a full turn and has to be unwrapped by the caller.
float yawOf(const GameObject& g) {
    const Vec3 f = g.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

struct Drag {
    float framesPerSecond;
    bool walking;
};

class LookRateTest : public ::testing::TestWithParam<Drag> {
protected:
    void SetUp() override {
        // The engine is one shared object behind Engine::get(), so each case starts from a reset
        // one and loads its own scene.
        Engine::reset();
        Engine::get().loadFixture([this](Scene& s) {
            GameObject& floor = s.createObject("Floor");
            // A box one unit high centred at -0.5 has its top at y = 0, just where the foot of the
            // player's capsule is: centre 0.9 less half of 1.8.
            floor.transform().setPosition({0, -0.5f, 0});
            floor.addComponent<BoxCollider>().size = {200, 1, 200};
            player = &s.createObject("Player");
            auto& capsule = player->addComponent<CapsuleCollider>();
            capsule.radius = 0.3f;
            capsule.height = 1.8f;
            capsule.center = {0, 0.9f, 0};
            auto& rb = player->addComponent<Rigidbody>();
            rb.mass = 70;
            // Contacts with the floor must not turn the body, because the test reads the drag's
            // result from its yaw.
            rb.constraints = FreezeRotation;
            GameObject& eyes = s.createObject("Main Camera", player);
            eyes.transform().setLocalPosition({0, 1.6f, 0});
            eyes.addComponent<Camera>();
            GameObject& canvas = s.createObject("HUD");
            canvas.addComponent<Canvas>();
            GameObject& js = s.createObject("Joystick", &canvas);
            auto& r = js.addComponent<UiRect>();
            // The stick sits by the left edge, so a drag that starts at x = 900 is not taken for a
            // push on it.
            r.anchorMin = r.anchorMax = {0, 0};
            r.position = {200, 190};
            r.size = {220, 220};
            joystick = &js.addComponent<Joystick>();
            joystick->target = Ref<GameObject>(*player);
        });
        input.setWindowSize(1280, 720);
        Engine::get().runFrames(10, 1 / 60.0f);
    }
    void TearDown() override { Engine::reset(); }

    // Hands the event straight to the mapper, without SDL's queue. SDL_Event is a union, so the
    // coordinates must go into the member that belongs to the type.
    void mouse(Uint32 type, int x, int y) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
        } else {
            e.button.button = SDL_BUTTON_LEFT;
            e.button.x = x;
            e.button.y = y;
        }
        input.handle(e);
    }

    InputMapper input;
    // Both objects belong to the scene; the pointers are good only until the engine is reset.
    GameObject* player = nullptr;
    Joystick* joystick = nullptr;
};

TEST_P(LookRateTest, ADragOfTheSameLengthTurnsTheSameAngle) {
    const Drag d = GetParam();
    if (d.walking) joystick->setInput(0, 1);
    const float step = 1.0f / d.framesPerSecond;
    const float before = yawOf(*player);
    // 400 pixels to the right over half a second, a few pixels per frame.
    const int frames = static_cast<int>(0.5f * d.framesPerSecond);
    int x = 900;
    mouse(SDL_MOUSEBUTTONDOWN, x, 360);
    for (int i = 1; i <= frames; ++i) {
        // Multiplying before dividing keeps rounding from adding up: at 30 frames per second there
        // are 15 frames, the first ends at 926, and the last lands exactly on 1300.
        const int to = 900 + 400 * i / frames;
        // Moves of two pixels, the last one cut to the frame's end: from 900 to 905 the events are
        // at 902, 904 and 905. The loop can leave x one past the end, hence the assignment after
        // it.
        for (; x < to; x += 2) mouse(SDL_MOUSEMOTION, std::min(x + 2, to), 360);
        x = to;
        input.update(step);  // the frame's turn, as the window runs it before the tick
        Engine::get().tick(step);
    }
    mouse(SDL_MOUSEBUTTONUP, x, 360);
    input.update(step);
    Engine::get().runFrames(5, step);
    float turned = yawOf(*player) - before;
    // A turn to the right that passes 180 degrees comes out negative, since yawOf wraps there; a
    // full turn added gives the angle really turned.
    if (turned < 0) turned += 360;
    EXPECT_NEAR(turned, 400 * InputMapper::kDegreesPerUnit, 0.5f);
}

// Half a second is 15 frames at 30 per second and 72 at 144, so the same 400 pixels arrive in very
// different portions, once standing and once walking.
INSTANTIATE_TEST_SUITE_P(FrameRates, LookRateTest,
                         ::testing::Values(Drag{30, false}, Drag{144, false}, Drag{30, true}, Drag{144, true}));

}  // namespace
