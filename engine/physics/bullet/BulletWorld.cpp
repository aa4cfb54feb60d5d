/*
 * Keeps a Bullet world in step with the engine's colliders and rigid bodies and answers ray and
 * sphere queries on it. A collider enters as a static object of its own, as a child of the
 * compound shape of the nearest body at or above it, or, when that body carries it as a trigger,
 * as a separate object that follows the body. Each frame, phase polls components and transforms
 * for changes, runs fixed steps, gathers contacts after each step, writes dynamic poses back and
 * then delivers the contacts. Components reach their records through their backend pointer, and
 * Bullet objects reach them through their user pointer and index. Objects are compared with the
 * link, pose and settings last recorded, so code here that moves or rebuilds something must
 * refresh those records too.
 */
#include "engine/physics/bullet/BulletWorld.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/OverlapQuery.h"
#include "engine/physics/bullet/RayQuery.h"

namespace engine::bullet {

namespace {

// Bullet multiplies the friction of the two sides, so two ordinary surfaces meet with 0.6 * 0.6 =
// 0.36, while a body with friction 0 slides on any surface.
constexpr float kStaticFriction = 0.6f;
constexpr float kPoseEpsilon = 1e-4f;
constexpr float kMaxRayLength = 1e6f;

// Zero, negative, NaN and infinite drag all give no damping.
float dampingFor(float drag) {
    // Per-step velocity factor 1 / (1 + drag dt), as Bullet's damping coefficient.
    if (!(drag > 0) || !std::isfinite(drag)) return 0.0f;
    // Bullet scales velocity by (1 - damping) to the power dt, so the per-step factor is raised to
    // 1 / dt here to cancel that. For example, drag 2 with a step of 0.02 gives a factor of 1 /
    // 1.04 = 0.9615, its 50th power is about 0.141, and the damping returned is about 0.859.
    const float factor = 1.0f / (1.0f + drag * BulletWorld::kFixedStep);
    return std::clamp(1.0f - std::pow(factor, 1.0f / BulletWorld::kFixedStep), 0.0f, 1.0f);
}

// Callers test this before handing a pose to Bullet, since one NaN in a transform would spread
// into boxes and contacts. The rotation is tested as a quaternion, so a bad value in the matrix
// shows up there.
bool finiteTransform(const btTransform& t) {
    const btVector3& o = t.getOrigin();
    const btQuaternion q = t.getRotation();
    return std::isfinite(o.x()) && std::isfinite(o.y()) && std::isfinite(o.z()) && std::isfinite(q.x()) &&
           std::isfinite(q.y()) && std::isfinite(q.z()) && std::isfinite(q.w());
}

// Both tests must pass: origins no more than kPoseEpsilon apart, compared squared to avoid a root,
// and rotations within roughly a thousandth of a radian. The dot product is taken without its sign
// because q and -q are the same rotation.
bool nearlySame(const btTransform& a, const btTransform& b) {
    if ((a.getOrigin() - b.getOrigin()).length2() > kPoseEpsilon * kPoseEpsilon) return false;
    const btQuaternion qa = a.getRotation(), qb = b.getRotation();
    return std::fabs(qa.dot(qb)) > 1.0f - 1e-7f;
}

// Moves the origin in a straight line and turns at an even rate; t = 0 gives a and t = 1 gives b.
btTransform lerp(const btTransform& a, const btTransform& b, float t) {
    btTransform out;
    out.setOrigin(a.getOrigin().lerp(b.getOrigin(), t));
    out.setRotation(a.getRotation().slerp(b.getRotation(), t));
    return out;
}

// Separation of two placed convex shapes (negative when they overlap; -1 when their cores do).
float separation(const ColliderEntry& x, const btTransform& tx, const ColliderEntry& y, const btTransform& ty) {
    // The casts are unchecked, so both entries must hold a built convex shape.
    const auto* sx = static_cast<const btConvexShape*>(x.shape.get());
    const auto* sy = static_cast<const btConvexShape*>(y.shape.get());
    btVector3 guess = ty.getOrigin() - tx.getOrigin();
    // The solver starts its search along this vector, which must not be zero; with coinciding
    // origins any direction will do.
    if (guess.length2() < 1e-12f) guess = btVector3(1, 0, 0);
    btGjkEpaSolver2::sResults r;
    // The solver measures between the cores, without their margins, so both margins come off to
    // get the gap between surfaces. Cores 0.30 apart with margins of 0.04 each are 0.22 apart.
    if (btGjkEpaSolver2::Distance(sx, tx, sy, ty, guess, r)) return r.distance - sx->getMargin() - sy->getMargin();
    return -1.0f;
}

// Boxes that only touch count as overlapping, since the comparisons include equality.
bool aabbOverlap(const btVector3& amin, const btVector3& amax, const btVector3& bmin, const btVector3& bmax) {
    return amin.x() <= bmax.x() && amax.x() >= bmin.x() && amin.y() <= bmax.y() && amax.y() >= bmin.y() &&
           amin.z() <= bmax.z() && amax.z() >= bmin.z();
}

// The flag lives in the caller's entry, so an object with a lasting bad pose is logged once per
// entry and not each frame.
void warnPose(const GameObject& g, bool& warned) {
    if (warned) return;
    warned = true;
    Log::warn("physics: " + g.name() + " has a position or rotation that is not a number; its collider stays put");
}

}  // namespace

BulletWorld::BulletWorld()
    : dispatcher_(&config_),
      world_(&dispatcher_, &broadphase_, &solver_, &config_) {
    world_.getPairCache()->setOverlapFilterCallback(&filter_);
    // With this off, Bullet refreshes the boxes of active objects only. Anything that sleeps, as
    // static colliders do, needs updateSingleAabb after it is moved, or rays and pairs go by its
    // old box.
    world_.setForceUpdateAllAabbs(false);
    gravity_ = Physics::gravity();
    world_.setGravity(toBt(gravity_));
}

BulletWorld::~BulletWorld() {
    // Objects leave the Bullet world before the entries that own them are freed, and each backend
    // pointer is cleared so that no component keeps pointing at a freed entry.
    for (auto& b : bodies_) {
        if (b->inWorld) world_.removeRigidBody(b->body.get());
        b->inWorld = false;
        chains_.release(b->up);
        b->up = nullptr;
        b->rb->backend = nullptr;
    }
    for (auto& c : colliders_) {
        if (c->object) world_.removeCollisionObject(c->object.get());
        c->releaseStatic(chains_);
        c->collider->backend = nullptr;
    }
}

// Maps a Bullet object and child index to a collider entry. Static colliders and triggers have
// their own object and ignore the index; for a body, the index selects one of its solids.
ColliderEntry* BulletWorld::resolve(const btCollisionObject* object, int child) {
    if (!object) return nullptr;
    if (object->getUserIndex() == kColliderObject) return static_cast<ColliderEntry*>(object->getUserPointer());
    if (object->getUserIndex() != kBodyObject) return nullptr;
    const auto* b = static_cast<const BodyEntry*>(object->getUserPointer());
    if (child >= 0 && child < static_cast<int>(b->solids.size())) return b->solids[child];
    // Without a usable child index the answer is clear only if the body has a single solid; with
    // two or more it is null, and callers must handle that.
    return b->solids.size() == 1 ? b->solids.front() : nullptr;
}

// The search starts at the collider's own object and goes up. A Rigidbody that is not registered
// in this world is passed over, so its colliders fall to the next registered body above, or become
// static when there is none.
BodyEntry* BulletWorld::nearestBody(const Collider& c) const {
    for (const GameObject* g = &c.gameObject(); g; g = g->parent()) {
        Rigidbody* rb = g->getComponent<Rigidbody>();
        if (rb && rb->backend && entryOf(*rb)->world == this) return entryOf(*rb);
    }
    return nullptr;
}

// ---------------------------------------------------------------------------------------------
// Registration

void BulletWorld::addCollider(Collider& c) {
    if (c.backend) return;
    auto e = std::make_unique<ColliderEntry>();
    e->collider = &c;
    e->world = this;
    e->serial = nextSerial_++;
    e->kind = c.shape();
    e->index = colliders_.size();
    // The entry is on the heap, so this pointer stays valid while the list grows or is reordered.
    c.backend = e.get();
    ColliderEntry& entry = *e;
    colliders_.push_back(std::move(e));
    attach(entry, nearestBody(c));
}

void BulletWorld::removeCollider(Collider& c) {
    ColliderEntry* e = entryOf(c);
    if (!e || e->world != this) return;
    contacts_.colliderRemoved(e->serial);
    detach(*e);
    c.backend = nullptr;
    const std::size_t i = e->index;
    // Removal swaps the last entry into the gap: taking out index 1 of four moves entry 3 to slot
    // 1 and corrects its index. List order therefore means nothing, and an index must not be kept
    // across a removal.
    if (i + 1 != colliders_.size()) {
        std::swap(colliders_[i], colliders_.back());
        colliders_[i]->index = i;
    }
    colliders_.pop_back();
}

void BulletWorld::colliderDestroyed(Collider& c) { contacts_.deliverNow(c); }

void BulletWorld::addBody(Rigidbody& rb) {
    if (rb.backend) return;
    auto owned = std::make_unique<BodyEntry>();
    BodyEntry& b = *owned;
    b.rb = &rb;
    b.world = this;
    b.serial = nextSerial_++;
    b.index = bodies_.size();
    // The mass and empty shape only serve to construct the body; rebuildCompound below installs
    // the real shape and settings and puts the body into the world.
    btRigidBody::btRigidBodyConstructionInfo info(1.0f, nullptr, &emptyShape_, btVector3(0, 0, 0));
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserPointer(&b);
    b.body->setUserIndex(kBodyObject);
    const Transform& t = rb.gameObject().transform();
    b.syncedPosition = t.position();
    b.syncedRotation = t.rotation();
    btTransform pose = toBt(b.syncedPosition, b.syncedRotation);
    if (!finiteTransform(pose)) {
        warnPose(rb.gameObject(), b.warnedPose);
        pose = btTransform::getIdentity();
    }
    b.body->setWorldTransform(pose);
    b.body->setInterpolationWorldTransform(pose);
    // Equal ends mean that a kinematic body has no path to follow until syncBodies sees its object
    // move.
    b.from = b.to = pose;
    b.ownerScale = t.lossyScale();
    b.kinematic = rb.isKinematic;
    rb.backend = &b;
    bodies_.push_back(std::move(owned));

    // Colliders below that now belong to this body.
    for (Collider* c : rb.gameObject().getComponentsInChildren<Collider>()) {
        ColliderEntry* e = entryOf(*c);
        // Colliders with a closer registered body in between stay with that one, as nearestBody
        // decides for each.
        if (e && e->world == this && e->body != &b && nearestBody(*c) == &b) {
            detach(*e);
            // The compound is not rebuilt for each collider taken over; the single rebuild after
            // the loop covers them all, and also puts a body without colliders into the world.
            attach(*e, &b, false);
        }
    }
    rebuildCompound(b);
}

void BulletWorld::removeBody(Rigidbody& rb) {
    BodyEntry* b = entryOf(rb);
    if (!b || b->world != this) return;
    removeFromWorld(*b);
    chains_.release(b->up);
    b->up = nullptr;
    // This must come before the attach loop: nearestBody goes by the backend pointer and would
    // otherwise give the colliders back to the body being removed.
    rb.backend = nullptr;
    // A copy is needed because detach erases from the very lists being walked.
    std::vector<ColliderEntry*> carried = b->solids;
    carried.insert(carried.end(), b->triggers.begin(), b->triggers.end());
    for (ColliderEntry* c : carried) detach(*c, false);
    b->solids.clear();
    b->triggers.clear();
    // Each collider goes to the next body above, or becomes a static object if there is none.
    for (ColliderEntry* c : carried) attach(*c, nearestBody(*c->collider));
    const std::size_t i = b->index;
    if (i + 1 != bodies_.size()) {
        std::swap(bodies_[i], bodies_.back());
        bodies_[i]->index = i;
    }
    bodies_.pop_back();
}

// Expects an entry that is new or has been through detach. When the object is inactive or being
// destroyed, the entry ends up with neither body nor object, and syncStatics passes over it.
void BulletWorld::attach(ColliderEntry& e, BodyEntry* body, bool rebuild) {
    const GameObject& g = e.collider->gameObject();
    e.body = nullptr;
    e.childIndex = -1;
    // Left out while its object is on the way out; its OnDisable follows.
    if (!g.activeInHierarchy() || g.destroyed()) return;
    e.recordParams();
    e.trigger = e.collider->isTrigger;
    if (!body) {
        e.recordStatic(chains_);
        const Transform& t = g.transform();
        e.buildShape(t.lossyScale());
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kColliderObject);
        e.object->setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT |
                                    (e.trigger ? btCollisionObject::CF_NO_CONTACT_RESPONSE : 0));
        e.object->setFriction(kStaticFriction);
        e.object->setRestitution(0);
        btTransform pose = e.frameOf(t.position(), t.rotation(), t.lossyScale());
        if (!finiteTransform(pose)) {
            warnPose(g, e.warnedPose);
            pose = btTransform::getIdentity();
        }
        e.object->setWorldTransform(pose);
        world_.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                  btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
        // A sleeping object is left out of Bullet's box refresh, which saves work for scenery that
        // rarely moves; placeStatic updates the box by hand instead.
        e.object->setActivationState(ISLAND_SLEEPING);
        e.movedPhase = chains_.phase() + 1;  // tested in the coming phase
        wakeBodiesNear(*e.object);
        return;
    }
    e.body = body;
    body->movedPhase = chains_.phase() + 1;  // its pairs are tested afresh
    e.recordChain(&body->rb->gameObject());
    Vec3 scale;
    // The local pose and scale come first: the shape is built for that scale, and the trigger or
    // compound child is placed by that pose.
    relativePose(e, *body, scale);
    e.buildShape(scale);
    if (e.trigger) {
        e.object = std::make_unique<btCollisionObject>();
        e.object->setCollisionShape(e.shape.get());
        e.object->setUserPointer(&e);
        e.object->setUserIndex(kColliderObject);
        e.object->setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_NO_CONTACT_RESPONSE);
        e.object->setWorldTransform(body->body->getWorldTransform() * e.local);
        world_.addCollisionObject(e.object.get(), btBroadphaseProxy::KinematicFilter, btBroadphaseProxy::AllFilter);
        // Kept awake so that each step refreshes its box; phase moves it before a step without
        // updating the box itself.
        e.object->forceActivationState(DISABLE_DEACTIVATION);
        body->triggers.push_back(&e);
    } else {
        body->solids.push_back(&e);
        // The index in solids must equal the child index in the compound, since resolve turns
        // Bullet's child index straight into a collider.
        e.childIndex = static_cast<int>(body->solids.size()) - 1;
        if (rebuild) rebuildCompound(*body);
    }
}

