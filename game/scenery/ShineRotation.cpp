/*
 * Adds a time-scaled turn about z on each update.
 */
#include "game/scenery/ShineRotation.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace game {

void ShineRotation::Update() {
    const float degrees = speed * engine::Time::deltaTime();
    // A NaN or infinite step would spoil the rotation for good.
    if (std::isfinite(degrees)) transform().rotate({0, 0, degrees});
}

void ShineRotation::reflect(engine::Reflector& r) { r.field("speed", speed); }

}  // namespace game
