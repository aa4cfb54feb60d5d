/*
 * Turns the leaf's current rotation into answers about bodies near the door, and keeps its solid
 * colliders off while it turns. Start takes the pose it finds as closed, and the queries build
 * their directions from that pose and openYaw, so they need Start to have run. Distances are
 * measured on the floor plane from the hinge, with height dropped. LateUpdate compares successive
 * poses, starts a swing when the leaf turns and ends it once the pose has held.
 */
#include "game/player/DoorSwing.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace game {

using engine::Vec3;

namespace {

Vec3 flat(Vec3 v) {
    v.y = 0;
    return v;
}

// The fallback keeps a near-zero vector from being divided by its own length.
Vec3 flatUnit(Vec3 v, Vec3 fallback) {
    v.y = 0;
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : fallback;
}

float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float len2 = glm::dot(ab, ab);
    const float t = len2 > 0 ? std::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
    return glm::length(p - (a + ab * t));
}

Vec3 turned(Vec3 dir, float degrees) { return glm::angleAxis(glm::radians(degrees), engine::math::kUp) * dir; }

constexpr int kSweepSamples = 12;
constexpr int kStillFramesToSettle = 2;
constexpr float kLeastTurnFromWall = 35.0f;  // degrees from the closed leaf for a clear spot

}  // namespace

Vec3 DoorSwing::hinge() const { return flat(transform().position()); }

Vec3 DoorSwing::closedDirection() const { return flatUnit(closed_ * engine::math::kRight, engine::math::kRight); }

// With the closed leaf along +X, an openYaw of -90 gives +Z.
Vec3 DoorSwing::openDirection() const { return flatUnit(turned(closedDirection(), openYaw), engine::math::kForward); }

bool DoorSwing::inTheWay(Vec3 feet, float radius, float margin) const {
    const Vec3 v = flat(feet) - hinge();
    // The side the leaf opens away from is never swept.
    if (glm::dot(v, openDirection()) < -margin) return false;
    if (glm::length(v) > width + radius + margin) return false;
    const Vec3 closed = closedDirection();
    // Tests 13 poses from closed to open: a 90 degree swing is sampled every 7.5 degrees.
    for (int i = 0; i <= kSweepSamples; ++i) {
        const Vec3 dir = turned(closed, openYaw * static_cast<float>(i) / kSweepSamples);
        if (distanceToSegment(v, Vec3(0), dir * width) < radius + margin) return true;
    }
    return false;
}

Vec3 DoorSwing::doorwayCentre() const { return hinge() + closedDirection() * (width * 0.5f); }

bool DoorSwing::inDoorway(Vec3 feet) const {
    constexpr float kDepth = 0.45f;  // either side of the wall's plane
    const Vec3 v = flat(feet) - hinge();
    const float along = glm::dot(v, closedDirection());
    // With openYaw at 90 either way the open direction is the wall's normal, so the second test is
    // the distance from its plane.
    return along >= 0 && along <= width && std::abs(glm::dot(v, openDirection())) <= kDepth;
}

Vec3 DoorSwing::clearSpot(Vec3 feet, float radius) const {
    const Vec3 v = flat(feet) - hinge();
    const Vec3 closed = closedDirection();
    // The angle of the body round the hinge, counted from the closed leaf the way the leaf opens.
    const float sign = openYaw < 0 ? -1.0f : 1.0f;
    Vec3 dir = flatUnit(v, openDirection());
    const float cross = closed.z * dir.x - closed.x * dir.z;  // sin of the turn from closed to dir about Y
    float angle = glm::degrees(std::atan2(cross, glm::dot(closed, dir))) * sign;
    // A body 10 degrees from the closed leaf is moved to 35. The clamp needs openYaw to be at
    // least 35 degrees either way.
    angle = std::clamp(angle, kLeastTurnFromWall, std::abs(openYaw));
    dir = turned(closed, angle * sign);
    // Width 1 and radius 0.3 put the spot 1.5 from the hinge.
    const Vec3 spot = hinge() + dir * (width + radius + 0.2f);
    return {spot.x, feet.y, spot.z};
}

bool DoorSwing::isOpen() const {
    constexpr float kClosedWithin = 5.0f;  // degrees
    return glm::degrees(glm::angle(glm::normalize(glm::inverse(closed_) * transform().rotation()))) > kClosedWithin;
}

void DoorSwing::beginSwing() {
    swinging_ = true;
    stillFrames_ = 0;
    setColliders(false);
}

void DoorSwing::setColliders(bool on) {
    // Triggers stay on, so they keep detecting during a swing.
    for (engine::Collider* c : gameObject().getComponents<engine::Collider>())
        if (!c->isTrigger) c->setEnabled(on);
}

void DoorSwing::Start() {
    // The leaf must stand closed here, since later angles are counted from this pose.
    closed_ = transform().rotation();
    last_ = closed_;
}

void DoorSwing::LateUpdate() {
    const engine::Quat now = transform().rotation();
    // A quaternion and its negative are the same rotation, hence the absolute value.
    const bool moved = std::abs(glm::dot(now, last_)) < 1.0f - 1e-7f;
    last_ = now;
    if (moved && !swinging_) beginSwing();
    if (!swinging_) return;
    // After beginSwing, two still frames switch the colliders back on; a later turn switches them
    // off again.
    stillFrames_ = moved ? 0 : stillFrames_ + 1;
    if (stillFrames_ >= kStillFramesToSettle) {
        swinging_ = false;
        setColliders(true);
    }
}

void DoorSwing::reflect(engine::Reflector& r) {
    r.field("width", width);
    r.field("openYaw", openYaw);
    r.field("swinging", swinging_);
    r.operation("beginSwing", [this] { beginSwing(); });
}

}  // namespace game
