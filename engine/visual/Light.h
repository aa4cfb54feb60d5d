#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A lamp of the scene (point light); the sun is in the scene's render settings.
class Light : public Component {
    TT_COMPONENT(Light)
public:
    Color color{1, 0.9f, 0.7f, 1};
    float range = 6.0f;
    float intensity = 1.0f;
    void reflect(Reflector& r) override;
};

}  // namespace engine
