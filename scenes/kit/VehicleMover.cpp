/*
 * Drives an object along a repeating one-way run. Update adds to `travelled`, wraps it by
 * roundLength() and calls place(), which sets the position from positionAt() and the heading;
 * touching the player sets `halted`, which ends the updates.
 */
#include "scenes/kit/VehicleMover.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/core/Time.h"

namespace scenes::kit {

float VehicleMover::roundLength() const {
    const float length = glm::length(to - from);
    // The wait is counted as distance: 80 m plus 2 s at 8 m/s makes a round of 96.
    return length + std::max(gap, 0.0f) * std::max(speed, 0.0f);
}

engine::Vec3 VehicleMover::positionAt(float metres) const {
    const float length = glm::length(to - from);
    if (!(length > 0) || !std::isfinite(metres)) return from;
    const float round = roundLength();
    float t = round > 0 ? std::fmod(metres, round) : 0.0f;
    // fmod keeps the sign, so -10 in a round of 96 becomes 86.
    if (t < 0) t += round;
    // Out of sight during the gap: parked past the far end.
    if (t > length) return to + (to - from) * (2.0f / length);
    return from + (to - from) * (t / length);
}

void VehicleMover::place() {
    transform().setPosition(positionAt(travelled));
    const engine::Vec3 dir = to - from;
    if (glm::length(dir) > 0) transform().setRotation(engine::math::lookRotation(glm::normalize(dir)));
}

void VehicleMover::Start() { place(); }

void VehicleMover::Update() {
    if (halted) return;
    const float step = speed * engine::Time::deltaTime();
    // A non-finite step would spoil `travelled` for good, so it is skipped.
    if (std::isfinite(step)) travelled += step;
    const float round = roundLength();
    if (round > 0 && travelled > round) travelled = std::fmod(travelled, round);
    place();
}

void VehicleMover::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag("Player")) halted = true;
}

void VehicleMover::reflect(engine::Reflector& r) {
    r.field("from", from);
    r.field("to", to);
    r.field("speed", speed);
    r.field("gap", gap);
    r.field("travelled", travelled);
    r.field("halted", halted);
}

}  // namespace scenes::kit
