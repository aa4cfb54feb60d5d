#pragma once
// Turns SDL input events into game input, touch first:
//  - a finger (the left mouse button acts as one) that lands on a button presses it: the button
//    shows pressed while the finger stays on it and clicks when it lifts there;
//  - one that lands on the left half of the canvas on nothing else grabs the scene's active
//    Joystick: the axes are the finger's offset from where it landed over kJoystickRadius;
//  - one that lands anywhere else (the right half, or the left while the joystick is held)
//    drags the view: it yaws the body the scene's joystick moves (its target) about Y and
//    pitches the body's child camera about X, within +-kMaxPitch;
//  - a press on an InputField focuses it; typed text then goes to it (backspace deletes, Enter
//    or Esc ends the typing) and the keys below are left alone.
// A finger that lands on a visible panel (an Image that takes touches and is not part of the
// joystick) does nothing. The view does not turn while the game is frozen (time scale 0) or while
// the scene's joystick is switched off (a panel covers the play).
// Keys and gamepad buttons go by their names to ActionInput, through the bindings in force
// (ActionBindings: move keys drive the joystick, look keys turn the view, a press clicks the
// button on show with that action as its hotkey, lowest hotkeyOrder first); the mouse looks while
// its right button is held; F1 opens and closes the inspector. Gamepad (SDL game controller):
// left stick = joystick, right stick = look, its buttons by name ("a", "start", ...).
// When the window loses focus every finger lifts and the button on show marked
// clickOnFocusLoss is clicked, so a level pauses itself. Scenes mark their buttons accordingly.
// Every effect on the game goes through PlayerInput, where a recorder can listen.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/input/ActionInput.h"
#include "engine/input/PlayerInput.h"
#include "engine/render/JoystickView.h"

union SDL_Event;

namespace engine {

class Button;
class GameObject;
class Inspector;
class InputField;
class Joystick;

class InputMapper {
public:
    static constexpr float kJoystickRadius = 110.0f;  // canvas units
    static constexpr float kMaxPitch = PlayerInput::kMaxPitch;  // degrees
    static constexpr float kDegreesPerUnit = 0.2f;    // of view turn per canvas unit dragged
    static constexpr float kStickDegreesPerSecond = 150.0f;
    static constexpr float kStickDeadZone = 0.2f;

    // The window's size in the units of mouse and touch positions.
    void setWindowSize(int width, int height);
    void setLookSensitivity(float sensitivity);
    void setInvertLook(bool invert) { actions_.setInvertLook(invert); }
    void setInspector(Inspector* inspector) { inspector_ = inspector; }

    void handle(const SDL_Event& event);
    // Once a frame, before the engine's tick: held keys and sticks, and the frame's view turn.
    void update(float realStep);

    // The joystick as it should be drawn (held, or resting at its spot showing its axes).
    JoystickView joystickView() const;
    // The resting spot of a joystick: the centre of its rectangle, or a spot at the bottom left.
    static Vec2 restingSpot(const Joystick& joystick);

    // A view turn as a drag makes it (inverted when chosen), for callers without events. Turns
    // add up until update(), which turns the view once by the frame's sum.
    void look(float yawDegrees, float pitchDegrees);
    // The window's key names for SDL's scancodes and gamepad buttons ("" when not bindable).
    static std::string keyName(int scancode);
    static std::string padName(int button);
    // Lifts every finger and key (focus loss, scene change).
    void releaseAll();

private:
    enum class Role { None, Button, Joystick, Look, Inspector };
    struct Pointer {
        long long id = 0;
        Role role = Role::None;
        Ref<Button> button;
        Vec2 start{0, 0};
        Vec2 last{0, 0};
    };

    Vec2 toCanvas(float px, float py) const;
    void pointerDown(long long id, Vec2 canvas);
    void pointerMove(long long id, Vec2 canvas);
    void pointerUp(long long id, Vec2 canvas);
    Pointer* pointer(long long id);
    void keyDown(const SDL_Event& e);
    void keyUp(const SDL_Event& e);
    bool blockedAt(Vec2 canvas, const Joystick* joystick) const;
    void onFocusLost();

    int width_ = 1280, height_ = 720;
    float sensitivity_ = 1.0f;
    Inspector* inspector_ = nullptr;
    std::vector<Pointer> pointers_;
    Ref<Joystick> held_;
    long long holder_ = 0;
    Vec2 base_{0, 0}, knob_{0, 0};
    ActionInput actions_;
    bool rightLook_ = false;
    Vec2 leftStick_{0, 0}, rightStick_{0, 0};
    Vec2 turn_{0, 0};  // yaw, pitch (degrees) of the frame so far
    bool driving_ = false;  // keys or a stick moved the joystick last frame
    std::vector<void*> controllers_;
};

}  // namespace engine
