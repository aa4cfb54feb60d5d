#pragma once
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class FillMethod { Horizontal, Vertical, Radial };

// A coloured rectangle or a named sprite (icons are drawn from simple shapes by the renderer).
// Disabling the component hides it.
class Image : public Component {
    TT_COMPONENT(Image)
public:
    std::string sprite;  // empty: a plain rectangle
    Color color{1, 1, 1, 1};
    float fillAmount = 1.0f;  // 0..1
    FillMethod fillMethod = FillMethod::Horizontal;
    bool raycastTarget = true;
    float cornerRadius = 0.0f;
    void reflect(Reflector& r) override;
};

}  // namespace engine