// Undoes attach for each of the three forms. With rebuild false the body's compound still refers
// to the removed shape, so the caller must rebuild or discard that body, as removeBody does.
void BulletWorld::detach(ColliderEntry& e, bool rebuild) {
    if (e.object) {
        world_.removeCollisionObject(e.object.get());
        e.object.reset();
    }
    if (BodyEntry* b = e.body) {
        std::erase(b->triggers, &e);
        if (std::find(b->solids.begin(), b->solids.end(), &e) != b->solids.end()) {
            std::erase(b->solids, &e);
            if (rebuild) rebuildCompound(*b);
        }
    }
    e.releaseStatic(chains_);
    e.body = nullptr;
    e.childIndex = -1;
    // The shape is freed last, because the collision object and the compound refer to it without
    // owning it.
    e.shape.reset();
}

// A full detach and attach also serves when the body stays the same, as when a collider turns into
// a trigger and needs another kind of Bullet object.
void BulletWorld::rehome(ColliderEntry& e, BodyEntry* body) {
    detach(e);
    attach(e, body);
}

// Scale is returned separately and goes into the shape, so the local pose holds only rotation and
// offset. With both unrotated, a body at x = 10 and a collider frame at x = 12 give a local x of
// 2.
void BulletWorld::relativePose(ColliderEntry& e, const BodyEntry& b, Vec3& scale) {
    const Transform& t = e.collider->gameObject().transform();
    const Transform& bt = b.rb->gameObject().transform();
    scale = t.lossyScale();
    const btTransform frame = e.frameOf(t.position(), t.rotation(), scale);
    const btTransform bodyFrame = toBt(bt.position(), bt.rotation());
    btTransform rel = bodyFrame.inverse() * frame;
    // A pose that is not finite, on either side, puts the collider at the body's origin instead of
    // feeding NaN into the compound.
    if (!finiteTransform(rel)) rel = btTransform::getIdentity();
    e.local = rel;
}

