/*
 * Decides whether the broadphase keeps a pair. Both proxies are reduced to a Side holding the
 * owning body and trigger state, and the rules then compare the two sides without caring which
 * kind of entry each came from.
 */
#include "engine/physics/bullet/PairFilter.h"

#include "engine/physics/bullet/BodyEntry.h"
#include "engine/physics/bullet/ColliderEntry.h"

namespace engine::bullet {

namespace {

struct Side {
    // Stays false for a null client object or an unrecognised user index, and such a pair is
    // refused.
    bool known = false;
    const BodyEntry* body = nullptr;
    bool trigger = false;
    bool emptyBody = false;
};

Side sideOf(const btBroadphaseProxy* proxy) {
    Side s;
    const auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    if (!o) return s;
    if (o->getUserIndex() == kColliderObject) {
        const auto* c = static_cast<const ColliderEntry*>(o->getUserPointer());
        s.known = true;
        s.body = c->body;
        s.trigger = c->trigger;
    } else if (o->getUserIndex() == kBodyObject) {
        const auto* b = static_cast<const BodyEntry*>(o->getUserPointer());
        s.known = true;
        s.body = b;
        s.emptyBody = b->empty();
    }
    return s;
}

}  // namespace

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const Side a = sideOf(proxy0);
    const Side b = sideOf(proxy1);
    if (!a.known || !b.known || a.emptyBody || b.emptyBody) return false;
    if (!a.body && !b.body) return false;
    // Two null bodies were refused above, so equality here means one real body, such as a body and
    // its own trigger.
    if (a.body == b.body) return false;
    if (a.trigger || b.trigger) return true;
    return (a.body && a.body->dynamic()) || (b.body && b.body->dynamic());
}

}  // namespace engine::bullet
