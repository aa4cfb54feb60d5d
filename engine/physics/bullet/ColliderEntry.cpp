/*
 * Turns a collider's fields and lossy scale into a Bullet shape, and answers point and ray tests
 * from the same dimensions. buildShape fills the extents that contains and rayHit read, so it has
 * to run before them. Changes are found by comparing live values with stored copies: recordParams
 * keeps the fields, recordChain the links up to a body, recordStatic the link of a static
 * collider. Scale is baked into the shape, so the poses passed in hold only rotation and position.
 */
#include "engine/physics/bullet/ColliderEntry.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/PaddedShape.h"

namespace engine::bullet {

namespace {

constexpr float kMinExtent = 0.001f;
constexpr float kInsideSlack = 1e-4f;

// Equal, with two NaNs counting as the same value (so a bad field is not rebuilt every frame).
bool same(float a, float b) { return a == b || (std::isnan(a) && std::isnan(b)); }
bool same(const Vec3& a, const Vec3& b) { return same(a.x, b.x) && same(a.y, b.y) && same(a.z, b.z); }

// Negative values lose their sign, so a size of -2 builds the same shape as 2; infinity takes the
// fallback just as NaN does.
float sane(float v, float fallback, const Collider& c, const char* what) {
    if (std::isfinite(v)) return std::fabs(v);
    Log::warn(std::string("collider on ") + c.gameObject().name() + ": " + what + " is not a number; using " +
              std::to_string(fallback));
    return fallback;
}

Vec3 sane(const Vec3& v, const Vec3& fallback, const Collider& c, const char* what) {
    if (finite(v)) return glm::abs(v);
    Log::warn(std::string("collider on ") + c.gameObject().name() + ": " + what + " is not a number; using the default");
    return fallback;
}

}  // namespace

// Compares the raw fields, before any fallback or absolute value is applied, which is also how
// recordParams stores them.
bool ColliderEntry::paramsChanged() const {
    const Collider& c = *collider;
    if (c.isTrigger != builtTrigger || !same(c.center, builtCenter)) return true;
    switch (kind) {
        case ColliderShape::Box: return !same(static_cast<const BoxCollider&>(c).size, builtSize);
        case ColliderShape::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            return !same(k.radius, builtRadius) || !same(k.height, builtHeight);
        }
        case ColliderShape::Sphere: return !same(static_cast<const SphereCollider&>(c).radius, builtRadius);
    }
    return false;
}

void ColliderEntry::recordParams() {
    const Collider& c = *collider;
    builtTrigger = c.isTrigger;
    builtCenter = c.center;
    switch (kind) {
        case ColliderShape::Box: builtSize = static_cast<const BoxCollider&>(c).size; break;
        case ColliderShape::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            builtRadius = k.radius;
            builtHeight = k.height;
            break;
        }
        case ColliderShape::Sphere: builtRadius = static_cast<const SphereCollider&>(c).radius; break;
    }
}

std::unique_ptr<btCollisionShape> ColliderEntry::buildShape(const Vec3& lossyScale) {
    const Collider& c = *collider;
    const Vec3 s = finite(lossyScale) ? glm::abs(lossyScale) : Vec3(1);
    // The scale is kept as given, sign and bad values included, while the shape is built from the
    // cleaned copy.
    builtScale = lossyScale;
    std::unique_ptr<btCollisionShape> made;
    switch (kind) {
        case ColliderShape::Box: {
            const Vec3 size = sane(static_cast<const BoxCollider&>(c).size, Vec3(1), c, "size");
            halfExtents = glm::max(size * s * 0.5f, Vec3(kMinExtent));
            auto box = std::make_unique<PaddedShape<btBoxShape>>(toBt(halfExtents));
            const float smallest = std::min({halfExtents.x, halfExtents.y, halfExtents.z});
            // The margin stays at or below half the smallest half extent, so a thin box keeps a
            // core. A box 0.1 thick has a half extent of 0.05 and gets 0.025 instead of 0.04.
            box->setMargin(std::min(0.04f, smallest * 0.5f));
            made = std::move(box);
            break;
        }
        case ColliderShape::Capsule: {
            const auto& k = static_cast<const CapsuleCollider&>(c);
            radius = std::max(sane(k.radius, 0.5f, c, "radius") * std::max(s.x, s.z), kMinExtent);
            const float height = sane(k.height, 2.0f, c, "height") * s.y;
            // Bullet takes the length between the cap centres, not the full height. Radius 0.5 and
            // height 2 at scale (1, 2, 3) give radius 1.5, height 4 and halfHeight 0.5, so the
            // length passed is 1. A capsule shorter than its diameter ends up with no straight
            // part.
            halfHeight = std::max(0.0f, height * 0.5f - radius);
            made = std::make_unique<PaddedShape<btCapsuleShape>>(radius, halfHeight * 2.0f);
            break;
        }
        case ColliderShape::Sphere: {
            radius = std::max(sane(static_cast<const SphereCollider&>(c).radius, 0.5f, c, "radius") *
                                  std::max({s.x, s.y, s.z}),
                              kMinExtent);
            made = std::make_unique<PaddedShape<btSphereShape>>(radius);
            break;
        }
    }
    // After the swap the entry owns the new shape and the caller the old one, which is null on the
    // first build.
    std::swap(made, shape);
    return made;
}

