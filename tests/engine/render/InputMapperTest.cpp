// The controls: SDL events fed to the InputMapper over a small scene with a HUD canvas, buttons,
// a joystick, an input field and a player body with its camera. No display is needed.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/BindingCapture.h"
#include "engine/render/InputMapper.h"
#include "engine/render/Inspector.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/visual/Camera.h"

using namespace engine;

namespace {

// Zero along +Z and 90 along +X, in the range -180 to 180. It reads the world direction.
float yawOf(const GameObject& g) {
    const Vec3 f = g.transform().forward();
    return glm::degrees(std::atan2(f.x, f.z));
}

// Brings angles given as 0 to 360 to a signed form, so 350 becomes -10. Negative means looking up.
float pitchOf(const GameObject& g) {
    const float x = g.transform().localEulerAngles().x;
    return x > 180 ? x - 360 : x;
}

// The helpers take canvas coordinates with y up and turn them into the window values SDL reports.
// The mouse and finger helpers also run a frame after each event, while key does not: clicks from
// a key are seen at once, but movement only after the test calls update.
class InputMapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The actions as a game names them.
        ActionBindings::define({
            {"move_forward", "Move forward", ActionRole::MoveForward, {"W", "Up"}, "dpup"},
            {"move_back", "Move back", ActionRole::MoveBack, {"S", "Down"}, "dpdown"},
            {"move_left", "Move left", ActionRole::MoveLeft, {"A", "Left"}, "dpleft"},
            {"move_right", "Move right", ActionRole::MoveRight, {"D", "Right"}, "dpright"},
            {"look_up", "Look up", ActionRole::LookUp, {"I"}, ""},
            {"action", "Action", ActionRole::Press, {"E"}, "a"},
            {"pause", "Pause", ActionRole::Press, {"Escape"}, "start"},
        });
        // Bindings live in the current settings, so a fresh set undoes any key an earlier test
        // remapped.
        Settings::use(Settings{});
        Engine::reset();
        Engine::get().loadFixture([this](Scene& s) { build(s); });
        // Has to agree with winW and winH, from which the helpers compute their window positions.
        input.setWindowSize(1280, 720);
        input.setInspector(&inspector);
    }
    void TearDown() override { Engine::reset(); }

    // Anchored to the bottom left corner, so the position is simply the centre in canvas units.
    GameObject& rectObject(Scene& s, GameObject& parent, const std::string& name, Vec2 centre, Vec2 size) {
        GameObject& g = s.createObject(name, &parent);
        auto& r = g.addComponent<UiRect>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.position = centre;
        r.size = size;
        return g;
    }
    // The counter is captured by pointer and must outlive the button; the callers pass members of
    // the fixture. The button reaches 50 units from its centre each way, which the hit tests count
    // on.
    Button& button(Scene& s, GameObject& canvas, const std::string& name, Vec2 centre, int* counter) {
        GameObject& g = rectObject(s, canvas, name, centre, {100, 100});
        g.addComponent<Image>().color = Color::rgb(0xf28c28);
        auto& b = g.addComponent<Button>();
        b.bind([counter] { ++*counter; });
        return b;
    }
    void build(Scene& s) {
        player = &s.createObject("Player");
        // A child of the player: the yaw is read from the body and the pitch from the camera.
        camera = &s.createObject("Main Camera", player);
        camera->addComponent<Camera>();
        GameObject& canvas = s.createObject("HUD");
        canvas.addComponent<Canvas>();
        GameObject& js = rectObject(s, canvas, "Joystick", {200, 190}, {220, 220});
        joystick = &js.addComponent<Joystick>();
        joystick->target = Ref<GameObject>(*player);
        pause = &button(s, canvas, "Pause_button", {1200, 650}, &pauses);
        resume = &button(s, canvas, "Resume_button", {640, 400}, &resumes);
        // Hidden here, as is the pick button below, so that their keys start with the second
        // choice and a test can bring in the first.
        resume->gameObject().setActive(false);
        pick = &button(s, canvas, "Pick_button", {1100, 200}, &picks);
        eat = &button(s, canvas, "Eat_Button", {960, 200}, &eats);
        pick->gameObject().setActive(false);
        // The keys as a level's HUD sets them: E tries the pick button before the eat button; Esc
        // resumes before it pauses; focus loss pauses.
        pick->hotkey = eat->hotkey = "action";
        eat->hotkeyOrder = 1;
        resume->hotkey = pause->hotkey = "pause";
        pause->hotkeyOrder = 1;
        pause->clickOnFocusLoss = true;
        GameObject& f = rectObject(s, canvas, "Name_field", {640, 560}, {300, 60});
        f.addComponent<Image>();
        field = &f.addComponent<InputField>();
        // An image without a button, on the left half, where a touch would otherwise start the
        // joystick. It covers x 200 to 400 and y 550 to 650.
        GameObject& p = rectObject(s, canvas, "Panel", {300, 600}, {200, 100});
        p.addComponent<Image>().color = Color::rgb(0x223344);
    }

    // Events in window pixels; the canvas maps 1:1 at 1280x720 (y flipped).
    void mouse(Uint32 type, float cx, float cy, Uint8 buttonId = SDL_BUTTON_LEFT) {
        // A rectangle of no size serves to map a single point, including the scale, the bars and
        // the flipped y.
        const Rect w = Canvas::canvasToWindow({cx, cy, 0, 0}, static_cast<float>(winW), static_cast<float>(winH));
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = static_cast<Sint32>(std::lround(w.x));
            e.motion.y = static_cast<Sint32>(std::lround(w.y));
            // SDL delivers the movement along with the position, so the helper has to work it out
            // from the last event, whichever type that was.
            e.motion.xrel = e.motion.x - lastX;
            e.motion.yrel = e.motion.y - lastY;
        } else {
            e.button.button = buttonId;
            e.button.x = static_cast<Sint32>(std::lround(w.x));
            e.button.y = static_cast<Sint32>(std::lround(w.y));
        }
        lastX = static_cast<int>(std::lround(w.x));
        lastY = static_cast<int>(std::lround(w.y));
        input.handle(e);
        input.update(0);  // each event in a frame of its own, as the window may run them
    }
    void finger(Uint32 type, SDL_FingerID id, float cx, float cy) {
        const Rect w = Canvas::canvasToWindow({cx, cy, 0, 0}, static_cast<float>(winW), static_cast<float>(winH));
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        // SDL gives finger positions as fractions of the window, not pixels. The dx and dy fields
        // stay zero, so the view can only follow the change of position.
        e.tfinger.x = w.x / static_cast<float>(winW);
        e.tfinger.y = w.y / static_cast<float>(winH);
        input.handle(e);
        input.update(0);
    }
    // Leaves the repeat flag at zero, so each call counts as a new press even without a release in
    // between.
    void key(Uint32 type, SDL_Scancode sc) {
        SDL_Event e{};
        e.type = type;
        e.key.keysym.scancode = sc;
        input.handle(e);
    }
    void tap(float cx, float cy) {
        mouse(SDL_MOUSEBUTTONDOWN, cx, cy);
        mouse(SDL_MOUSEBUTTONUP, cx, cy);
    }
    // Updates both the mapper and the sizes used by the helpers; changing one alone would send
    // events to the wrong place.
    void resize(int w, int h) {
        winW = w;
        winH = h;
        input.setWindowSize(w, h);
    }

    InputMapper input;
    Inspector inspector;
    GameObject* player = nullptr;
    GameObject* camera = nullptr;
    Joystick* joystick = nullptr;
    Button *pause = nullptr, *resume = nullptr, *pick = nullptr, *eat = nullptr;
    InputField* field = nullptr;
    int pauses = 0, resumes = 0, picks = 0, eats = 0;
    int winW = 1280, winH = 720;
    int lastX = 0, lastY = 0;
};