// The body leaves the world first, so that Bullet drops the pairs and contacts cached for the old
// shape. Children are added in solids order and renumbered to match.
void BulletWorld::rebuildCompound(BodyEntry& b) {
    removeFromWorld(b);
    auto compound = std::make_unique<btCompoundShape>(true, static_cast<int>(b.solids.size()));
    for (std::size_t i = 0; i < b.solids.size(); ++i) {
        b.solids[i]->childIndex = static_cast<int>(i);
        compound->addChildShape(b.solids[i]->local, b.solids[i]->shape.get());
    }
    // The body is switched to its new shape before the next line frees the old compound it was
    // using. A body without solids gets the shared empty shape.
    b.body->setCollisionShape(b.solids.empty() ? static_cast<btCollisionShape*>(&emptyShape_) : compound.get());
    b.compound = std::move(compound);
    // Settings follow the new compound because inertia, friction and the sweep size are worked out
    // from it.
    applySettings(b);
    addToWorld(b);
}

void BulletWorld::addToWorld(BodyEntry& b) {
    if (b.inWorld) return;
    // Bullet chooses the collision group from the body's static and kinematic flags at this call,
    // so applySettings must already have run.
    world_.addRigidBody(b.body.get());
    b.inWorld = true;
    b.movedPhase = chains_.phase() + 1;
    if (b.kinematic) b.body->forceActivationState(DISABLE_DEACTIVATION);
    else {
        // A forced change is needed here: the ordinary setter does not leave DISABLE_DEACTIVATION,
        // which a formerly kinematic body still has.
        b.body->forceActivationState(ACTIVE_TAG);
        b.body->activate(true);
    }
    placeTriggers(b, true);
}

