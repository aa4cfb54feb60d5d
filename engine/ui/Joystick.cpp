/*
 * Turns a stick position into motion of a target object. setInput() only stores the two axes,
 * whatever their source; Update() later reads them, steers the target and reports crossings of the
 * dead zone. moving_ holds the state last reported, so onMove and onMoveEnd take turns, and
 * OnDisable() uses it to report an end that is still due.
 */
#include "engine/ui/Joystick.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/UiRect.h"

namespace engine {

namespace {

// Horizontal unit direction of v. When v is nearly vertical, little is left without y, and the
// fallback avoids dividing by almost zero.
Vec3 flat(Vec3 v, Vec3 fallback) {
    v.y = 0;
    const float len = glm::length(v);
    return len > 1e-5f ? v / len : fallback;
}

}  // namespace

void Joystick::setInput(float horizontal, float vertical) {
    if (!std::isfinite(horizontal)) horizontal = 0;
    if (!std::isfinite(vertical)) vertical = 0;
    const float len = std::sqrt(horizontal * horizontal + vertical * vertical);
    // Scales both axes alike, which keeps the direction: (1, 1) becomes about (0.707, 0.707), so a
    // diagonal is no faster than a straight push.
    if (len > 1.0f) {
        horizontal /= len;
        vertical /= len;
    }
    h_ = horizontal;
    v_ = vertical;
}

void Joystick::dragTo(float canvasX, float canvasY) {
    const Rect r = UiRect::rectOf(gameObject());
    const float radius = std::min(r.w, r.h) * 0.5f;
    // Written as a negation so that a NaN radius is caught along with zero and negative ones.
    if (!(radius > 0)) return release();
    setInput((canvasX - (r.x + r.w * 0.5f)) / radius, (canvasY - (r.y + r.h * 0.5f)) / radius);
}

void Joystick::Update() {
    const bool outside = std::sqrt(h_ * h_ + v_ * v_) > std::max(deadZone, 0.0f);
    if (outside != moving_) {
        // Set before the bindings run: one of them may disable this joystick, and OnDisable() must
        // then see the new state to report the end exactly once.
        moving_ = outside;
        Button::runBindings(moving_ ? onMove : onMoveEnd, name());
    }
    GameObject* body = target.get();
    if (!body || body->destroyed()) return;
    const float h = outside ? h_ : 0.0f;
    const float v = outside ? v_ : 0.0f;
    const Transform& t = body->transform();
    const Vec3 forward = flat(t.forward(), math::kForward);
    const Vec3 right = flat(t.right(), math::kRight);
    const Vec3 move = forward * (v * forwardSpeed) + right * (h * sideSpeed);
    Rigidbody* rb = body->getComponent<Rigidbody>();
    // A dynamic body gets its velocity even at zero input, since the old one would carry it on.
    // The other branch adds a step to the position, so zero input needs no work there.
    if (rb && !rb->isKinematic) {
        const Vec3 old = rb->velocity();
        rb->setVelocity({move.x, old.y, move.z});
    } else if (h != 0 || v != 0) {
        const Vec3 p = body->transform().position() + move * Time::deltaTime();
        if (rb) rb->movePosition(p);
        else body->transform().setPosition(p);
    }
}

void Joystick::OnDisable() {
    // Clears the axes only; moving_ keeps its value for the check at the end.
    release();
    // Torn down with its scene: nothing left to stop or tell.
    if (gameObject().destroyed()) {
        moving_ = false;
        return;
    }
    if (GameObject* body = target.get(); body && !body->destroyed())
        if (Rigidbody* rb = body->getComponent<Rigidbody>(); rb && !rb->isKinematic) {
            const Vec3 old = rb->velocity();
            rb->setVelocity({0, old.y, 0});
        }
    if (moving_) {
        moving_ = false;
        Button::runBindings(onMoveEnd, name());
    }
}

void Joystick::reflect(Reflector& r) {
    r.field("target", target);
    r.field("forwardSpeed", forwardSpeed);
    r.field("sideSpeed", sideSpeed);
    r.field("deadZone", deadZone);
    r.field("onMove", onMove);
    r.field("onMoveEnd", onMoveEnd);
    // Passes the other axis along, so the pair is limited together: with vertical at 1, setting
    // horizontal to 1 leaves both at about 0.707.
    r.operation("setHorizontal", [this](float h) { setInput(h, v_); });
    r.operation("setVertical", [this](float v) { setInput(h_, v); });
    r.operation("release", [this] { release(); });
}

}  // namespace engine