TEST_F(InputMapperTest, AFingerOnTheLeftHalfDrivesTheJoystickFromWhereItLanded) {
    finger(SDL_FINGERDOWN, 7, 300, 250);
    EXPECT_TRUE(input.joystickView().held);
    EXPECT_EQ(input.joystickView().base, Vec2(300, 250));
    // The radius is 110, so 55 units give 0.5.
    finger(SDL_FINGERMOTION, 7, 355, 250);  // half the radius to the right
    EXPECT_NEAR(joystick->horizontal(), 0.5f, 1e-4);
    EXPECT_NEAR(joystick->vertical(), 0.0f, 1e-4);
    // The drag is 330 units, three times the radius: the value stops at 1 and the knob stays on
    // the rim, at y 360.
    finger(SDL_FINGERMOTION, 7, 300, 250 + 3 * InputMapper::kJoystickRadius);  // far beyond: full up
    EXPECT_NEAR(joystick->horizontal(), 0.0f, 1e-4);
    EXPECT_NEAR(joystick->vertical(), 1.0f, 1e-4);
    EXPECT_NEAR(input.joystickView().knob.y, 250 + InputMapper::kJoystickRadius, 1e-3);
    finger(SDL_FINGERUP, 7, 300, 600);
    EXPECT_FALSE(input.joystickView().held);
    EXPECT_EQ(joystick->horizontal(), 0.0f);
    EXPECT_EQ(joystick->vertical(), 0.0f);
}

