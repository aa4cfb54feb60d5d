/*
 * Shows the key bindings, touch-button size and switches of the settings in force, and changes
 * them on a press. Rebinding takes two steps: listen() hands the action to BindingCapture and puts
 * "..." on its button, and Update() notices the outcome in a later frame by a changed serial
 * number. The other changes write straight into Settings::current(), then save and redraw. seen_
 * holds the last serial handled, so code here that ends a capture itself must refresh it.
 */
#include "game/menu/ControlsSettings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/config/Settings.h"
#include "engine/input/BindingCapture.h"

namespace game {

namespace {
// Factors, shown as percent. Steps of 0.25 are exact in binary, so from 1.0 the presses reach
// 0.75, 1.0, 1.25 and 1.5 without drift.
constexpr float kMinTouch = 0.75f, kMaxTouch = 1.5f, kTouchStep = 0.25f;
}  // namespace

// The pointer leads into the Settings passed in and lives no longer than it. Toggle() passes the
// settings in force, so its write counts; Show_Values() passes a copy and just reads.
bool* ControlsSettings::switchOf(engine::Settings& s, const std::string& name) {
    if (name == "invert_look") return &s.invertLook;
    if (name == "record_replays") return &s.recordReplays;
    return nullptr;
}

void ControlsSettings::Start() {
    // Counts an outcome from before this screen started as already shown.
    seen_ = engine::BindingCapture::serial();
    Show_Values();
}

void ControlsSettings::Update() {
    // Without this test the redraw below would run in every frame and wipe the "..." of a question
    // still open.
    if (engine::BindingCapture::serial() == seen_) return;
    seen_ = engine::BindingCapture::serial();
    if (messageText) messageText->text = engine::BindingCapture::message();
    // Only an accepted key is written out; the redraw follows either way, to replace "..." with
    // the binding in force.
    if (engine::BindingCapture::accepted()) save();
    Show_Values();
}

// Leaving the screen while it asks for a key leaves the keys as they were.
void ControlsSettings::OnDisable() {
    engine::BindingCapture::cancel();
    // Read after cancel(), so an outcome that cancel() itself may count is not reported when the
    // screen comes back.
    seen_ = engine::BindingCapture::serial();
}

// Rows match by index across the lists. A text list may be shorter than its name list, and a name
// that is not found leaves its row's texts as they are.
void ControlsSettings::Show_Values() {
    const engine::Settings& s = engine::Settings::current();
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const engine::ActionBinding* b = s.bindings.find(actions[i]);
        if (!b) continue;
        if (i < keyTexts.size() && keyTexts[i]) keyTexts[i]->text = engine::ActionBindings::keysText(*b);
        if (i < padTexts.size() && padTexts[i]) padTexts[i]->text = b->pad.empty() ? "-" : b->pad;
    }
    if (touchSizeText) touchSizeText->text = fmt::format("{}%", static_cast<int>(std::lround(s.touchButtonSize * 100.0f)));
    // switchOf() needs a Settings it could write to, and s is const; the copy is just read.
    engine::Settings copy = s;
    for (std::size_t i = 0; i < switches.size(); ++i) {
        const bool* v = switchOf(copy, switches[i]);
        if (!v) continue;
        if (i < switchIcons.size() && switchIcons[i]) switchIcons[i]->sprite = *v ? "check" : "close";
        if (i < switchTexts.size() && switchTexts[i]) switchTexts[i]->text = *v ? "On" : "Off";
    }
}

void ControlsSettings::listen(const std::string& action, bool pad) {
    const engine::ActionBinding* b = engine::Settings::current().bindings.find(action);
    if (!b) return;
    Show_Values();  // a question asked before and left unanswered shows its binding again
    engine::BindingCapture::listen(action, pad ? engine::BindingCapture::Device::Pad : engine::BindingCapture::Device::Key);
    // Set after the redraw above, which would otherwise overwrite it; the "..." then stays until
    // the next Show_Values().
    for (std::size_t i = 0; i < actions.size(); ++i) {
        const auto& texts = pad ? padTexts : keyTexts;
        if (actions[i] == action && i < texts.size() && texts[i]) texts[i]->text = "...";
    }
    if (messageText)
        messageText->text = pad ? "Press a gamepad button for " + b->caption + " (Back cancels)"
                                : "Press a key for " + b->caption + " (Esc cancels)";
}

void ControlsSettings::Rebind_Key(const std::string& action) { listen(action, false); }
void ControlsSettings::Rebind_Pad(const std::string& action) { listen(action, true); }

void ControlsSettings::Toggle(const std::string& name) {
    bool* v = switchOf(engine::Settings::current(), name);
    if (!v) return;
    *v = !*v;
    save();
    Show_Values();
}

void ControlsSettings::Touch_Down() {
    float& v = engine::Settings::current().touchButtonSize;
    // The clamp also brings back a value from outside the range: 2.0 less one step is 1.75 and
    // becomes 1.5.
    v = std::clamp(v - kTouchStep, kMinTouch, kMaxTouch);
    save();
    Show_Values();
}

void ControlsSettings::Touch_Up() {
    float& v = engine::Settings::current().touchButtonSize;
    v = std::clamp(v + kTouchStep, kMinTouch, kMaxTouch);
    save();
    Show_Values();
}

void ControlsSettings::Defaults() {
    // Ends an open question first, so a key pressed afterwards does not change the restored table.
    // The touch size and the switches keep their values.
    engine::BindingCapture::cancel();
    seen_ = engine::BindingCapture::serial();
    engine::Settings::current().bindings = engine::ActionBindings::defaults();
    if (messageText) messageText->text = "Every key and button is back to its default";
    save();
    Show_Values();
}

void ControlsSettings::save() {
    engine::Settings::keepChoices();
}

void ControlsSettings::reflect(engine::Reflector& r) {
    r.field("messageText", messageText);
    r.field("touchSizeText", touchSizeText);
    r.operation("Rebind_Key", [this](std::string a) { Rebind_Key(a); });
    r.operation("Rebind_Pad", [this](std::string a) { Rebind_Pad(a); });
    r.operation("Toggle", [this](std::string a) { Toggle(a); });
    r.operation("Touch_Down", [this] { Touch_Down(); });
    r.operation("Touch_Up", [this] { Touch_Up(); });
    r.operation("Defaults", [this] { Defaults(); });
    r.operation("Show_Values", [this] { Show_Values(); });
}

}  // namespace game