ChainState ColliderEntry::chainState(const GameObject* stopAt) const {
    // Every parent pointer of a live object leads to a live object, so the walk is safe even when
    // the hierarchy was changed since the chain was recorded.
    const GameObject* g = &collider->gameObject();
    std::size_t i = 0;
    ChainState state = ChainState::Same;
    for (; g && g != stopAt; g = g->parent(), ++i) {
        if (i >= chain.size()) return ChainState::Reparented;
        const ChainLink& link = chain[i];
        if (link.object != g || link.parent != g->parent()) return ChainState::Reparented;
        // Once a move is found the values need no more comparing, but the walk goes on because a
        // changed parent further up outranks it.
        if (state == ChainState::Same) {
            const Transform& t = g->transform();
            if (t.localPosition() != link.position || t.localRotation() != link.rotation || t.localScale() != link.scale)
                state = ChainState::Moved;
        }
    }
    // Catches a walk that reached the root without meeting stopAt, and a chain that is now shorter
    // than the recorded one.
    if (g != stopAt || i != chain.size()) return ChainState::Reparented;
    return state;
}

// The object at stopAt is left out, so moving the body itself does not count as a change. With a
// collider on C, under B, under the body's object A, the chain holds C and B; a collider on A has
// an empty chain.
void ColliderEntry::recordChain(const GameObject* stopAt) {
    chain.clear();
    for (const GameObject* g = &collider->gameObject(); g && g != stopAt; g = g->parent()) {
        const Transform& t = g->transform();
        chain.push_back({g, g->parent(), t.localPosition(), t.localRotation(), t.localScale()});
    }
}

ChainState ColliderEntry::staticState(ChainCache& cache) { return cache.linkState(collider->gameObject(), own, up); }

void ColliderEntry::recordStatic(ChainCache& cache) { cache.recordLink(collider->gameObject(), own, up); }

void ColliderEntry::releaseStatic(ChainCache& cache) {
    cache.release(up);
    // Cleared so that a second release does nothing and a later recordStatic cannot reuse a node
    // given back here.
    up = nullptr;
}

bool ColliderEntry::contains(const btTransform& pose, const btVector3& worldPoint) const {
    const btVector3 p = pose.invXform(worldPoint);
    switch (kind) {
        case ColliderShape::Box:
            return std::fabs(p.x()) <= halfExtents.x + kInsideSlack && std::fabs(p.y()) <= halfExtents.y + kInsideSlack &&
                   std::fabs(p.z()) <= halfExtents.z + kInsideSlack;
        case ColliderShape::Capsule: {
            // Clamping gives the nearest point on the capsule's inner segment. With halfHeight 1
            // and radius 0.5, a point at y 1.4 on the axis is measured from y 1, a distance of
            // 0.4, and lies inside.
            const float y = std::clamp(static_cast<float>(p.y()), -halfHeight, halfHeight);
            return (p - btVector3(0, y, 0)).length() <= radius + kInsideSlack;
        }
        case ColliderShape::Sphere: return p.length() <= radius + kInsideSlack;
    }
    return false;
}

namespace {

// Nearest t >= 0 at which p + t d (d unit) enters a sphere at c; false when it does not.
bool raySphere(const btVector3& p, const btVector3& d, const btVector3& c, float r, float& t) {
    const btVector3 m = p - c;
    const float b = m.dot(d);
    const float q = m.length2() - r * r;
    // A start outside the sphere with the direction pointing away from its centre can never enter
    // it.
    if (q > 0 && b > 0) return false;
    const float disc = b * b - q;
    if (disc < 0) return false;
    // The smaller root is the entry. From 5 units in front of a sphere of radius 1, b is -5, q is
    // 24 and disc is 1, so t is 4. A start inside gives a negative root, clamped to 0.
    t = std::max(0.0f, -b - std::sqrt(disc));
    return true;
}

}  // namespace