TEST_F(InputMapperTest, ASecondFingerLooksWhileTheFirstHoldsTheJoystick) {
    finger(SDL_FINGERDOWN, 1, 200, 200);
    finger(SDL_FINGERDOWN, 2, 400, 300);  // also on the left half, but the stick is taken
    finger(SDL_FINGERMOTION, 2, 450, 300);
    // The second finger moved 50 units and turned the body, while the first has not moved since
    // landing and still gives zero.
    EXPECT_NEAR(yawOf(*player), 50 * InputMapper::kDegreesPerUnit, 1e-3);
    EXPECT_NEAR(joystick->horizontal(), 0.0f, 1e-6);
}

TEST_F(InputMapperTest, DraggingOnTheRightHalfYawsTheBodyAndPitchesTheCameraWithinLimits) {
    input.setLookSensitivity(2.0f);
    mouse(SDL_MOUSEBUTTONDOWN, 900, 300);
    mouse(SDL_MOUSEMOTION, 950, 300);
    // Degrees are distance times the degrees per unit times the sensitivity, here 50 units at a
    // sensitivity of 2.
    EXPECT_NEAR(yawOf(*player), 50 * InputMapper::kDegreesPerUnit * 2, 1e-3);
    EXPECT_NEAR(pitchOf(*player), 0, 1e-3);  // the body only turns about Y
    mouse(SDL_MOUSEMOTION, 950, 320);        // drag up: look up (negative pitch)
    EXPECT_NEAR(pitchOf(*camera), -20 * InputMapper::kDegreesPerUnit * 2, 1e-3);
    mouse(SDL_MOUSEMOTION, 950, 720);
    EXPECT_NEAR(pitchOf(*camera), -InputMapper::kMaxPitch, 1e-3);
    // The two drags add up to 1320 units, enough to take the view from one pitch limit to the
    // other. The second ends below the window, which a drag already begun may do.
    mouse(SDL_MOUSEMOTION, 950, 0);
    mouse(SDL_MOUSEMOTION, 950, -600);
    EXPECT_NEAR(pitchOf(*camera), InputMapper::kMaxPitch, 1e-3);
    mouse(SDL_MOUSEBUTTONUP, 950, -600);
    EXPECT_FALSE(input.joystickView().held);
}

TEST_F(InputMapperTest, TheViewStandsStillWhileFrozenOrWhileTheJoystickIsOff) {
    Time::setTimeScale(0);
    mouse(SDL_MOUSEBUTTONDOWN, 900, 300);
    mouse(SDL_MOUSEMOTION, 1000, 300);
    mouse(SDL_MOUSEBUTTONUP, 1000, 300);
    EXPECT_NEAR(yawOf(*player), 0, 1e-4);
    // Time runs again for the second half, so that the joystick being off is the only reason left
    // for the view to stand still.
    Time::setTimeScale(1);
    joystick->gameObject().setActive(false);  // a panel covers the play
    mouse(SDL_MOUSEBUTTONDOWN, 900, 300);
    mouse(SDL_MOUSEMOTION, 1000, 300);
    EXPECT_NEAR(yawOf(*player), 0, 1e-4);
}

