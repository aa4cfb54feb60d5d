#pragma once
#include "engine/core/Component.h"

namespace engine {

// Marks the ears of the scene (on the main camera).
class AudioListener : public Component {
    TT_COMPONENT(AudioListener)
};

}  // namespace engine
