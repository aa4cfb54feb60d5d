/*
 * Changes two stages of Bullet's collision handling. The near callback, installed by the
 * constructor, drops pairs with a trigger before a contact algorithm runs, while needsResponse
 * leaves contacts in place and only stops bodies related in the hierarchy from pushing each other.
 * Both read the user index first, because it tells which entry type the user pointer holds.
 */
#include "engine/physics/bullet/Dispatcher.h"

#include "engine/physics/bullet/BodyEntry.h"
#include "engine/physics/bullet/ColliderEntry.h"

namespace engine::bullet {

namespace {

const GameObject* bodyObject(const btCollisionObject* o) {
    if (o->getUserIndex() == kBodyObject) return &static_cast<const BodyEntry*>(o->getUserPointer())->rb->gameObject();
    if (o->getUserIndex() == kColliderObject) {
        const auto* c = static_cast<const ColliderEntry*>(o->getUserPointer());
        // A collider without a body falls through to null, which carried() treats as unrelated.
        if (c->body) return &c->body->rb->gameObject();
    }
    return nullptr;
}

}  // namespace

Dispatcher::Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&Dispatcher::nearCallback);
}

bool Dispatcher::isTrigger(const btCollisionObject* o) {
    return o->getUserIndex() == kColliderObject && static_cast<const ColliderEntry*>(o->getUserPointer())->trigger;
}

void Dispatcher::nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info) {
    const auto* a = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (isTrigger(a) || isTrigger(b)) return;
    btCollisionDispatcher::defaultNearCallback(pair, dispatcher, info);
}

bool Dispatcher::carried(const btCollisionObject* a, const btCollisionObject* b) {
    const GameObject* ga = bodyObject(a);
    const GameObject* gb = bodyObject(b);
    // Either object may be the carrier, so the ancestry is tested both ways.
    return ga && gb && ga != gb && (ga->isDescendantOf(*gb) || gb->isDescendantOf(*ga));
}

bool Dispatcher::needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) {
    return btCollisionDispatcher::needsResponse(body0, body1) && !carried(body0, body1);
}

}  // namespace engine::bullet
