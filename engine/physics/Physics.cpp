/*
 * Offers ray and sphere queries on the active scene and holds the global gravity. Queries look the
 * world up without creating it; in a scene that has none they report no hit.
 */
#include "engine/physics/Physics.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Statics.h"
#include "engine/physics/PhysicsWorld.h"

namespace engine {

namespace {

const Vec3 kDefaultGravity{0, -9.81f, 0};
Vec3 gGravity = kDefaultGravity;
// Lets Statics put back the default, because gravity is global and would otherwise outlive the
// scene that changed it.
const Statics::Registration gReset([] { gGravity = kDefaultGravity; });

// tag() and name() return references, so a hit without an object needs a string that outlives the
// call.
const std::string& noText() {
    static const std::string empty;
    return empty;
}

PhysicsWorld* activeWorld() { return Engine::get().activeScene().findSystem<PhysicsWorld>(); }

}  // namespace

// A miss also reads as layer 0, so check the raycast's result first.
int RaycastHit::layer() const { return gameObject ? gameObject->layer() : 0; }
const std::string& RaycastHit::tag() const { return gameObject ? gameObject->tag() : noText(); }
const std::string& RaycastHit::name() const { return gameObject ? gameObject->name() : noText(); }
GameObject* RaycastHit::parent() const { return gameObject ? gameObject->parent() : nullptr; }

Vec3 Physics::gravity() { return gGravity; }

void Physics::setGravity(const Vec3& g) {
    // One bad component rejects the whole vector and keeps the old gravity.
    if (std::isfinite(g.x) && std::isfinite(g.y) && std::isfinite(g.z)) gGravity = g;
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance, unsigned layerMask) {
    // Cleared first, so a reused hit keeps nothing from an earlier ray even when there is no
    // world.
    hit = RaycastHit{};
    PhysicsWorld* w = activeWorld();
    return w && w->raycast(origin, direction, hit, maxDistance, layerMask);
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float maxDistance, unsigned layerMask) {
    RaycastHit hit;
    return raycast(origin, direction, hit, maxDistance, layerMask);
}

std::vector<Collider*> Physics::overlapSphere(const Vec3& center, float radius, unsigned layerMask, bool includeTriggers) {
    PhysicsWorld* w = activeWorld();
    if (!w) return {};
    return w->overlapSphere(center, radius, layerMask, includeTriggers);
}

}  // namespace engine
