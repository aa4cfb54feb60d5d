/*
 * Turns key and button events into hotkey presses and a list of held names. While BindingCapture
 * listens, a press goes to it or is swallowed, and is not recorded as held. Otherwise the name is
 * stored and, if bound to a Press action, clicked at once. axes looks the held names up in the
 * current bindings on each call, so a changed binding affects keys already down.
 */
#include "engine/input/ActionInput.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/input/BindingCapture.h"
#include "engine/input/PlayerInput.h"

namespace engine {

namespace {

void add(std::vector<std::string>& held, std::string_view name) {
    // Repeats arrive while a key is down; storing a name once keeps the list from growing.
    if (std::find(held.begin(), held.end(), name) == held.end()) held.emplace_back(name);
}

void press(const ActionBinding* b) {
    // Null means the key has no action; move and look roles act only through axes.
    if (b && b->role == ActionRole::Press) PlayerInput::pressHotkey(b->name);
}

}  // namespace

void ActionInput::keyDown(std::string_view key, bool repeat) {
    if (BindingCapture::listening()) {
        // A key already down when listening began keeps repeating and must not be taken as the new
        // binding.
        if (repeat) return;
        if (BindingCapture::device() == BindingCapture::Device::Key) {
            // Escape cancels for either device, so it is never offered as a key binding.
            if (key == "Escape") BindingCapture::cancel();
            else BindingCapture::offer(BindingCapture::Device::Key, key);
        } else if (key == "Escape") {
            BindingCapture::cancel();
        }
        return;
    }
    add(keys_, key);
    if (!repeat) press(Settings::current().bindings.actionOfKey(key));
}

// Not held back while listening, so a key pressed before the capture is still released.
void ActionInput::keyUp(std::string_view key) { std::erase(keys_, std::string(key)); }

void ActionInput::padDown(std::string_view button) {
    if (BindingCapture::listening()) {
        // "back" cancels whichever device is awaited; other buttons count only when a pad button
        // is.
        if (BindingCapture::device() == BindingCapture::Device::Pad && button != "back")
            BindingCapture::offer(BindingCapture::Device::Pad, button);
        else if (button == "back")
            BindingCapture::cancel();
        return;
    }
    add(pads_, button);
    press(Settings::current().bindings.actionOfPad(button));
}

void ActionInput::padUp(std::string_view button) { std::erase(pads_, std::string(button)); }

void ActionInput::releaseAll() {
    keys_.clear();
    pads_.clear();
}

// The axes of the move (or look) roles the held keys and buttons hold.
Vec2 ActionInput::axes(bool look) const {
    const ActionBindings& table = Settings::current().bindings;
    // Indexed by the role's integer value, so roles must stay below 9. Two keys for one role count
    // once, and opposite roles cancel: 1 - 1 = 0.
    bool on[9] = {};
    auto mark = [&](const ActionBinding* b) {
        if (b) on[static_cast<int>(b->role)] = true;
    };
    for (const std::string& k : keys_) mark(table.actionOfKey(k));
    for (const std::string& p : pads_) mark(table.actionOfPad(p));
    auto held = [&](ActionRole r) { return static_cast<float>(on[static_cast<int>(r)]); };
    if (look)
        return {held(ActionRole::LookRight) - held(ActionRole::LookLeft), held(ActionRole::LookUp) - held(ActionRole::LookDown)};
    return {held(ActionRole::MoveRight) - held(ActionRole::MoveLeft), held(ActionRole::MoveForward) - held(ActionRole::MoveBack)};
}

Vec2 ActionInput::moveAxes() const { return axes(false); }
Vec2 ActionInput::lookAxes() const { return axes(true); }

bool ActionInput::turn(float yawDegrees, float pitchDegrees) const {
    // With inversion on, a pitch of 10 is passed as -10; yaw is unchanged.
    return PlayerInput::turn(yawDegrees, invert_ ? -pitchDegrees : pitchDegrees);
}

}  // namespace engine
