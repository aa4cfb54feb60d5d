/*
 * Turns the touching pairs found by a physics step into enter and leave events. update() merges
 * the new pairs with the previous ones, both sorted by the same key, and queues the differences;
 * colliderRemoved() queues leaves for a collider that is gone. Handlers run from deliver() and
 * deliverNow(), and may queue further events meanwhile, so the queue is walked by index and
 * entries are marked done rather than erased. current_ has to stay sorted, because the merge and
 * has() depend on it.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

// Pairs are told apart by their two colliders and by their kind: a solid turned into a trigger
// ends its collision and starts a trigger contact.
struct Key {
    std::uint64_t a, b;
    bool trigger;
    friend bool operator==(const Key&, const Key&) = default;
    friend bool operator<(const Key& x, const Key& y) {
        if (x.a != y.a) return x.a < y.a;
        if (x.b != y.b) return x.b < y.b;
        return x.trigger < y.trigger;
    }
};

// Checked at delivery, not when queued: an object switched off by then hears nothing, not even the
// leave.
bool deliverable(const GameObject* g) { return g && !g->destroyed() && g->activeInHierarchy(); }

}  // namespace

// Raw pointers become Refs here, since a stored contact or queued event may outlive its
// components.
ContactTracker::Side ContactTracker::makeSide(const ContactSide& s) {
    Side out;
    out.serial = s.serial;
    out.collider = Ref<Collider>(s.collider);
    if (s.body) out.body = Ref<Rigidbody>(s.body);
    return out;
}

void ContactTracker::update(std::vector<FoundContact>& found) {
    // Puts the lower serial first so a pair has one key whichever way it was found. The normal
    // points toward side a and flips with the swap: (7, 3) with normal (0, 1, 0) becomes (3, 7)
    // with (0, -1, 0).
    for (FoundContact& f : found)
        if (f.a.serial > f.b.serial) {
            std::swap(f.a, f.b);
            f.normal = -f.normal;
        }
    const auto keyOf = [](const auto& c) { return Key{c.a.serial, c.b.serial, c.trigger}; };
    std::sort(found.begin(), found.end(), [&](const FoundContact& x, const FoundContact& y) {
        if (!(keyOf(x) == keyOf(y))) return keyOf(x) < keyOf(y);
        return x.distance < y.distance;  // the deepest point of a pair first
    });
    // unique keeps the first of equal keys, which the sort made the deepest: of distances -0.02
    // and 0.01, the point at -0.02 stays.
    found.erase(std::unique(found.begin(), found.end(),
                            [&](const FoundContact& x, const FoundContact& y) { return keyOf(x) == keyOf(y); }),
                found.end());

    std::vector<Contact>& next = next_;
    next.clear();
    std::size_t i = 0, j = 0;
    // Merges two sorted lists: with pairs 1 and 2 before and 2 and 3 now, 1 queues a leave, 2 is
    // carried over with a fresh point and normal, and 3 queues an enter.
    while (i < current_.size() || j < found.size()) {
        const bool haveOld = i < current_.size();
        const bool haveNew = j < found.size();
        if (haveOld && haveNew && keyOf(current_[i]) == keyOf(found[j])) {
            Contact c = std::move(current_[i]);
            c.point = found[j].point;
            c.normal = found[j].normal;
            next.push_back(std::move(c));
            ++i;
            ++j;
        } else if (haveOld && (!haveNew || keyOf(current_[i]) < keyOf(found[j]))) {
            // The old key sorts before what is left in found, so it cannot turn up later. The
            // leave carries the last known point and normal.
            queue_.push_back({std::move(current_[i]), false});
            ++i;
        } else {
            const FoundContact& f = found[j];
            // The distance is tested for new pairs alone: at 0.005 an untouched pair is dropped
            // and tried again next step, while one already touching carries on. This keeps a
            // contact from flickering at the threshold.
            if (f.distance <= kEnterDistance) {
                Contact c{makeSide(f.a), makeSide(f.b), f.trigger, f.point, f.normal};
                queue_.push_back({c, true});
                next.push_back(std::move(c));
            }
            ++j;
        }
    }
    // Swapping keeps both buffers' capacity for the next step.
    std::swap(current_, next_);
    next_.clear();
}

bool ContactTracker::has(std::uint64_t serialA, std::uint64_t serialB, bool trigger) const {
    if (serialA > serialB) std::swap(serialA, serialB);
    const Key key{serialA, serialB, trigger};
    auto it = std::lower_bound(current_.begin(), current_.end(), key,
                               [](const Contact& c, const Key& k) { return Key{c.a.serial, c.b.serial, c.trigger} < k; });
    return it != current_.end() && Key{it->a.serial, it->b.serial, it->trigger} == key;
}

void ContactTracker::colliderRemoved(std::uint64_t serial) {
    // The partition is stable so that the remaining contacts keep their sorted order.
    auto it = std::stable_partition(current_.begin(), current_.end(),
                                    [serial](const Contact& c) { return c.a.serial != serial && c.b.serial != serial; });
    for (auto e = it; e != current_.end(); ++e) queue_.push_back({std::move(*e), false});
    current_.erase(it, current_.end());
}

void ContactTracker::deliver() {
    if (delivering_) return;  // events queued by handlers are picked up by the running loop
    delivering_ = true;
    // Index loop: handlers may end contacts (switching colliders off), which queues more events.
    for (std::size_t k = 0; k < queue_.size(); ++k) {
        if (queue_[k].done) continue;
        // Marked before the handlers run, so a deliverNow() called from one of them does not
        // deliver it twice.
        queue_[k].done = true;
        // A copy, because handlers may grow queue_ and move its elements.
        const Event e = queue_[k];
        deliver(e);
    }
    queue_.clear();
    delivering_ = false;
}

void ContactTracker::deliverNow(const Collider& collider) {
    for (std::size_t k = 0; k < queue_.size(); ++k) {
        if (queue_[k].done) continue;
        const Contact& c = queue_[k].contact;
        if (c.a.collider.get() != &collider && c.b.collider.get() != &collider) continue;
        queue_[k].done = true;
        const Event e = queue_[k];
        deliver(e);
    }
    // While deliver() is running, erasing would shift the entries under its index; it clears the
    // queue itself at the end.
    if (!delivering_) std::erase_if(queue_, [](const Event& e) { return e.done; });
}

// Drops the pairs and pending events without sending leaves.
void ContactTracker::clear() {
    current_.clear();
    queue_.clear();
}

bool ContactTracker::touching(const Collider& a, const Collider& b) const {
    for (const Contact& c : current_)
        if ((c.a.collider.get() == &a && c.b.collider.get() == &b) || (c.a.collider.get() == &b && c.b.collider.get() == &a))
            return true;
    return false;
}

void ContactTracker::deliver(const Event& e) {
    deliverTo(e.contact.a, e.contact.b, e.contact, true, e.enter);
    deliverTo(e.contact.b, e.contact.a, e.contact, false, e.enter);
}

void ContactTracker::deliverTo(const Side& self, const Side& other, const Contact& c, bool towardA, bool enter) {
    Collider* otherCollider = other.collider.get();
    // Handlers receive the other collider by reference or in the Collision, so once it is gone the
    // event is dropped for this side.
    if (!otherCollider) return;
    Collision collision;
    if (!c.trigger) {
        collision.collider = otherCollider;
        collision.rigidbody = other.body.get();
        collision.gameObject = collision.rigidbody ? &collision.rigidbody->gameObject() : &otherCollider->gameObject();
        collision.point = c.point;
        collision.normal = towardA ? c.normal : -c.normal;
    }
    // bodyObject() is null when the body sits on the collider's own object, so its components are
    // not told twice.
    GameObject* targets[2] = {self.object(), self.bodyObject()};
    for (GameObject* target : targets) {
        if (!deliverable(target)) continue;
        // A snapshot: handlers may add components; removals wait for the end of the frame.
        const std::vector<Component*> components = target->getComponents<Component>();
        for (Component* comp : components) {
            // Checked again before each component, since the previous handler may have switched
            // this object off or destroyed the other collider.
            if (!deliverable(target) || !other.collider) break;
            if (!comp->alive()) continue;
            if (c.trigger) {
                if (enter) comp->OnTriggerEnter(*otherCollider);
                else comp->OnTriggerExit(*otherCollider);
            } else {
                if (enter) comp->OnCollisionEnter(collision);
                else comp->OnCollisionExit(collision);
            }
        }
    }
}

}  // namespace engine