void BulletWorld::removeFromWorld(BodyEntry& b) {
    if (!b.inWorld) return;
    world_.removeRigidBody(b.body.get());
    b.inWorld = false;
}

// ---------------------------------------------------------------------------------------------
// Body settings

void BulletWorld::applySettings(BodyEntry& b) {
    const Rigidbody& rb = *b.rb;
    btRigidBody& body = *b.body;
    float mass = rb.mass;
    if (!(mass > 0) || !std::isfinite(mass)) {
        if (!b.warnedMass)
            Log::warn("rigid body on " + rb.gameObject().name() + ": mass " + std::to_string(rb.mass) +
                      " is not a positive number; using 1");
        b.warnedMass = true;
        mass = 1.0f;
    }
    mass = std::clamp(mass, 1e-4f, 1e7f);
    // The raw component values are stored, not the corrected ones, so pollSettings compares like
    // with like. A mass of -3 is simulated as 1 but recorded as -3, and so is not taken for a
    // change in the next frame.
    b.mass = rb.mass;
    b.drag = rb.drag;
    b.angularDrag = rb.angularDrag;
    b.useGravity = rb.useGravity;
    b.kinematic = rb.isKinematic;
    b.constraints = rb.constraints;

    int flags = body.getCollisionFlags();
    if (b.kinematic) {
        body.setCollisionFlags(flags | btCollisionObject::CF_KINEMATIC_OBJECT);
        body.setMassProps(0, btVector3(0, 0, 0));
        body.setLinearVelocity(btVector3(0, 0, 0));
        body.setAngularVelocity(btVector3(0, 0, 0));
    } else {
        // setMassProps with mass 0 marks a body static, so both flags have to go when a kinematic
        // body becomes dynamic.
        body.setCollisionFlags(flags & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT));
        btVector3 inertia(0, 0, 0);
        // Without solids there is no shape to derive inertia from, so each axis gets a tenth of
        // the mass: 0.2 for mass 2. Zero would make Bullet treat the body as unable to turn.
        if (!b.empty()) b.compound->calculateLocalInertia(mass, inertia);
        else inertia = btVector3(1, 1, 1) * (0.1f * mass);
        body.setMassProps(mass, inertia);
    }
    body.updateInertiaTensor();
    if (b.useGravity && !b.kinematic) {
        body.setFlags(body.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Bullet stores gravity as a force, acceleration times mass, so this must come after
        // setMassProps.
        body.setGravity(toBt(gravity_));
    } else {
        // Zero gravity alone would not last: addRigidBody gives the world's gravity to a dynamic
        // body that lacks this flag.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(btVector3(0, 0, 0));
    }
    const btVector3 lin = b.linearFactor(), ang = b.angularFactor();
    body.setLinearFactor(lin);
    body.setAngularFactor(ang);
    // The factors limit later changes only, so motion already present along a newly frozen axis is
    // removed here. With Y frozen, (3, -2, 1) becomes (3, 0, 1).
    body.setLinearVelocity(body.getLinearVelocity() * lin);
    body.setAngularVelocity(body.getAngularVelocity() * ang);
    body.setDamping(dampingFor(b.drag), dampingFor(b.angularDrag));

    // Capsule bodies (walkers) have no friction, so they slide along walls.
    bool allCapsules = !b.empty();
    // A single solid of another kind brings friction back, and a body without solids counts as
    // having friction.
    for (const ColliderEntry* c : b.solids) allCapsules = allCapsules && c->kind == ColliderShape::Capsule;
    body.setFriction(allCapsules ? 0.0f : kStaticFriction);
    body.setRestitution(0);

    // Fast small bodies sweep instead of tunnelling through walls.
    if (!b.empty() && !b.kinematic) {
        btVector3 mn, mx;
        b.compound->getAabb(btTransform::getIdentity(), mn, mx);
        const btVector3 ext = mx - mn;
        // Half the thinnest extent, but at least 0.01, is the distance per step beyond which
        // Bullet sweeps the body. Extents of 1, 0.2 and 2 give a threshold of 0.1 and a swept
        // sphere of radius 0.08, which fits inside the thinnest side.
        const float smallest = std::max(0.01f, std::min({ext.x(), ext.y(), ext.z()}) * 0.5f);
        body.setCcdMotionThreshold(smallest);
        body.setCcdSweptSphereRadius(smallest * 0.8f);
    } else {
        // A threshold of 0 turns sweeping off.
        body.setCcdMotionThreshold(0);
    }
}