TEST_F(InputMapperTest, TheRightMouseButtonLooksWithoutAPress) {
    mouse(SDL_MOUSEMOTION, 700, 360);
    mouse(SDL_MOUSEBUTTONDOWN, 700, 360, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEMOTION, 730, 360);
    EXPECT_NEAR(yawOf(*player), 30 * InputMapper::kDegreesPerUnit, 1e-3);
    mouse(SDL_MOUSEBUTTONUP, 730, 360, SDL_BUTTON_RIGHT);
    // Moving on after the release adds nothing, so the yaw stays at the 30 units from before.
    mouse(SDL_MOUSEMOTION, 800, 360);
    EXPECT_NEAR(yawOf(*player), 30 * InputMapper::kDegreesPerUnit, 1e-3);
}

TEST_F(InputMapperTest, AButtonShowsPressedWhileHeldAndClicksOnlyWhenReleasedOnIt) {
    // The button spans x 1150 to 1250 and y 600 to 700. The click belongs to the release, and the
    // shown state follows the pointer while the press lasts.
    mouse(SDL_MOUSEBUTTONDOWN, 1200, 650);
    EXPECT_TRUE(pause->pressed);
    EXPECT_EQ(pauses, 0);
    mouse(SDL_MOUSEMOTION, 900, 400);  // slides off
    EXPECT_FALSE(pause->pressed);
    mouse(SDL_MOUSEMOTION, 1190, 640);  // and back on
    EXPECT_TRUE(pause->pressed);
    mouse(SDL_MOUSEBUTTONUP, 1190, 640);
    EXPECT_EQ(pauses, 1);
    EXPECT_FALSE(pause->pressed);
    // The press began on the button but ends elsewhere, so it neither clicks nor turns into a look
    // drag.
    mouse(SDL_MOUSEBUTTONDOWN, 1200, 650);
    mouse(SDL_MOUSEBUTTONUP, 900, 400);
    EXPECT_EQ(pauses, 1);
    EXPECT_NEAR(yawOf(*player), 0, 1e-4);  // a press on a button never turns the view
}

TEST_F(InputMapperTest, ButtonsAreHitAtTheirPlaceInWindowsOfOtherSizes) {
    // A wider window (bars left and right) and a taller one (bars above and below).
    for (auto [w, h] : {std::pair{1920, 1080}, std::pair{2400, 1080}, std::pair{1024, 768}, std::pair{640, 360}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        resize(w, h);
        const int before = pauses;
        tap(1200, 650);
        EXPECT_EQ(pauses, before + 1);
        // The edge is 50 units from the centre, so 52 misses by 2. In the 640x360 window that is a
        // single pixel: 574 against an edge at 575.
        tap(1200 - 52, 650);  // just outside its left edge
        tap(1200, 650 + 52);  // just above it
        EXPECT_EQ(pauses, before + 1);
    }
}

TEST_F(InputMapperTest, AVisiblePanelTakesTheTouchAwayFromTheJoystick) {
    // The panel takes the press as a whole: it starts no joystick, and the movement that follows
    // does not turn the view either.
    finger(SDL_FINGERDOWN, 3, 300, 600);
    EXPECT_FALSE(input.joystickView().held);
    finger(SDL_FINGERMOTION, 3, 350, 600);
    EXPECT_NEAR(yawOf(*player), 0, 1e-4);
    EXPECT_EQ(joystick->horizontal(), 0.0f);
}

TEST_F(InputMapperTest, KeysDriveTheJoystickAndLetItGoWhenReleased) {
    key(SDL_KEYDOWN, SDL_SCANCODE_W);
    key(SDL_KEYDOWN, SDL_SCANCODE_D);
    input.update(1 / 60.0f);
    // Two keys at once are scaled to length 1, giving about 0.707 on each axis, so a diagonal is
    // no stronger than a single direction.
    EXPECT_NEAR(joystick->vertical(), std::sqrt(0.5f), 1e-4);
    EXPECT_NEAR(joystick->horizontal(), std::sqrt(0.5f), 1e-4);
    key(SDL_KEYUP, SDL_SCANCODE_W);
    key(SDL_KEYUP, SDL_SCANCODE_D);
    input.update(1 / 60.0f);
    EXPECT_EQ(joystick->vertical(), 0.0f);
    EXPECT_EQ(joystick->horizontal(), 0.0f);
    // The second key of the same action works like the first.
    key(SDL_KEYDOWN, SDL_SCANCODE_DOWN);
    input.update(1 / 60.0f);
    EXPECT_NEAR(joystick->vertical(), -1.0f, 1e-4);
}

TEST_F(InputMapperTest, ETheActionKeyClicksTheFirstActionButtonOnShow) {
    key(SDL_KEYDOWN, SDL_SCANCODE_E);
    EXPECT_EQ(eats, 1);  // the pick button is hidden
    pick->gameObject().setActive(true);
    key(SDL_KEYDOWN, SDL_SCANCODE_E);
    EXPECT_EQ(picks, 1);
    EXPECT_EQ(eats, 1);
    // Still on show but not pressable, so the key passes it over and goes on to the next button in
    // order.
    pick->interactable = false;
    key(SDL_KEYDOWN, SDL_SCANCODE_E);
    EXPECT_EQ(eats, 2);
    SDL_Event repeat{};
    repeat.type = SDL_KEYDOWN;
    repeat.key.keysym.scancode = SDL_SCANCODE_E;
    // The system repeats a key that is held down; such events must not click again.
    repeat.key.repeat = 1;
    input.handle(repeat);
    EXPECT_EQ(eats, 2);
}

TEST_F(InputMapperTest, EscapePausesAndWhenPausedResumes) {
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(pauses, 1);
    // With both on show the lower order wins, and the key stops at that one button.
    resume->gameObject().setActive(true);
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);
    EXPECT_EQ(resumes, 1);
    EXPECT_EQ(pauses, 1);
}

