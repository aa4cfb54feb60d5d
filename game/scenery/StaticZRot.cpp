/*
 * Rewrites the object's local angles on each update, leaving yaw as it was read.
 */
#include "game/scenery/StaticZRot.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"

namespace game {

float StaticZRot::WrapAngle(float angle) {
    const float a = std::fmod(angle, 360.0f);
    return a > 180.0f ? a - 360.0f : a;
}

void StaticZRot::Update() {
    engine::Transform& t = transform();
    // Read once before the writes below, so both limits test the same pitch.
    const engine::Vec3 euler = t.localEulerAngles();
    // Without wrapping, 350 would exceed maxAngle instead of counting as -10.
    const float pitch = WrapAngle(euler.x);
    t.setLocalEulerAngles({euler.x, euler.y, 0.0f});
    if (pitch > maxAngle) t.setLocalEulerAngles({maxAngle, euler.y, 0.0f});
    if (pitch < minAngle) t.setLocalEulerAngles({minAngle, euler.y, 0.0f});
}

void StaticZRot::reflect(engine::Reflector& r) {
    r.field("maxAngle", maxAngle);
    r.field("minAngle", minAngle);
}

}  // namespace game