void BulletWorld::pollSettings(BodyEntry& b) {
    const Rigidbody& rb = *b.rb;
    if (rb.isKinematic != b.kinematic) {
        // Which pairs may touch depends on it: go through the broadphase again.
        removeFromWorld(b);
        // The order matters: addToWorld has Bullet choose the group from the flags that
        // applySettings sets.
        applySettings(b);
        addToWorld(b);
        return;
    }
    if (rb.mass != b.mass || rb.drag != b.drag || rb.angularDrag != b.angularDrag || rb.useGravity != b.useGravity ||
        rb.constraints != b.constraints)
        applySettings(b);
}

// ---------------------------------------------------------------------------------------------
// The frame

void BulletWorld::phase(float gameStep) {
    if (Physics::gravity() != gravity_) {
        gravity_ = finite(Physics::gravity()) ? Physics::gravity() : Vec3(0, -9.81f, 0);
        world_.setGravity(toBt(gravity_));
        for (auto& b : bodies_)
            if (b->useGravity && !b->kinematic) b->body->activate(true);
    }
    int steps = 0;
    // A zero, negative or non-finite step runs no simulation, but the syncing and delivery below
    // still happen, so queries follow moved objects while the game is paused.
    if (gameStep > 0 && std::isfinite(gameStep)) {
        accumulator_ += gameStep;
        // The small tolerance lets a sum of frame times that rounding left just short of a step
        // still count as one; the remainder may then dip below zero and is reset afterwards. With
        // a step of 0.02 and an empty accumulator, a frame of 0.05 runs two steps, if the cap
        // allows, and carries 0.01 over.
        while (accumulator_ >= kFixedStep * (1.0 - 1e-4) && steps < kMaxStepsPerFrame) {
            accumulator_ -= kFixedStep;
            ++steps;
        }
        if (accumulator_ < 0) accumulator_ = 0;
        if (steps == kMaxStepsPerFrame && accumulator_ > kFixedStep) accumulator_ = 0;  // fell behind: drop it
    }

    // Statics go first because syncStatics also begins the new chain phase, which the movedPhase
    // stamps in syncBodies rely on.
    syncStatics();
    syncBodies(steps);
    for (int i = 0; i < steps; ++i) {
        // With three steps this is 1/3, 2/3 and 1, so a kinematic body covers its frame's path
        // evenly and ends exactly at its target.
        const float f = static_cast<float>(i + 1) / static_cast<float>(steps);
        for (auto& b : bodies_) {
            if (!b->inWorld) continue;
            if (b->kinematic) b->body->setWorldTransform(lerp(b->from, b->to, f));
            placeTriggers(*b, false);
        }
        // With 0 substeps Bullet advances once by the time given and keeps no remainder; the
        // accumulator above does the time keeping.
        world_.stepSimulation(kFixedStep, 0, kFixedStep);
        ++steps_;
        collectContacts();  // every step: a quick pass through a volume still enters and leaves
    }
    if (steps > 0) writeBack();
    // Delivery comes last, when the transforms already hold the poses from this frame's steps.
    contacts_.deliver();
}

void BulletWorld::placeStatic(ColliderEntry& e, bool wake) {
    const Transform& t = e.collider->gameObject().transform();
    const btTransform pose = e.frameOf(t.position(), t.rotation(), t.lossyScale());
    if (!finiteTransform(pose)) {
        warnPose(e.collider->gameObject(), e.warnedPose);
        // The collider keeps its last good place, and neither its box nor its phase stamp changes.
        return;
    }
    e.object->setWorldTransform(pose);
    world_.updateSingleAabb(e.object.get());
    e.movedPhase = chains_.phase();
    if (wake) wakeBodiesNear(*e.object);
}

void BulletWorld::syncStatics() {
    chains_.beginPhase();
    // Index loop: a collider that turns out to sit under a body now moves into it (same list).
    constexpr std::size_t kAhead = 4;
    for (std::size_t i = 0; i < colliders_.size(); ++i) {
        if (i + kAhead < colliders_.size()) {
            // Hundreds of objects spread over the heap: ask for the next ones early.
            const ColliderEntry& next = *colliders_[i + kAhead];
            __builtin_prefetch(next.collider);
            __builtin_prefetch(&next.collider->gameObject().transform());
        }
        ColliderEntry& e = *colliders_[i];
        // Colliders with a body are handled in syncBodies; those without an object were left out
        // by attach.
        if (e.body || !e.object) continue;
        const ChainState chain = e.staticState(chains_);
        const bool params = e.paramsChanged();
        if (chain == ChainState::Same && !params) continue;
        // A new parent matters only if a body now stands above; otherwise the collider stays
        // static and the new chain is recorded further down.
        if (chain == ChainState::Reparented) {
            if (BodyEntry* b = nearestBody(*e.collider)) {
                rehome(e, b);
                continue;
            }
        }
        const Vec3 scale = e.collider->gameObject().transform().lossyScale();
        // Being a trigger is part of the object's collision flags, so a change goes through a new
        // object, still static because no body was found above it.
        if (params && e.collider->isTrigger != e.trigger) {
            rehome(e, nullptr);
            continue;
        }
        if (params || scale != e.builtScale) {
            e.recordParams();
            // The old shape is held to the end of this block, since the object and Bullet's cached
            // pairs refer to it until the object has been switched and taken out.
            [[maybe_unused]] auto old = e.buildShape(scale);
            e.object->setCollisionShape(e.shape.get());
            // Cached collision algorithms know the old shape: go through the broadphase again.
            world_.removeCollisionObject(e.object.get());
            world_.addCollisionObject(e.object.get(), btBroadphaseProxy::StaticFilter,
                                      btBroadphaseProxy::AllFilter ^ btBroadphaseProxy::StaticFilter);
            e.object->setActivationState(ISLAND_SLEEPING);
        }
        e.recordStatic(chains_);
        placeStatic(e, true);
    }
}