TEST_F(InputMapperTest, LosingTheWindowFocusLetsGoOfEverythingAndPausesTheLevel) {
    finger(SDL_FINGERDOWN, 1, 200, 200);
    finger(SDL_FINGERMOTION, 1, 260, 200);
    mouse(SDL_MOUSEBUTTONDOWN, 1100, 200);
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // No frame runs between this event and the checks, so letting go and the pause click have to
    // happen while it is handled.
    input.handle(e);
    EXPECT_EQ(pauses, 1);
    EXPECT_EQ(joystick->horizontal(), 0.0f);
    EXPECT_FALSE(input.joystickView().held);
    EXPECT_FALSE(eat->pressed);
    mouse(SDL_MOUSEBUTTONUP, 1100, 200);  // the lift after the focus came back clicks nothing
    EXPECT_EQ(eats, 0);
}

TEST_F(InputMapperTest, TypedTextGoesToTheFocusedFieldAndKeysAreLeftAlone) {
    tap(640, 560);
    EXPECT_TRUE(field->focused);
    SDL_Event t{};
    t.type = SDL_TEXTINPUT;
    // The text sits in a fixed array inside the event, hence the bounded copy. The control
    // character at its end is dropped by the field.
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "Ann\x07");
    input.handle(t);
    // The accented letter is two bytes in UTF-8, so the field has to take them as they come.
    std::snprintf(t.text.text, sizeof t.text.text, "%s", "\xC3\xA9w");  // "éw"
    input.handle(t);
    EXPECT_EQ(field->text, "Ann\xC3\xA9w");
    key(SDL_KEYDOWN, SDL_SCANCODE_W);  // typing a w moves nobody
    input.update(1 / 60.0f);
    EXPECT_EQ(joystick->vertical(), 0.0f);
    // Removes the w and leaves both bytes of the letter before it.
    key(SDL_KEYDOWN, SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(field->text, "Ann\xC3\xA9");
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);  // ends the typing, pauses nothing
    EXPECT_FALSE(field->focused);
    EXPECT_EQ(pauses, 0);
    tap(640, 560);
    tap(900, 100);  // a press elsewhere ends the typing too
    EXPECT_FALSE(field->focused);
}

