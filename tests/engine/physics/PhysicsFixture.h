/*
 * Builds small scenes and steps them through the engine singleton, which the test class resets
 * around each test. A test passes fixture() a callback that fills the Scene with box, body and
 * walker, then calls frames() to advance time and reads the results from transforms, world() or a
 * ContactLog.
 */
#pragma once
// Small helpers shared by the physics tests: a fresh engine per test, objects with colliders and
// bodies in one line, and a component that writes down the contacts it is told about.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace physics_test {

using namespace engine;

class ContactLog : public Component {
    TT_COMPONENT(ContactLog)
public:
    std::vector<std::string> events;
    // Overwritten by each new contact and left alone when one ends.
    Collision lastCollision;
    std::vector<ColliderShape> enteredShapes;

    void OnTriggerEnter(Collider& c) override {
        events.push_back("enter " + c.gameObject().name());
        enteredShapes.push_back(c.shape());
    }
    void OnTriggerExit(Collider& c) override { events.push_back("exit " + c.gameObject().name()); }
    void OnCollisionEnter(const Collision& c) override {
        events.push_back("hit " + c.collider->gameObject().name());
        lastCollision = c;
    }
    void OnCollisionExit(const Collision& c) override { events.push_back("unhit " + c.collider->gameObject().name()); }
    // Matches whole strings, so "hit Floor" does not count "unhit Floor".
    int count(const std::string& e) const { return static_cast<int>(std::count(events.begin(), events.end(), e)); }
};

// The parent is attached before the position is set, so pos is in world space: a box at z = 4
// under a cart at z = 5 gets local z = -1. Sizes are full edge lengths.
inline GameObject& box(Scene& s, const std::string& name, const Vec3& pos, const Vec3& size, bool trigger = false,
                       GameObject* parent = nullptr) {
    GameObject& g = s.createObject(name, parent);
    g.transform().setPosition(pos);
    auto& c = g.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = trigger;
    return g;
}

inline Rigidbody& body(GameObject& g, bool gravity = true, bool kinematic = false) {
    auto& rb = g.addComponent<Rigidbody>();
    rb.useGravity = gravity;
    rb.isKinematic = kinematic;
    return rb;
}

// A walker like the player's body: a capsule (radius 0.4, height 1.8), rotation frozen.
inline GameObject& walker(Scene& s, const std::string& name, const Vec3& pos) {
    GameObject& g = s.createObject(name);
    g.transform().setPosition(pos);
    auto& c = g.addComponent<CapsuleCollider>();
    c.radius = 0.4f;
    // Includes the round ends, so on a floor at y = 0 the centre rests at 0.9.
    c.height = 1.8f;
    auto& rb = g.addComponent<Rigidbody>();
    rb.constraints = FreezeRotation;
    g.addComponent<ContactLog>();
    return g;
}

inline PhysicsWorld& world() { return Engine::get().activeScene().system<PhysicsWorld>(); }

// step is the frame's length, not the physics step: 60 frames of 1/60 s run 50 steps of 0.02 s, so
// a single default frame may run none.
inline void frames(int n, float step = 1.0f / 60.0f) { Engine::get().runFrames(n, step); }

class PhysicsTest : public ::testing::Test {
protected:
    void SetUp() override { Engine::reset(); }
    void TearDown() override { Engine::reset(); }
    template <class F>
    Scene& fixture(F&& build) {
        return Engine::get().loadFixture(std::forward<F>(build));
    }
};

}  // namespace physics_test
