#pragma once
// Keys and gamepad buttons by name, through the bindings in force (Settings::current().bindings):
// a press of a Press action clicks the button on show with that hotkey (PlayerInput::pressHotkey);
// held move and look keys give axes the input mapper reads once a frame. While the controls
// screen listens for a binding (BindingCapture), the next press goes there instead, and Escape
// (or the gamepad's back) cancels. Look turns go through turn(), which turns pitch the other way
// round when the player chose inverted look.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class ActionInput {
public:
    // `key`: an ActionBindings key name; a repeat (key held down) presses nothing.
    void keyDown(std::string_view key, bool repeat = false);
    void keyUp(std::string_view key);
    void padDown(std::string_view button);
    void padUp(std::string_view button);
    void releaseAll();

    // From the held move actions: x right, y forward, each -1..1.
    Vec2 moveAxes() const;
    // From the held look actions: x right, y up, each -1..1.
    Vec2 lookAxes() const;

    void setInvertLook(bool invert) { invert_ = invert; }
    bool invertLook() const { return invert_; }
    // A view turn by the player (degrees; positive pitch looks down): inverted when chosen.
    bool turn(float yawDegrees, float pitchDegrees) const;

private:
    Vec2 axes(bool look) const;
    std::vector<std::string> keys_, pads_;  // held
    bool invert_ = false;
};

}  // namespace engine
