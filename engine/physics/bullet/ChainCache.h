#pragma once
// The parents of static colliders, shared (private to the physics module). Static colliders must
// follow their transforms, but most never move: rather than recomputing hundreds of world poses
// every frame, each collider keeps the local values of its own object, and each ancestor object
// (a room, a storey) is checked once per phase for every collider below it.
#include <cstdint>
#include <unordered_map>

#include "engine/core/GameObject.h"

namespace engine::bullet {

enum class ChainState { Same, Moved, Reparented };  // ordered: the worst of two wins

// An object's own place: its parent and local values when last seen.
struct ChainLink {
    const GameObject* object = nullptr;
    const GameObject* parent = nullptr;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
};

struct ChainNode {
    const GameObject* object = nullptr;  // compared only; the live pointer is walked instead
    const GameObject* parent = nullptr;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    Vec3 scale{1};
    ChainNode* up = nullptr;  // the parent's node; null at the root
    int refs = 0;
    bool listed = true;  // findable by object (false once the object is gone)
    std::uint64_t checked = 0;
    ChainState state = ChainState::Same;
};

class ChainCache {
public:
    ChainCache() = default;
    ~ChainCache();
    ChainCache(const ChainCache&) = delete;
    ChainCache& operator=(const ChainCache&) = delete;

    // The node of `object` (null for null), counted once more.
    ChainNode* acquire(const GameObject* object);
    void release(ChainNode* node);
    // Whether the chain from `live` (the object `node` stands for) up to the root changed since
    // it was last seen; the nodes take the new values.
    ChainState state(ChainNode* node, const GameObject* live);
    void beginPhase() { ++phase_; }
    std::uint64_t phase() const { return phase_; }
    // The same for an object that keeps its own link and its parent's node (a static collider's
    // object, a body's object).
    ChainState linkState(const GameObject& g, const ChainLink& own, ChainNode* up);
    void recordLink(const GameObject& g, ChainLink& own, ChainNode*& up);
    void objectRemoved(const GameObject& object);
    std::size_t size() const { return nodes_.size(); }

    static bool sameLocal(const Transform& t, const Vec3& p, const Quat& q, const Vec3& s) {
        return t.localPosition() == p && t.localRotation() == q && t.localScale() == s;
    }

private:
    std::unordered_map<const GameObject*, ChainNode*> nodes_;
    std::uint64_t phase_ = 1;
    std::size_t orphans_ = 0;
};

}  // namespace engine::bullet
