/*
 * Derives world placement from local values by climbing the parent chain, and turns world values
 * back into local ones. Nothing is cached: a world read walks up to the root again, so a change to
 * a parent shows at once in its children, at a cost that grows with depth. Points go through the
 * full matrix, while rotation and scale are composed separately.
 */
#include "engine/core/Transform.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/GameObject.h"

namespace engine {

Transform* Transform::parent() const {
    GameObject* p = owner_->parent();
    return p ? &p->transform() : nullptr;
}

Mat4 Transform::localToWorld() const {
    // Applied right to left: scale, rotate, move. With scale 2, no rotation and position (5, 0,
    // 0), the local point (1, 0, 0) becomes (2, 0, 0), then (7, 0, 0).
    Mat4 m = glm::translate(Mat4(1.0f), localPosition_) * glm::mat4_cast(localRotation_) *
             glm::scale(Mat4(1.0f), localScale_);
    if (const Transform* p = parent()) return p->localToWorld() * m;
    return m;
}

Mat4 Transform::worldToLocal() const { return glm::inverse(localToWorld()); }

Vec3 Transform::position() const {
    if (const Transform* p = parent()) return p->transformPoint(localPosition_);
    return localPosition_;
}

Quat Transform::rotation() const {
    if (const Transform* p = parent()) return glm::normalize(p->rotation() * localRotation_);
    return localRotation_;
}

Vec3 Transform::lossyScale() const {
    if (const Transform* p = parent()) return p->lossyScale() * localScale_;
    return localScale_;
}

void Transform::setPosition(const Vec3& world) {
    if (const Transform* p = parent()) localPosition_ = p->inverseTransformPoint(world);
    else localPosition_ = world;
}

void Transform::setRotation(const Quat& world) {
    // Solves parent x local = world for the local part; the order matters because quaternion
    // products do not commute.
    if (const Transform* p = parent()) localRotation_ = glm::normalize(glm::inverse(p->rotation()) * world);
    else localRotation_ = glm::normalize(world);
}

void Transform::translate(const Vec3& delta, Space space) {
    // Self turns the delta by the world rotation but does not scale it, so distances stay in world
    // units.
    setPosition(position() + (space == Space::Self ? rotation() * delta : delta));
}

void Transform::rotate(const Vec3& eulerDegrees, Space space) {
    const Quat q = math::fromEuler(eulerDegrees);
    if (space == Space::Self) localRotation_ = glm::normalize(localRotation_ * q);
    else setRotation(q * rotation());
}

void Transform::lookAt(const Vec3& worldTarget, const Vec3& up) {
    const Vec3 d = worldTarget - position();
    // A target at the object's own position gives no direction, so the rotation is kept.
    if (glm::length(d) < 1e-6f) return;
    setRotation(math::lookRotation(d, up));
}

Vec3 Transform::transformPoint(const Vec3& local) const { return Vec3(localToWorld() * Vec4(local, 1.0f)); }
Vec3 Transform::inverseTransformPoint(const Vec3& world) const { return Vec3(worldToLocal() * Vec4(world, 1.0f)); }

Transform* Transform::find(std::string_view path) const {
    const GameObject* cur = owner_;
    while (!path.empty()) {
        const auto slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        // The first child of that name is taken for good: if it lacks the next step, a later
        // sibling with the same name is not tried.
        for (GameObject* c : cur->children())
            if (c->name() == part) { next = c; break; }
        if (!next) return nullptr;
        cur = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    // An empty path never leaves the owner and gives null, not the transform itself.
    return cur == owner_ ? nullptr : &const_cast<GameObject*>(cur)->transform();
}

}  // namespace engine
