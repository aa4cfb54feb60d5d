/*
 * Runs the activation and parenting rules of scene objects and starts their components. setActive
 * and setParent both note whether the object was active in the hierarchy, make their change, and
 * call propagateActivation only when the answer differs. That walk runs Awake, OnEnable or
 * OnDisable down the subtree. attach brings a newly added component to the same state at once, or
 * leaves it to the scene while a build is open.
 */
#include "engine/core/GameObject.h"

#include <algorithm>

#include "engine/core/Scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)), transform_(*this) {}
GameObject::~GameObject() = default;

// Values outside 0..31 are clamped, so 40 is stored as 31.
void GameObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

bool GameObject::activeInHierarchy() const {
    for (const GameObject* g = this; g; g = g->parent_)
        if (!g->activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool on) {
    if (activeSelf_ == on) return;
    const bool was = activeInHierarchy();
    activeSelf_ = on;
    // Switching on an object under an inactive parent changes only its own flag: it was and stays
    // inactive in the hierarchy, so no hooks run.
    if (was != activeInHierarchy()) propagateActivation(was);
}

void GameObject::propagateActivation(bool wasActive) {
    // Only objects whose own flag is on change state along with the parent.
    if (!activeSelf_ && !wasActive) return;
    const bool now = activeInHierarchy();
    if (now == wasActive) return;
    if (!now) ++deactivations_;
    // Objects waiting for a build to end or for destruction run no hooks here, but the walk still
    // goes on to their children.
    if (!awaitingBuild_ && !pendingDestroy_) {
        // Index loop: hooks may add components.
        for (std::size_t i = 0; i < components_.size(); ++i) {
            Component* c = components_[i].get();
            if (c->destroying_) continue;
            if (now) {
                if (!c->awoken_) {
                    c->awoken_ = true;
                    c->Awake();
                }
                // Awake may have switched the object or the component off, so both are checked
                // again. The state flag is set before the hook so that a nested activation change
                // does not call OnEnable twice.
                if (c->enabled_ && !c->enabledState_ && activeInHierarchy()) {
                    c->enabledState_ = true;
                    c->OnEnable();
                }
            } else if (c->enabledState_) {
                c->enabledState_ = false;
                c->OnDisable();
            }
        }
    }
    // Walks a copy, because hooks further down may reparent objects and so change children_ during
    // the loop.
    auto kids = children_;
    for (GameObject* k : kids)
        if (k->activeSelf_) k->propagateActivation(wasActive);
}

void GameObject::setParent(GameObject* parent, bool worldPositionStays) {
    // A parent from this object's own subtree is refused: it would close a cycle that the loops
    // over parent_ never leave.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    // The world pose is read before the links change, as it depends on the old parent.
    const Vec3 wp = transform_.position();
    const Quat wr = transform_.rotation();
    const Vec3 ws = transform_.lossyScale();
    const bool was = activeInHierarchy();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    if (worldPositionStays) {
        transform_.setPosition(wp);
        transform_.setRotation(wr);
        // World scale 6 under a parent scale of 2 gives local scale 3. The lower bound of 1e-6
        // prevents division by zero.
        const Vec3 ps = parent_ ? parent_->transform_.lossyScale() : Vec3(1);
        transform_.setLocalScale(ws / glm::max(ps, Vec3(1e-6f)));
    }
    if (was != activeInHierarchy()) propagateActivation(was);
}

bool GameObject::isDescendantOf(const GameObject& other) const {
    for (const GameObject* g = parent_; g; g = g->parent_)
        if (g == &other) return true;
    return false;
}

GameObject* GameObject::findChild(std::string_view path) const {
    Transform* t = transform_.find(path);
    return t ? &t->gameObject() : nullptr;
}

Component* GameObject::componentByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (!c->destroying_ && typeName == c->typeName()) return c.get();
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> c) {
    Component& ref = *c;
    ref.owner_ = this;
    components_.push_back(std::move(c));
    scene_->registerComponent(ref);
    if (scene_->building()) {
        scene_->deferAwake(*this);
        return;
    }
    if (pendingDestroy_ || !activeInHierarchy()) return;
    ref.awoken_ = true;
    ref.Awake();
    if (ref.enabled_ && !ref.enabledState_ && activeInHierarchy() && !ref.destroying_) {
        ref.enabledState_ = true;
        ref.OnEnable();
    }
}

void GameObject::collectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (GameObject* c : children_) c->collectSubtree(out);
}

}  // namespace engine