bool ColliderEntry::rayHit(const btTransform& pose, const btVector3& from, const btVector3& dir, float maxT, float& t,
                           btVector3& normal) const {
    // contains allows a small slack, so a ray that starts on the surface does not see the shape
    // either.
    if (contains(pose, from)) return false;
    const btMatrix3x3& basis = pose.getBasis();
    const btVector3 p = pose.invXform(from);
    // Rotation keeps lengths, so d stays a unit vector and t in the local frame is also the
    // distance in the world.
    const btVector3 d = basis.transpose() * dir;
    btVector3 n(0, 0, 0);
    float best = maxT;
    bool hit = false;
    switch (kind) {
        case ColliderShape::Box: {
            // The ray is cut against the three pairs of faces: tmin is the latest entry, tmax the
            // earliest exit. Starting tmax at maxT also rejects boxes out of reach. With half
            // extents of 0.5 and a ray from x -3 along +x, t1 is 2.5 and t2 is 3.5, so it enters
            // at 2.5 with normal -x.
            float tmin = 0, tmax = maxT;
            int axis = -1;
            for (int i = 0; i < 3; ++i) {
                const float h = halfExtents[i];
                // A ray parallel to these faces would divide by almost zero; it misses unless it
                // already runs between them.
                if (std::fabs(d[i]) < 1e-8f) {
                    if (std::fabs(p[i]) > h) return false;
                    continue;
                }
                float t1 = (-h - p[i]) / d[i], t2 = (h - p[i]) / d[i];
                if (t1 > t2) std::swap(t1, t2);
                if (t1 > tmin) {
                    tmin = t1;
                    axis = i;
                }
                tmax = std::min(tmax, t2);
                if (tmin > tmax) return false;
            }
            // No face is entered ahead of the start, so there is no axis to take a normal from.
            if (axis < 0) return false;
            best = tmin;
            n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
            hit = true;
            break;
        }
        case ColliderShape::Sphere: {
            float ts;
            if (raySphere(p, d, btVector3(0, 0, 0), radius, ts) && ts <= maxT) {
                best = ts;
                n = (p + d * ts).normalized();
                hit = true;
            }
            break;
        }
        case ColliderShape::Capsule: {
            // The side of the cylinder between the caps, then the two cap spheres: the first entry wins.
            const float a = d.x() * d.x() + d.z() * d.z();
            // A ray almost along the capsule's axis cannot enter through the side, and dividing by
            // a would blow up; the caps decide alone.
            if (a > 1e-12f) {
                const float b = p.x() * d.x() + p.z() * d.z();
                const float c = p.x() * p.x() + p.z() * p.z() - radius * radius;
                const float disc = b * b - a * c;
                if (disc >= 0) {
                    const float tc = (-b - std::sqrt(disc)) / a;
                    const float y = p.y() + d.y() * tc;
                    // The cylinder in this equation is endless, so an entry beyond the straight
                    // part is dropped and left to the cap spheres.
                    if (tc >= 0 && tc <= best && std::fabs(y) <= halfHeight) {
                        best = tc;
                        hit = true;
                    }
                }
            }
            for (float cy : {halfHeight, -halfHeight}) {
                float ts;
                if (raySphere(p, d, btVector3(0, cy, 0), radius, ts) && ts <= best) {
                    best = ts;
                    hit = true;
                }
            }
            if (hit) {
                const btVector3 q = p + d * best;
                // The normal points away from the nearest point of the inner segment, which is
                // right for side and caps alike.
                n = (q - btVector3(0, std::clamp(static_cast<float>(q.y()), -halfHeight, halfHeight), 0)).normalized();
            }
            break;
        }
    }
    if (!hit) return false;
    t = best;
    normal = basis * n;
    return true;
}

btTransform ColliderEntry::frameOf(const Vec3& position, const Quat& rotation, const Vec3& lossyScale) const {
    const Vec3 c = finite(collider->center) ? collider->center : Vec3(0);
    // The scale keeps its sign here, unlike in buildShape, so a mirrored object carries its centre
    // to the other side: centre x 1 at scale x -2 lands at -2 before rotation.
    const Vec3 s = finite(lossyScale) ? lossyScale : Vec3(1);
    return toBt(position + rotation * (s * c), rotation);
}

}  // namespace engine::bullet
