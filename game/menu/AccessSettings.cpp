/*
 * Shows three access options as menu labels and lets the player change them. Each toggle edits the
 * engine's current settings in place and then calls changed, which keeps the choices and redraws
 * the labels. No copy of the values is held here, so Show_Values reads them afresh each time.
 */
#include "game/menu/AccessSettings.h"

#include "engine/config/Settings.h"

namespace game {

void AccessSettings::Start() { Show_Values(); }

void AccessSettings::Show_Values() {
    const engine::Settings& s = engine::Settings::current();
    // Any value other than "on" or "off" is shown as Auto.
    const char* captions = s.captions == "on" ? "On" : s.captions == "off" ? "Off" : "Auto";
    if (captionsText) captionsText->text = std::string("Captions: ") + captions;
    if (threatCueText) threatCueText->text = std::string("Threat cue: ") + (s.threatCue ? "On" : "Off");
    if (assistText) assistText->text = std::string("Assist: ") + (s.assist ? "On" : "Off");
}

void AccessSettings::Captions_Toggle() {
    // This must be a reference: a copy would leave the settings as they were.
    std::string& v = engine::Settings::current().captions;
    // Cycles auto, on, off and back to auto. An unknown value goes to auto first, which matches
    // the label it already had.
    v = v == "auto" ? "on" : v == "on" ? "off" : "auto";
    changed();
}

void AccessSettings::ThreatCue_Toggle() {
    bool& v = engine::Settings::current().threatCue;
    v = !v;
    changed();
}

void AccessSettings::Assist_Toggle() {
    bool& v = engine::Settings::current().assist;
    v = !v;
    changed();
}

void AccessSettings::changed() {
    engine::Settings::keepChoices();
    Show_Values();
}

void AccessSettings::reflect(engine::Reflector& r) {
    r.field("captionsText", captionsText);
    r.field("threatCueText", threatCueText);
    r.field("assistText", assistText);
    r.operation("Captions_Toggle", [this] { Captions_Toggle(); });
    r.operation("ThreatCue_Toggle", [this] { ThreatCue_Toggle(); });
    r.operation("Assist_Toggle", [this] { Assist_Toggle(); });
    r.operation("Show_Values", [this] { Show_Values(); });
}

}  // namespace game
