#pragma once
// The settings a desktop player expects beside sound and music: look sensitivity, master volume
// and full screen. Each press changes the settings in force (the window follows them at once) and
// writes them to settings.toml, when the run has one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace game {

class DesktopSettings : public engine::Component {
    TT_COMPONENT(DesktopSettings)
public:
    engine::Ref<engine::Text> sensitivityText;
    engine::Ref<engine::Text> volumeText;
    engine::Ref<engine::Image> fullscreenIcon;
    engine::Ref<engine::Text> fullscreenText;

    void Sensitivity_Down();
    void Sensitivity_Up();
    void Volume_Down();
    void Volume_Up();
    void Fullscreen_Toggle();
    // Shows the values in force.
    void Show_Values();

    void Start() override;
    void reflect(engine::Reflector& r) override;

private:
    void changed();
};

}  // namespace game
