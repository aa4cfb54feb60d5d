#pragma once
// Holder of the level's stop-all-sounds flag: set while play is stopped by the pause, the failed
// flow or the cleared flow, cleared by a resume. No behaviour of its own.
#include "engine/core/Component.h"

namespace game {

class Sound_controller : public engine::Component {
    TT_COMPONENT(Sound_controller)
public:
    bool StopallSounds = false;

    void reflect(engine::Reflector& r) override { r.field("StopallSounds", StopallSounds); }
};

}  // namespace game
