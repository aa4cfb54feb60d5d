#pragma once
// Where the player's input enters the game: every effect a finger, a key or a gamepad has on the
// scene goes through these calls, from the window's input mapper and from scenario commands
// alike, so a recording of them (setTap) replays to the same frames.
//  - stick: the axes of the scene's active Joystick (0, 0 lets go);
//  - turn: yaw of the body the joystick moves (its target) about Y and pitch of its child camera
//    about X within +-kMaxPitch; not while the game is frozen (time scale 0) or while the
//    scene's joystick is switched off (a panel covers the play);
//  - tap: clicks the topmost button at a canvas point (a finger lifted where it landed);
//  - pressHotkey: clicks the button on show whose hotkey is that action (Button::forHotkey);
//  - focusLost: clicks the button on show marked clickOnFocusLoss (a level pauses itself);
//  - the input field: focusing the one at a point (or none), typed text, backspace, done.
// Each returns whether it changed anything; only those that did are told to the tap.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;
class InputField;
class InputTap;
class Joystick;

class PlayerInput {
public:
    static constexpr float kMaxPitch = 60.0f;  // degrees

    static bool stick(float horizontal, float vertical);
    static bool turn(float yawDegrees, float pitchDegrees);
    static bool tap(float canvasX, float canvasY);
    static bool pressHotkey(std::string_view action);
    static bool focusLost();
    static bool focusFieldAt(float canvasX, float canvasY);
    static bool typeText(std::string_view utf8);
    static bool backspace();
    static bool endTyping();

    static Joystick* activeJoystick();
    static InputField* focusedField();
    static GameObject* lookBody();
    static bool lookAllowed();

    // The listener told of each effect (nullptr: none). It is not owned.
    static void setTap(InputTap* tap);
    static InputTap* currentTap();
};

}  // namespace engine
