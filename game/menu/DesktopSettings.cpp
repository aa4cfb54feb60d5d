/*
 * Changes look sensitivity, master volume and full screen through references into
 * Settings::current(). Each press ends in changed(), which passes the volume to the audio output,
 * has the choices kept and redraws. The texts are read back from the settings, so they show the
 * value after clamping and not the one asked for.
 */
#include "game/menu/DesktopSettings.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

#include "engine/audio/AudioOutput.h"
#include "engine/config/Settings.h"

namespace game {

namespace {
// Sensitivity moves by a ratio, so a step is equally noticeable at low and high values. Up then
// down returns to the start, 1.0 to 1.25 to 1.0, except at a limit: 18 goes up to 20, then down to
// 16.
constexpr float kMinSensitivity = 0.05f, kMaxSensitivity = 20.0f, kSensitivityFactor = 1.25f;
constexpr float kVolumeStep = 0.1f;

// Snaps to the nearest multiple of step, which keeps float error from piling up over many presses
// and brings odd values onto the grid: 0.73 less 0.1 is 0.63 and becomes 0.6.
float roundTo(float v, float step) { return std::round(v / step) * step; }
}  // namespace

void DesktopSettings::Start() { Show_Values(); }

void DesktopSettings::Show_Values() {
    const engine::Settings& s = engine::Settings::current();
    if (sensitivityText) sensitivityText->text = fmt::format("{:.2f}", s.lookSensitivity);
    if (volumeText) volumeText->text = fmt::format("{}%", static_cast<int>(std::lround(s.masterVolume * 100.0f)));
    if (fullscreenIcon) fullscreenIcon->sprite = s.fullscreen ? "check" : "close";
    if (fullscreenText) fullscreenText->text = s.fullscreen ? "On" : "Off";
}

void DesktopSettings::Sensitivity_Down() {
    float& v = engine::Settings::current().lookSensitivity;
    v = std::clamp(v / kSensitivityFactor, kMinSensitivity, kMaxSensitivity);
    changed();
}

void DesktopSettings::Sensitivity_Up() {
    float& v = engine::Settings::current().lookSensitivity;
    v = std::clamp(v * kSensitivityFactor, kMinSensitivity, kMaxSensitivity);
    changed();
}

void DesktopSettings::Volume_Down() {
    float& v = engine::Settings::current().masterVolume;
    // Clamped last, so whatever the rounding gives, the volume stays within 0 and 1.
    v = std::clamp(roundTo(v - kVolumeStep, kVolumeStep), 0.0f, 1.0f);
    changed();
}

void DesktopSettings::Volume_Up() {
    float& v = engine::Settings::current().masterVolume;
    v = std::clamp(roundTo(v + kVolumeStep, kVolumeStep), 0.0f, 1.0f);
    changed();
}

void DesktopSettings::Fullscreen_Toggle() {
    bool& v = engine::Settings::current().fullscreen;
    v = !v;
    changed();
}

// Call after the setting is written, since this reads the volume back from there. The volume is
// the one value pushed from here; sensitivity and full screen are left in the settings for their
// readers.
void DesktopSettings::changed() {
    const engine::Settings& s = engine::Settings::current();
    engine::AudioOutput::setMasterVolume(s.masterVolume);
    engine::Settings::keepChoices();
    Show_Values();
}

void DesktopSettings::reflect(engine::Reflector& r) {
    r.field("sensitivityText", sensitivityText);
    r.field("volumeText", volumeText);
    r.field("fullscreenIcon", fullscreenIcon);
    r.field("fullscreenText", fullscreenText);
    r.operation("Sensitivity_Down", [this] { Sensitivity_Down(); });
    r.operation("Sensitivity_Up", [this] { Sensitivity_Up(); });
    r.operation("Volume_Down", [this] { Volume_Down(); });
    r.operation("Volume_Up", [this] { Volume_Up(); });
    r.operation("Fullscreen_Toggle", [this] { Fullscreen_Toggle(); });
    r.operation("Show_Values", [this] { Show_Values(); });
}

}  // namespace game
