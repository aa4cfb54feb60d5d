#pragma once
// The controls screen: a key and a gamepad button for each of the player's actions, inverted
// look, the size of the on-screen buttons in play, and whether games in the window are recorded.
// A press on an action's key (or button) asks for the next key (BindingCapture); a key that is
// another action's is refused and the screen says so, the old one kept. Every change is in force
// at once and written to settings.toml when the run has one.
//
// Switches are rows of (icon, text, a Settings bool): switchOf() maps the reflected name a row's
// button passes to Toggle to its setting, so a new switch is a row in the screen and a line there.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {
struct Settings;
}

namespace game {

class ControlsSettings : public engine::Component {
    TT_COMPONENT(ControlsSettings)
public:
    // Per action, in the order of the engine's table: its name and the texts on its two buttons.
    std::vector<std::string> actions;
    std::vector<engine::Ref<engine::Text>> keyTexts;
    std::vector<engine::Ref<engine::Text>> padTexts;
    engine::Ref<engine::Text> messageText;
    engine::Ref<engine::Text> touchSizeText;
    // Switches by name ("invert_look", "record_replays"): their icon and their text.
    std::vector<std::string> switches;
    std::vector<engine::Ref<engine::Image>> switchIcons;
    std::vector<engine::Ref<engine::Text>> switchTexts;

    void Rebind_Key(const std::string& action);
    void Rebind_Pad(const std::string& action);
    void Toggle(const std::string& name);
    void Touch_Down();
    void Touch_Up();
    void Defaults();
    void Show_Values();

    // The setting behind a switch's name, or nullptr.
    static bool* switchOf(engine::Settings& settings, const std::string& name);

    void Start() override;
    void Update() override;
    void OnDisable() override;
    void reflect(engine::Reflector& r) override;

private:
    void listen(const std::string& action, bool pad);
    void save();
    unsigned long long seen_ = 0;  // the last capture outcome shown
};

}  // namespace game