void BulletWorld::syncBodies(int steps) {
    for (std::size_t i = 0; i < bodies_.size(); ++i) {
        BodyEntry& b = *bodies_[i];
        pollSettings(b);
        const GameObject& owner = b.rb->gameObject();

        // Whether game code moved (or rescaled, or reparented) the body's object since last seen.
        const ChainState own = b.seen ? chains_.linkState(owner, b.own, b.up) : ChainState::Reparented;
        bool rescaled = false;
        if (own != ChainState::Same) {
            const Vec3 ownerScale = owner.transform().lossyScale();
            rescaled = ownerScale != b.ownerScale;
            b.ownerScale = ownerScale;
        }

        // Carried colliders: moved to another body, resized, or moved relative to this one.
        carried_.assign(b.solids.begin(), b.solids.end());
        carried_.insert(carried_.end(), b.triggers.begin(), b.triggers.end());
        bool moved = false;
        for (ColliderEntry* c : carried_) {
            ChainState chain = c->chainState(&owner);
            if (chain == ChainState::Reparented) {
                BodyEntry* nb = nearestBody(*c->collider);
                // A new parent below the same body is no change of owner; the collider then falls
                // through to have its chain recorded and its local pose recomputed.
                if (nb != &b) {
                    rehome(*c, nb);
                    continue;
                }
            }
            const bool params = c->paramsChanged();
            if (params && c->collider->isTrigger != c->trigger) {
                rehome(*c, &b);
                continue;
            }
            if (chain == ChainState::Same && !params && !rescaled) continue;  // most bodies, most frames
            if (chain != ChainState::Same) c->recordChain(&owner);
            const btTransform before = c->local;
            Vec3 scale;
            relativePose(*c, b, scale);
            if (params || scale != c->builtScale) {
                c->recordParams();
                [[maybe_unused]] auto old = c->buildShape(scale);
                if (c->object) {
                    c->object->setCollisionShape(c->shape.get());
                    world_.removeCollisionObject(c->object.get());
                    world_.addCollisionObject(c->object.get(), btBroadphaseProxy::KinematicFilter,
                                              btBroadphaseProxy::AllFilter);
                    c->object->forceActivationState(DISABLE_DEACTIVATION);
                } else {
                    rebuildCompound(b);  // while the old shape is still there
                }
                b.movedPhase = chains_.phase();
                continue;
            }
            if (nearlySame(before, c->local)) {
                // The last applied pose is kept, so small moves add up against it instead of
                // creeping by unnoticed. Two shifts of 0.00006 come to 0.00012, which passes the
                // 0.0001 limit on the second.
                c->local = before;
                continue;
            }
            b.movedPhase = chains_.phase();
            // A trigger needs only its new local pose, which placeTriggers applies below; a solid
            // must also be moved inside the compound.
            if (!c->object) {
                b.compound->updateChildTransform(c->childIndex, c->local, true);
                moved = true;
            }
        }
        if (moved && b.inWorld) {
            b.body->activate(true);
            world_.updateSingleAabb(b.body.get());
            b.movedPhase = chains_.phase();
        }

        // The body's own pose: untouched by game code since the world last saw it, nothing to do.
        if (own == ChainState::Same) {
            // Both ends are set to the current pose, or the steps would replay the path of an
            // earlier frame.
            if (b.kinematic) b.from = b.to = b.body->getWorldTransform();
            // The box is updated here only when no step follows, because a step refreshes the
            // boxes of active objects itself.
            placeTriggers(b, steps == 0);
            continue;
        }
        chains_.recordLink(owner, b.own, b.up);
        b.seen = true;
        const Transform& t = owner.transform();
        const Vec3 p = t.position();
        const Quat q = t.rotation();
        btTransform target = toBt(p, q);
        if (!finiteTransform(target)) {
            warnPose(owner, b.warnedPose);
            target = b.body->getWorldTransform();
        }
        // A kinematic body is led to its target over the steps, or put there at once when none
        // run. A dynamic one jumps, and only if the pose differs from the last synced one, since a
        // changed link need not mean a changed world pose.
        if (b.kinematic) {
            b.from = b.body->getWorldTransform();
            b.to = target;
            if (!nearlySame(b.from, b.to)) b.movedPhase = chains_.phase();
            if (steps == 0) {
                b.body->setWorldTransform(target);
                b.body->setInterpolationWorldTransform(target);
                if (b.inWorld) world_.updateSingleAabb(b.body.get());
            }
            b.syncedPosition = p;
            b.syncedRotation = q;
        } else if (p != b.syncedPosition || q != b.syncedRotation) {
            // Game code moved the object: the body goes with it, keeping its velocity.
            b.body->setWorldTransform(target);
            b.body->setInterpolationWorldTransform(target);
            b.body->activate(true);
            if (b.inWorld) world_.updateSingleAabb(b.body.get());
            b.syncedPosition = p;
            b.syncedRotation = q;
            b.movedPhase = chains_.phase();
        }
        placeTriggers(b, steps == 0);
    }
}

