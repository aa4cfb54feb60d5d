#pragma once
// A doorway or window cut in a wall, as the door and window builders need it.
#include "engine/core/Math.h"

namespace scenes::kit {

struct WallOpening {
    engine::Vec3 bottom{0, 0, 0};  // world centre of the opening's lower edge, in the wall's mid-plane
    engine::Vec3 along{1, 0, 0};   // unit vector along the wall, from its start to its end
    engine::Vec3 across{0, 0, 1};  // unit vector across the wall; `along` is its right-hand side
    float width = 1.0f;
    float height = 2.1f;
    float thickness = 0.2f;        // of the wall

    engine::Vec3 center() const { return bottom + engine::Vec3(0, height * 0.5f, 0); }
    // Yaw (degrees) that turns +Z onto `across` (or onto -across).
    float yaw(bool facingAcross = true) const;
};

}  // namespace scenes::kit
