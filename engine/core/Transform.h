/*
 * Stores only an object's local position, rotation and scale; world values are worked out on
 * request from these and the parent chain. Local setters write a field directly, while world
 * setters convert through the parent as it stands at that moment. A world position set on a child
 * therefore holds only until an ancestor moves, so place parents first.
 */
#pragma once
// Position, rotation and scale of a scene object, local to its parent and in the world.
#include <string_view>

#include "engine/core/Math.h"

namespace engine {

class GameObject;

enum class Space { Self, World };

class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}

    GameObject& gameObject() const { return *owner_; }
    Transform* parent() const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void setLocalPosition(const Vec3& p) { localPosition_ = p; }
    // Normalised because rotation() returns a root's value unchanged and the matrix code expects a
    // unit quaternion; another length would distort the result.
    void setLocalRotation(const Quat& q) { localRotation_ = glm::normalize(q); }
    void setLocalScale(const Vec3& s) { localScale_ = s; }
    Vec3 localEulerAngles() const { return math::toEuler(localRotation_); }
    void setLocalEulerAngles(const Vec3& deg) { localRotation_ = math::fromEuler(deg); }

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void setPosition(const Vec3& world);
    void setRotation(const Quat& world);
    Vec3 eulerAngles() const { return math::toEuler(rotation()); }
    void setEulerAngles(const Vec3& deg) { setRotation(math::fromEuler(deg)); }

    Vec3 forward() const { return rotation() * math::kForward; }
    Vec3 right() const { return rotation() * math::kRight; }
    Vec3 up() const { return rotation() * math::kUp; }

    void translate(const Vec3& delta, Space space = Space::Self);
    void rotate(const Vec3& eulerDegrees, Space space = Space::Self);
    void lookAt(const Vec3& worldTarget, const Vec3& up = math::kUp);

    Mat4 localToWorld() const;
    Mat4 worldToLocal() const;
    Vec3 transformPoint(const Vec3& local) const;
    Vec3 inverseTransformPoint(const Vec3& world) const;
    // Uses rotation alone, so unlike transformPoint it ignores position and scale and keeps the
    // vector's length.
    Vec3 transformDirection(const Vec3& local) const { return rotation() * local; }
    Vec3 inverseTransformDirection(const Vec3& world) const { return glm::inverse(rotation()) * world; }

    // Transform.Find-like lookup among children (inactive ones too); "a/b" walks a path.
    Transform* find(std::string_view path) const;

private:
    // Not owned. Parent look-ups go through it, so the owner must outlive this transform and stay
    // at the same address.
    GameObject* owner_;
    Vec3 localPosition_{0, 0, 0};
    // The identity rotation: the scalar part comes first.
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