// A trigger has no motion of its own, so this must run again after each change of the body's pose.
// Pass true when no step follows to refresh the boxes.
void BulletWorld::placeTriggers(BodyEntry& b, bool updateAabbs) {
    for (ColliderEntry* c : b.triggers) {
        if (!c->object) continue;
        c->object->setWorldTransform(b.body->getWorldTransform() * c->local);
        if (updateAabbs) world_.updateSingleAabb(c->object.get());
    }
}

// Bullet does not simulate sleeping bodies, so one that a static collider has been placed against
// must be woken to react. The test compares boxes only and may wake a body that is not touched.
void BulletWorld::wakeBodiesNear(const btCollisionObject& moved) {
    if (bodies_.empty()) return;
    btVector3 mn, mx;
    moved.getCollisionShape()->getAabb(moved.getWorldTransform(), mn, mx);
    // The margin also catches bodies that rest a little way off the surface.
    const btVector3 slack(0.05f, 0.05f, 0.05f);
    mn -= slack;
    mx += slack;
    for (auto& b : bodies_) {
        if (!b->inWorld || b->kinematic || b->body->isActive() || !b->body->getBroadphaseHandle()) continue;
        const btBroadphaseProxy* h = b->body->getBroadphaseHandle();
        if (aabbOverlap(mn, mx, h->m_aabbMin, h->m_aabbMax)) b->body->activate(true);
    }
}

void BulletWorld::writeBack() {
    frozen_.clear();
    for (auto& b : bodies_) {
        // Sleeping bodies have not moved in the steps, so their transforms are left alone.
        if (!b->inWorld || b->kinematic || !b->body->isActive()) continue;
        const btTransform& w = b->body->getWorldTransform();
        world_.updateSingleAabb(b->body.get());  // Bullet's boxes date from before the last move; rays use them
        Transform& t = b->rb->gameObject().transform();
        // The steps move a body along its free axes only. Along frozen ones its place is its
        // transform's, which the objects above it may have moved meanwhile (the player walking with
        // what he carries): writing the body's pose there would leave it behind.
        const Vec3 simulated = toVec3(w.getOrigin());
        Vec3 p = t.position();
        // The position flags are consecutive bits, so shifting FreezePositionX by 0, 1 or 2 tests
        // X, Y or Z. With only Y frozen, x and z come from the simulation and y stays as the
        // transform has it.
        for (int axis = 0; axis < 3; ++axis)
            if (!(b->constraints & (FreezePositionX << axis))) p[axis] = simulated[axis];
        if (p != t.position()) t.setPosition(p);
        // Rotation is written whole unless all three axes are frozen.
        if ((b->constraints & FreezeRotation) != FreezeRotation) t.setRotation(toQuat(w.getRotation()));
        // Read back from the transform and not copied from Bullet, because syncBodies compares
        // exactly and a rounding difference would look like a move by game code.
        b->syncedPosition = t.position();
        b->syncedRotation = t.rotation();
        chains_.recordLink(b->rb->gameObject(), b->own, b->up);  // our own write is no move by game code
        if (b->constraints != FreezeNone) frozen_.push_back(b.get());
    }
    // Once every body is written (a carrier may come after what it carries), a body held along a
    // frozen axis goes to where its transform now stands, so rays and a release find it there.
    for (BodyEntry* b : frozen_) {
        const Transform& t = b->rb->gameObject().transform();
        const btTransform pose = toBt(t.position(), t.rotation());
        if (!finiteTransform(pose) || nearlySame(pose, b->body->getWorldTransform())) continue;
        b->body->setWorldTransform(pose);
        b->body->setInterpolationWorldTransform(pose);
        world_.updateSingleAabb(b->body.get());
        b->syncedPosition = t.position();
        b->syncedRotation = t.rotation();
        chains_.recordLink(b->rb->gameObject(), b->own, b->up);
    }
    // Triggers come last, after the second pass may have shifted their bodies.
    for (auto& b : bodies_)
        if (b->inWorld) placeTriggers(*b, true);
}

