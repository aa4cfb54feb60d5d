#pragma once
// Scene queries. The default mask is every layer but 2 ("ignore rays"); rays never hit trigger
// volumes and ignore the collider their origin lies inside.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;

struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;  // the collider's object
    Rigidbody* rigidbody = nullptr;
    Vec3 point{0, 0, 0};
    Vec3 normal{0, 0, 0};
    float distance = 0;
    int layer() const;
    const std::string& tag() const;
    const std::string& name() const;
    GameObject* parent() const;
};

class Physics {
public:
    static constexpr unsigned kIgnoreRaycastLayer = 2;
    static constexpr unsigned kDefaultMask = ~(1u << kIgnoreRaycastLayer);
    static Vec3 gravity();
    static void setGravity(const Vec3& g);
    // Ray in the active scene: first collider hit within maxDistance.
    static bool raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                        unsigned layerMask = kDefaultMask);
    static bool raycast(const Vec3& origin, const Vec3& direction, float maxDistance, unsigned layerMask = kDefaultMask);
    static std::vector<Collider*> overlapSphere(const Vec3& center, float radius, unsigned layerMask = kDefaultMask,
                                                bool includeTriggers = false);
};

}  // namespace engine
