/*
 * Keeps one reference-counted node for each ancestor object in use, so colliders with a common
 * parent share its stored values. acquire adds the missing nodes up to the root, and release frees
 * them upward as counts reach zero. state stores its answer under the phase number, so beginPhase
 * must advance that number before later changes are noticed. linkState leaves the caller's own
 * link untouched; recordLink stores the new values.
 */
#include "engine/physics/bullet/ChainCache.h"

#include <algorithm>
#include <vector>

namespace engine::bullet {

namespace {

void record(ChainNode& n, const GameObject& g) {
    const Transform& t = g.transform();
    n.position = t.localPosition();
    n.rotation = t.localRotation();
    n.scale = t.localScale();
}

}  // namespace

ChainCache::~ChainCache() {
    // Entries release their nodes before the cache goes; whatever is left is freed here.
    for (auto& [object, node] : nodes_) delete node;
}

ChainNode* ChainCache::acquire(const GameObject* object) {
    if (!object) return nullptr;
    auto it = nodes_.find(object);
    if (it != nodes_.end()) {
        ++it->second->refs;
        return it->second;
    }
    auto* n = new ChainNode;
    n->object = object;
    n->parent = object->parent();
    record(*n, *object);
    n->refs = 1;
    // This reference belongs to the new node, not the caller, so acquiring the same object again
    // raises only its own count.
    n->up = acquire(n->parent);
    nodes_.emplace(object, n);
    return n;
}

void ChainCache::release(ChainNode* node) {
    while (node && --node->refs == 0) {
        ChainNode* up = node->up;
        // An unlisted node has already left the map, where a new object at the same address may
        // have its own entry, so erasing by key could drop the wrong node.
        if (node->listed) nodes_.erase(node->object);
        else --orphans_;
        delete node;
        node = up;
    }
}

ChainState ChainCache::state(ChainNode* n, const GameObject* live) {
    if (n->checked == phase_) return n->state;
    ChainState s = ChainState::Same;
    const GameObject* p = live->parent();
    if (p != n->parent) {
        ChainNode* old = n->up;
        n->parent = p;
        // Acquired before the old parent is released, so ancestors common to both keep their
        // nodes.
        n->up = acquire(p);
        release(old);
        record(*n, *live);
        s = ChainState::Reparented;
    } else {
        if (!sameLocal(live->transform(), n->position, n->rotation, n->scale)) {
            record(*n, *live);
            s = ChainState::Moved;
        }
        if (n->up) s = std::max(s, state(n->up, p));
    }
    n->checked = phase_;
    n->state = s;
    return s;
}

ChainState ChainCache::linkState(const GameObject& g, const ChainLink& own, ChainNode* up) {
    const GameObject* p = g.parent();
    if (own.object != &g || p != own.parent || (up ? up->object : nullptr) != p || (up && !up->listed))
        return ChainState::Reparented;
    ChainState s = sameLocal(g.transform(), own.position, own.rotation, own.scale) ? ChainState::Same : ChainState::Moved;
    if (up) s = std::max(s, state(up, p));
    return s;
}

void ChainCache::recordLink(const GameObject& g, ChainLink& own, ChainNode*& up) {
    const Transform& t = g.transform();
    own = {&g, g.parent(), t.localPosition(), t.localRotation(), t.localScale()};
    if ((up ? up->object : nullptr) != g.parent() || (up && !up->listed)) {
        ChainNode* old = up;
        up = acquire(g.parent());
        release(old);
    }
}

void ChainCache::objectRemoved(const GameObject& object) {
    auto it = nodes_.find(&object);
    if (it == nodes_.end()) return;
    // Still held by colliders that have moved away from it; they let go when they notice.
    it->second->listed = false;
    ++orphans_;
    nodes_.erase(it);
}

}  // namespace engine::bullet
