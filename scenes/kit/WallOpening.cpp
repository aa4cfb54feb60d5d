/*
 * Derives a heading from an opening's `across`: +Z gives 0 degrees, +X 90.
 */
#include "scenes/kit/WallOpening.h"

#include <cmath>

namespace scenes::kit {

float WallOpening::yaw(bool facingAcross) const {
    const engine::Vec3 f = facingAcross ? across : -across;
    return glm::degrees(std::atan2(f.x, f.z));
}

}  // namespace scenes::kit
