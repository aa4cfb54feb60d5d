#pragma once
// The settings for playing without sound or with more room: sound captions (Auto: while the
// sound is off; On; Off), the threat cue (On/Off) and the assist (Off/On). Each press changes the
// settings in force and writes them to settings.toml, when the run has one.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace game {

class AccessSettings : public engine::Component {
    TT_COMPONENT(AccessSettings)
public:
    engine::Ref<engine::Text> captionsText;
    engine::Ref<engine::Text> threatCueText;
    engine::Ref<engine::Text> assistText;

    void Captions_Toggle();  // auto -> on -> off -> auto
    void ThreatCue_Toggle();
    void Assist_Toggle();
    void Show_Values();

    void Start() override;
    void reflect(engine::Reflector& r) override;

private:
    void changed();
};

}  // namespace game
