#pragma once
// Contacts between colliders as the physics world sees them after its steps, turned into enter and
// leave events delivered once per pair: to the components of each collider's object and, when it
// is another one, of the object carrying its rigid body. Used by the physics world only.
#include <cstdint>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

struct ContactSide {
    std::uint64_t serial = 0;
    Collider* collider = nullptr;
    Rigidbody* body = nullptr;
};

// One touching pair found after a step; `normal` points toward side a.
struct FoundContact {
    ContactSide a, b;
    bool trigger = false;
    float distance = 0;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
};

class ContactTracker {
public:
    // A new pair starts touching at this separation or less; a touching pair lasts while the
    // physics world still reports it.
    static constexpr float kEnterDistance = 0.001f;

    // Replaces the touching pairs with this step's (any order, duplicates allowed) and queues the
    // enter and leave events.
    void update(std::vector<FoundContact>& found);
    // A collider left the world: its contacts end and their leave events are queued.
    void colliderRemoved(std::uint64_t serial);
    // Delivers the queued events, and those that the handlers cause.
    void deliver();
    // Delivers now the queued events that involve this collider (it is about to be destroyed).
    void deliverNow(const Collider& collider);
    void clear();

    std::size_t size() const { return current_.size(); }
    bool touching(const Collider& a, const Collider& b) const;
    bool has(std::uint64_t serialA, std::uint64_t serialB, bool trigger) const;

private:
    // A component lives no longer than its object: while a Ref reads alive, its object is there.
    struct Side {
        std::uint64_t serial = 0;
        Ref<Collider> collider;
        Ref<Rigidbody> body;
        GameObject* object() const { return collider ? &collider->gameObject() : nullptr; }
        // The body's object when it is another one than the collider's.
        GameObject* bodyObject() const {
            Rigidbody* rb = body.get();
            Collider* c = collider.get();
            return rb && (!c || &rb->gameObject() != &c->gameObject()) ? &rb->gameObject() : nullptr;
        }
    };
    struct Contact {
        Side a, b;
        bool trigger = false;
        Vec3 point{0};
        Vec3 normal{0, 1, 0};
    };
    struct Event {
        Contact contact;
        bool enter = true;
        bool done = false;
    };
    static Side makeSide(const ContactSide& s);
    static void deliver(const Event& e);
    static void deliverTo(const Side& self, const Side& other, const Contact& c, bool towardA, bool enter);

    std::vector<Contact> current_;  // sorted by (a.serial, b.serial, trigger), a.serial < b.serial
    std::vector<Contact> next_;     // the next set, built during update
    std::vector<Event> queue_;
    bool delivering_ = false;
};

}  // namespace engine