void BulletWorld::collectContacts() {
    found_.clear();
    // Solid pairs: Bullet's contact points.
    const int manifolds = dispatcher_.getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* pm = dispatcher_.getManifoldByIndexInternal(m);
        const int points = pm->getNumContacts();
        // Bullet can keep a manifold for a pair whose boxes overlap while the shapes do not touch.
        if (points == 0) continue;
        const bool carried = Dispatcher::carried(pm->getBody0(), pm->getBody1());
        for (int p = 0; p < points; ++p) {
            const btManifoldPoint& pt = pm->getContactPoint(p);
            ColliderEntry* a = resolve(pm->getBody0(), pt.m_index0);
            ColliderEntry* b = resolve(pm->getBody1(), pt.m_index1);
            if (!a || !b || a == b || a->trigger || b->trigger) continue;
            if (carried) continue;  // no collision with its carrier
            FoundContact f;
            f.a = {a->serial, a->collider, a->body ? a->body->rb : nullptr};
            f.b = {b->serial, b->collider, b->body ? b->body->rb : nullptr};
            f.distance = pt.getDistance();
            f.point = toVec3((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f);
            f.normal = toVec3(pt.m_normalWorldOnB);  // B's surface normal, toward A
            found_.push_back(f);
        }
    }
    // Pairs with a trigger: an overlap test on the broadphase's pairs.
    const btBroadphasePairArray& pairs = world_.getPairCache()->getOverlappingPairArray();
    for (int i = 0; i < pairs.size(); ++i) {
        const auto* a = static_cast<const btCollisionObject*>(pairs[i].m_pProxy0->m_clientObject);
        const auto* b = static_cast<const btCollisionObject*>(pairs[i].m_pProxy1->m_clientObject);
        if (!Dispatcher::isTrigger(a) && !Dispatcher::isTrigger(b)) continue;
        partsOf(a, partsA_);
        partsOf(b, partsB_);
        // Neither side has moved since they were last tested: the answer stands.
        const bool still = isStill(a) && isStill(b);
        for (const Part& x : partsA_)
            for (const Part& y : partsB_) {
                // For a resting pair, 0 repeats "touching" and 1 repeats "apart" without running
                // the solver. This works as long as kTriggerKeepDistance is at least 0 and below
                // 1.
                const float d = still ? (contacts_.has(x.entry->serial, y.entry->serial, true) ? 0.0f : 1.0f)
                                      : separation(*x.entry, x.pose, *y.entry, y.pose);
                if (d > kTriggerKeepDistance) continue;
                FoundContact f;
                f.a = {x.entry->serial, x.entry->collider, x.entry->body ? x.entry->body->rb : nullptr};
                f.b = {y.entry->serial, y.entry->collider, y.entry->body ? y.entry->body->rb : nullptr};
                f.trigger = true;
                f.distance = d;
                // Midway between the origins of the two shapes, not a point on either surface.
                f.point = toVec3((x.pose.getOrigin() + y.pose.getOrigin()) * 0.5f);
                found_.push_back(f);
            }
    }
    contacts_.update(found_);
}

// Something stamped in phase 8 is not still during phase 8, in any of its steps, and can be from
// phase 9 on. A dynamic body must also be asleep, and a carried trigger is judged by its body.
bool BulletWorld::isStill(const btCollisionObject* o) const {
    const std::uint64_t now = chains_.phase();
    const auto bodyStill = [now](const BodyEntry& b) {
        return b.movedPhase < now && (b.kinematic || !b.body->isActive());
    };
    if (o->getUserIndex() == kColliderObject) {
        const auto* e = static_cast<const ColliderEntry*>(o->getUserPointer());
        return e->body ? bodyStill(*e->body) : e->movedPhase < now;
    }
    if (o->getUserIndex() == kBodyObject) return bodyStill(*static_cast<const BodyEntry*>(o->getUserPointer()));
    return false;
}

void BulletWorld::partsOf(const btCollisionObject* o, std::vector<Part>& out) const {
    out.clear();
    if (o->getUserIndex() == kColliderObject) {
        ColliderEntry* e = static_cast<ColliderEntry*>(o->getUserPointer());
        // A body's trigger is placed before each step; where the body is now is what counts.
        out.push_back({e, e->body ? e->body->body->getWorldTransform() * e->local : o->getWorldTransform()});
    } else if (o->getUserIndex() == kBodyObject) {
        const BodyEntry* b = static_cast<const BodyEntry*>(o->getUserPointer());
        // One part for each solid, so a trigger is tested against each collider of a body
        // separately. The body's own triggers are absent, as they have objects and pairs of their
        // own.
        for (ColliderEntry* e : b->solids) out.push_back({e, b->body->getWorldTransform() * e->local});
    }
}

// ---------------------------------------------------------------------------------------------
// Queries

bool BulletWorld::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float maxDistance,
                          unsigned mask) const {
    // Written as a negated comparison so that a NaN distance is refused too.
    if (!finite(origin) || !finite(direction) || !(maxDistance > 0)) return false;
    const float len = glm::length(direction);
    if (!(len > 1e-8f)) return false;
    // An infinite distance is allowed; the cap keeps the end point of the ray finite.
    const float distance = std::min(maxDistance, kMaxRayLength);
    const Vec3 d = direction / len;
    const btVector3 from = toBt(origin), to = toBt(origin + d * distance);
    RayQuery query(from, to, mask);
    // The broadphase picks candidates by their boxes, so a moved object whose box was not updated
    // could be missed.
    broadphase_.rayTest(from, to, query);
    // On a miss, hit is left as the caller passed it.
    if (!query.hit) return false;
    hit.collider = query.hit->collider;
    hit.gameObject = &query.hit->collider->gameObject();
    hit.rigidbody = query.hit->body ? query.hit->body->rb : nullptr;
    hit.point = toVec3(query.point);
    hit.normal = toVec3(query.normal);
    hit.distance = query.distance;
    return true;
}

std::vector<Collider*> BulletWorld::overlapSphere(const Vec3& center, float radius, unsigned mask,
                                                  bool includeTriggers) const {
    std::vector<Collider*> out;
    if (!finite(center) || !(radius > 0) || !std::isfinite(radius)) return out;
    btSphereShape sphere(radius);
    // The probe lives on the stack and is not added to the world, so it leaves no pairs or
    // contacts behind.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), toBt(center)));
    OverlapQuery query(&probe, mask, includeTriggers);
    // The cast is needed because Bullet's contactTest is not a const method.
    const_cast<btDiscreteDynamicsWorld&>(world_).contactTest(&probe, query);
    // Sorting by serial gives the order of registration, whatever order Bullet reports in, and
    // brings repeats of a collider together, which std::unique needs to remove them.
    std::sort(query.hits.begin(), query.hits.end(),
              [](const ColliderEntry* a, const ColliderEntry* b) { return a->serial < b->serial; });
    query.hits.erase(std::unique(query.hits.begin(), query.hits.end()), query.hits.end());
    for (const ColliderEntry* e : query.hits) out.push_back(e->collider);
    return out;
}

}  // namespace engine::bullet