TEST_F(InputMapperTest, AGamepadDrivesTheJoystickLooksAndPresses) {
    SDL_Event a{};
    a.type = SDL_CONTROLLERAXISMOTION;
    a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // SDL's vertical axis grows downwards, so forward is negative and has to come out as +1.
    a.caxis.value = -32767;  // stick pushed forward
    input.handle(a);
    a.caxis.axis = SDL_CONTROLLER_AXIS_RIGHTX;
    a.caxis.value = 32767;
    input.handle(a);
    // Stick positions are only stored when handled. The frame applies them, and the turn is a rate
    // times the frame's length, so half a second gives half of the degrees per second.
    input.update(0.5f);
    EXPECT_NEAR(joystick->vertical(), 1.0f, 1e-3);
    EXPECT_NEAR(yawOf(*player), InputMapper::kStickDegreesPerSecond * 0.5f, 1e-2);
    a.caxis.axis = SDL_CONTROLLER_AXIS_LEFTY;
    // About 0.09 of the full travel; the result must be exactly zero, not merely small, or a
    // resting stick would creep.
    a.caxis.value = 3000;  // inside the dead zone
    input.handle(a);
    input.update(0.1f);
    EXPECT_EQ(joystick->vertical(), 0.0f);
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_A;
    // Pad buttons go by the same bindings as keys: a is the action, which reaches the eat button
    // as the pick button is hidden, and start is the pause.
    input.handle(b);
    b.cbutton.button = SDL_CONTROLLER_BUTTON_START;
    input.handle(b);
    EXPECT_EQ(eats, 1);
    EXPECT_EQ(pauses, 1);
}

TEST_F(InputMapperTest, TheOpenInspectorTakesPressesOnItsPanelsAndF1TogglesIt) {
    key(SDL_KEYDOWN, SDL_SCANCODE_F1);
    ASSERT_TRUE(inspector.isOpen());
    const Rect list = Inspector::listPanel();
    // The first row lists the first root object: the player.
    tap(list.x + 50, list.y + list.h - 34 - Inspector::kRowHeight * 0.5f);
    EXPECT_EQ(inspector.selected(), player);
    EXPECT_FALSE(input.joystickView().held);
    key(SDL_KEYDOWN, SDL_SCANCODE_F1);
    EXPECT_FALSE(inspector.isOpen());
}

TEST_F(InputMapperTest, AHeldJoystickThatIsSwitchedOffLetsGo) {
    finger(SDL_FINGERDOWN, 1, 200, 200);
    finger(SDL_FINGERMOTION, 1, 260, 200);
    joystick->gameObject().setActive(false);
    // The mapper notices the joystick is gone only when the frame runs, not at the moment it is
    // switched off.
    input.update(1 / 60.0f);
    EXPECT_FALSE(input.joystickView().held);
    joystick->gameObject().setActive(true);
    // The finger never lifted, but its hold has ended; coming back on does not restore it, and a
    // new touch is needed.
    finger(SDL_FINGERMOTION, 1, 300, 200);
    EXPECT_EQ(joystick->horizontal(), 0.0f);
}

}  // namespace

// Names are stored in the settings as text, so each must survive the way to SDL's code and back
// unchanged.
TEST_F(InputMapperTest, EveryBindableKeyAndButtonNameIsTheWindowsOwn) {
    for (std::string_view name : ActionBindings::keyNames()) {
        // A string_view need not end in a zero, which the C function requires, so it is copied
        // into a string that lives through the call.
        const SDL_Scancode sc = SDL_GetScancodeFromName(std::string(name).c_str());
        ASSERT_NE(sc, SDL_SCANCODE_UNKNOWN) << name;
        EXPECT_EQ(InputMapper::keyName(sc), name);
    }
    for (std::string_view name : ActionBindings::padNames()) {
        const auto button = SDL_GameControllerGetButtonFromString(std::string(name).c_str());
        ASSERT_NE(button, SDL_CONTROLLER_BUTTON_INVALID) << name;
        EXPECT_EQ(InputMapper::padName(button), name);
    }
}

TEST_F(InputMapperTest, ARemappedKeyPlaysItsActionAndAClashIsRefusedKeepingTheOldKey) {
    // Listening takes the next key for itself. A key that another action holds is turned down with
    // a message and the old binding stays.
    BindingCapture::listen("action", BindingCapture::Device::Key);
    key(SDL_KEYDOWN, SDL_SCANCODE_W);  // W moves forward: refused, and it moves nobody
    EXPECT_FALSE(BindingCapture::accepted());
    EXPECT_EQ(BindingCapture::message(), "W is already the key of Move forward; Action keeps E");
    input.update(1 / 60.0f);
    EXPECT_EQ(joystick->vertical(), 0.0f);
    // Released so that W is not still held in the frames that follow.
    key(SDL_KEYUP, SDL_SCANCODE_W);

    BindingCapture::listen("action", BindingCapture::Device::Key);
    key(SDL_KEYDOWN, SDL_SCANCODE_Q);
    EXPECT_TRUE(BindingCapture::accepted());
    EXPECT_EQ(eats, 0);  // the press that set the key plays nothing
    // The new key replaces the old one, so E no longer does anything.
    key(SDL_KEYDOWN, SDL_SCANCODE_E);
    EXPECT_EQ(eats, 0);
    key(SDL_KEYDOWN, SDL_SCANCODE_Q);
    EXPECT_EQ(eats, 1);

    BindingCapture::listen("pause", BindingCapture::Device::Pad);
    SDL_Event b{};
    b.type = SDL_CONTROLLERBUTTONDOWN;
    b.cbutton.button = SDL_CONTROLLER_BUTTON_Y;
    // The first press only sets the button; the same event sent again plays the action.
    input.handle(b);
    EXPECT_EQ(Settings::current().bindings.find("pause")->pad, "y");
    input.handle(b);
    EXPECT_EQ(pauses, 1);

    BindingCapture::listen("pause", BindingCapture::Device::Key);
    // While listening, Escape ends the capture even though it is itself the pause key, so the
    // binding stays and nothing is paused.
    key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE);  // cancels
    EXPECT_FALSE(BindingCapture::listening());
    EXPECT_EQ(Settings::current().bindings.find("pause")->keys, std::vector<std::string>{"Escape"});
    EXPECT_EQ(pauses, 1);
}

TEST_F(InputMapperTest, LookKeysTurnTheViewAndInvertedLookPitchesTheOtherWay) {
    key(SDL_KEYDOWN, SDL_SCANCODE_I);  // look up: pitch goes negative
    input.update(0.1f);
    // A negative number, despite its name; the later checks count from it.
    const float up = pitchOf(*camera);
    EXPECT_NEAR(up, -InputMapper::kStickDegreesPerSecond * 0.1f, 1e-3);
    key(SDL_KEYUP, SDL_SCANCODE_I);
    mouse(SDL_MOUSEMOTION, 1000, 300);
    mouse(SDL_MOUSEBUTTONDOWN, 1000, 300, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEMOTION, 1000, 310);  // the mouse up looks up, as a finger dragged up does
    EXPECT_NEAR(pitchOf(*camera), up - 10 * InputMapper::kDegreesPerUnit, 1e-3);
    input.setInvertLook(true);
    mouse(SDL_MOUSEMOTION, 1000, 330);  // inverted: the view goes down
    // The inverted drag of 20 units takes back the 10 from before and goes 10 further, hence up +
    // 10. The next drag adds 10 more.
    EXPECT_NEAR(pitchOf(*camera), up + 10 * InputMapper::kDegreesPerUnit, 1e-3);
    mouse(SDL_MOUSEBUTTONUP, 1000, 330, SDL_BUTTON_RIGHT);
    mouse(SDL_MOUSEBUTTONDOWN, 900, 300);
    mouse(SDL_MOUSEMOTION, 900, 310);  // and so does a finger
    EXPECT_NEAR(pitchOf(*camera), up + 20 * InputMapper::kDegreesPerUnit, 1e-3);
}

TEST_F(InputMapperTest, TheViewTurnsOnceAFrameByTheSumOfItsEvents) {
    SDL_Event e{};
    e.type = SDL_MOUSEBUTTONDOWN;
    e.button.button = SDL_BUTTON_RIGHT;
    // Calls handle directly, because the mouse helper would run a frame after each event.
    input.handle(e);
    // The event is a union, so it is cleared before being used as another type.
    e = {};
    e.type = SDL_MOUSEMOTION;
    e.motion.xrel = 10;
    input.handle(e);
    input.handle(e);
    EXPECT_NEAR(yawOf(*player), 0, 1e-6);  // nothing until the frame
    // Both movements of 10 are applied together as 20.
    input.update(1 / 60.0f);
    EXPECT_NEAR(yawOf(*player), 20 * InputMapper::kDegreesPerUnit, 1e-3);
}
