/*
 * Owns game objects, keeps flat lists of their components and runs the component hooks in phases.
 * New components join the start and update lists at once, but the update phases pass over them
 * until they are started and enabled. Destruction is deferred: destroy marks or queues, and
 * removeDestroyed later runs OnDisable and OnDestroy before memory is freed. Because hooks can
 * change the lists while they are being walked by index, removal writes null into them and
 * compactLists closes the gaps afterwards.
 */
#include "engine/core/Scene.h"

#include <algorithm>
#include <unordered_set>

#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

Scene::Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}

// Goes through the normal removal, so OnDisable and OnDestroy still run while the scene's lists
// and systems exist.
Scene::~Scene() { unloadAll(); }

GameObject& Scene::createObject(std::string name, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(name)));
    GameObject& g = *objects_.back();
    if (parent) g.setParent(parent, false);
    // Inside a build the object is only queued; its hooks wait until endBuild, when the whole
    // build is assembled.
    if (building_ > 0) {
        g.awaitingBuild_ = true;
        pendingAwake_.push_back(&g);
    }
    return g;
}

void Scene::beginBuild() { ++building_; }

// Builds nest, and only the outermost end runs the hooks. A prefab that instantiates another takes
// building_ from 1 to 2 and back to 1, which returns early; the step to 0 wakes both together.
void Scene::endBuild() {
    if (building_ == 0) return;
    if (--building_ > 0) return;
    // Taken out first, so an Awake that opens a build of its own fills and flushes a fresh list
    // instead of changing the one walked here.
    auto pending = std::move(pendingAwake_);
    pendingAwake_.clear();
    // Cleared for the entire batch before the first hook, so no Awake meets a sibling still
    // flagged as waiting.
    for (GameObject* g : pending) g->awaitingBuild_ = false;
    // Awake and OnEnable for the whole build before anything else runs.
    for (GameObject* g : pending) {
        if (!g->alive() || g->pendingDestroy_ || !g->activeInHierarchy()) continue;
        awake(*g);
    }
}

// Runs Awake at most once per component, then OnEnable if it is due. The size is read again each
// round, so components added by a hook are reached too.
void Scene::awake(GameObject& g) {
    for (std::size_t i = 0; i < g.components_.size(); ++i) {
        Component* c = g.components_[i].get();
        if (c->destroying_) continue;
        if (!c->awoken_) {
            // Set before the call, so re-entering for the same component can't run Awake twice.
            c->awoken_ = true;
            c->Awake();
        }
        // Activity is checked after Awake, which may have switched the object off. enabledState_
        // records that OnEnable was delivered, and removal uses it to decide whether OnDisable is
        // owed.
        if (c->enabled_ && !c->enabledState_ && g.activeInHierarchy()) {
            c->enabledState_ = true;
            c->OnEnable();
        }
    }
}

GameObject& Scene::instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation, GameObject* parent) {
    beginBuild();
    GameObject& g = prefab(*this);
    // Parent, position and rotation are set before endBuild, so Awake already sees the object in
    // its final place.
    if (parent) g.setParent(parent, false);
    g.transform().setPosition(position);
    g.transform().setRotation(rotation);
    endBuild();
    return g;
}

GameObject& Scene::instantiate(const Prefab& prefab) {
    beginBuild();
    GameObject& g = prefab(*this);
    endBuild();
    return g;
}

// Marks the whole subtree at once, which hides it from the find methods, but queues just its root.
// If a child was destroyed earlier, child and parent are both queued and removeNow drops the
// overlap.
void Scene::destroy(GameObject& object) {
    if (object.pendingDestroy_) return;
    std::vector<GameObject*> sub;
    object.collectSubtree(sub);
    for (GameObject* g : sub) g->pendingDestroy_ = true;
    pendingDestroy_.push_back(&object);
}

void Scene::destroy(GameObject& object, double gameSeconds) {
    // For example, a delay of 2.5 asked for at game time 10 falls due at 12.5; zero or less marks
    // the object right away.
    if (gameSeconds <= 0) return destroy(object);
    timedDestroy_.push_back({Ref<GameObject>(object), Time::time() + gameSeconds});
}

void Scene::destroy(Component& component) {
    if (component.destroying_) return;
    // destroying_ is set only during removal, so a second request before that has to be caught by
    // searching the queue.
    if (std::find(pendingComponentDestroy_.begin(), pendingComponentDestroy_.end(), &component) !=
        pendingComponentDestroy_.end())
        return;
    pendingComponentDestroy_.push_back(&component);
}

GameObject* Scene::find(std::string_view name) const {
    for (const auto& g : objects_)
        if (!g->pendingDestroy_ && g->name_ == name && g->activeInHierarchy()) return g.get();
    return nullptr;
}

GameObject* Scene::findAny(std::string_view name) const {
    for (const auto& g : objects_)
        if (!g->pendingDestroy_ && g->name_ == name) return g.get();
    return nullptr;
}

// For "A/B/C" this looks up "A" and hands "B/C" to its findChild. The first part may match an
// inactive object or one that isn't a root.
GameObject* Scene::findPath(std::string_view path) const {
    const auto slash = path.find('/');
    GameObject* top = findAny(path.substr(0, slash));
    if (!top || slash == std::string_view::npos) return top;
    return top->findChild(path.substr(slash + 1));
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& g : objects_)
        if (!g->pendingDestroy_ && g->tag_ == tag && g->activeInHierarchy()) return g.get();
    return nullptr;
}

std::vector<GameObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (const auto& g : objects_)
        if (!g->pendingDestroy_ && g->tag_ == tag && g->activeInHierarchy()) out.push_back(g.get());
    return out;
}

Component* Scene::findComponentByTypeName(std::string_view typeName, bool includeInactive) const {
    // Entries can be null between forget and compactLists. includeInactive concerns the object's
    // activity only; a disabled component on an active object is found either way.
    for (Component* c : components_)
        if (c && !c->destroying_ && !c->gameObject().destroyed() && typeName == c->typeName() &&
            (includeInactive || c->gameObject().activeInHierarchy()))
            return c;
    return nullptr;
}

std::vector<Component*> Scene::findComponentsByTypeName(std::string_view typeName, bool includeInactive) const {
    std::vector<Component*> out;
    for (Component* c : components_)
        if (c && !c->destroying_ && !c->gameObject().destroyed() && typeName == c->typeName() &&
            (includeInactive || c->gameObject().activeInHierarchy()))
            out.push_back(c);
    return out;
}

std::vector<GameObject*> Scene::roots() const {
    std::vector<GameObject*> out;
    for (const auto& g : objects_)
        if (!g->parent_) out.push_back(g.get());
    return out;
}

// Joins both update lists without knowing whether it needs them; the update phases drop it once
// its noUpdate_ or noLateUpdate_ flag is set.
void Scene::registerComponent(Component& c) {
    components_.push_back(&c);
    pendingStart_.push_back(&c);
    updaters_.push_back(&c);
    lateUpdaters_.push_back(&c);
}

// Nulls the slots rather than erasing them, so a phase walking a list by index neither skips nor
// repeats a neighbour.
void Scene::forget(Component* c) {
    for (auto* list : {&components_, &pendingStart_, &updaters_, &lateUpdaters_})
        std::replace(list->begin(), list->end(), c, static_cast<Component*>(nullptr));
    componentsDirty_ = true;
}

// Shifts elements, so it must not run while one of these lists is being walked.
void Scene::compactLists() {
    std::erase(components_, nullptr);
    std::erase_if(pendingStart_, [](Component* c) { return !c || c->started_; });
    std::erase_if(updaters_, [](Component* c) { return !c || c->noUpdate_; });
    std::erase_if(lateUpdaters_, [](Component* c) { return !c || c->noLateUpdate_; });
    componentsDirty_ = false;
}

void Scene::deferAwake(GameObject& g) {
    if (std::find(pendingAwake_.begin(), pendingAwake_.end(), &g) == pendingAwake_.end()) pendingAwake_.push_back(&g);
}

void Scene::runStarts() {
    // Index loop: a Start may add components, which start in this same pass.
    bool any = false;
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i];
        // A component that isn't enabled yet stays in the list and gets its Start in a later pass.
        if (!c || c->started_ || !c->enabledState_ || c->destroying_) continue;
        c->started_ = true;
        any = true;
        c->Start();
    }
    if (any) std::erase_if(pendingStart_, [](Component* c) { return c && c->started_; });
}

void Scene::runUpdates() {
    // The count is fixed up front: components added by an Update wait for the next pass. Indexing,
    // unlike iterators, survives the list's growth.
    const std::size_t n = updaters_.size();
    bool dropped = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = updaters_[i];
        if (c && c->started_ && c->enabledState_ && !c->destroying_) {
            c->Update();
            dropped |= c->noUpdate_;
        }
    }
    if (dropped) std::erase_if(updaters_, [](Component* c) { return c && c->noUpdate_; });
}

void Scene::runLateUpdates() {
    const std::size_t n = lateUpdaters_.size();
    bool dropped = false;
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = lateUpdaters_[i];
        if (c && c->started_ && c->enabledState_ && !c->destroying_) {
            c->LateUpdate();
            dropped |= c->noLateUpdate_;
        }
    }
    if (dropped) std::erase_if(lateUpdaters_, [](Component* c) { return c && c->noLateUpdate_; });
    // Systems come last, after the late updates have made their changes.
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->afterLateUpdate();
}

void Scene::runPhysics(float gameStep) {
    for (std::size_t i = 0; i < systems_.size(); ++i) systems_[i]->physicsPhase(gameStep);
}

void Scene::removeDestroyed() {
    const double now = Time::time();
    // Only queues the object, which the loop further down then removes in this same call.
    for (auto& t : timedDestroy_)
        if (t.object && now >= t.due) destroy(*t.object);
    // The Ref tells when the object is already gone by other means, so its timer is dropped
    // instead of firing on freed memory.
    std::erase_if(timedDestroy_, [&](const TimedDestroy& t) { return !t.object || t.object->pendingDestroy_; });

    // Components destroyed alone. They are freed only once every hook has run, so a hook that
    // destroys one of them again (or itself) never touches freed memory.
    std::vector<std::unique_ptr<Component>> freed;
    // Repeats because a hook may queue further components.
    while (!pendingComponentDestroy_.empty()) {
        auto doomed = std::move(pendingComponentDestroy_);
        pendingComponentDestroy_.clear();
        for (Component* c : doomed) {
            // A hook that destroys its own component queues it again, since destroying_ is still
            // false at that point; the next round drops it here.
            if (c->destroying_) continue;
            GameObject& g = c->gameObject();
            if (c->enabledState_) {
                c->enabledState_ = false;
                c->OnDisable();
            }
            if (c->awoken_) c->OnDestroy();
            c->destroying_ = true;
            c->markDead();
            forget(c);
            auto it = std::find_if(g.components_.begin(), g.components_.end(),
                                   [c](const std::unique_ptr<Component>& p) { return p.get() == c; });
            if (it != g.components_.end()) {
                freed.push_back(std::move(*it));
                g.components_.erase(it);
            }
            componentsDirty_ = true;
        }
    }

    // Comes after the component pass, so objects destroyed by those hooks are removed in this call
    // as well.
    while (!pendingDestroy_.empty()) {
        auto roots = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        std::vector<GameObject*> doomed;
        for (GameObject* r : roots) r->collectSubtree(doomed);
        removeNow(doomed);
    }
    if (componentsDirty_) compactLists();
}

// Works in passes over the whole group: each OnDisable, then each OnDestroy, then systems are told
// and references die, and only then is memory freed. A hook can therefore still reach the other
// doomed objects.
void Scene::removeNow(std::vector<GameObject*>& doomed) {
    {
        std::unordered_set<GameObject*> seen;
        // Overlapping roots list the same object twice; the first mention is kept, so the order
        // holds.
        std::erase_if(doomed, [&](GameObject* g) { return !seen.insert(g).second; });
    }
    // Needed for unloadAll, whose objects arrive unmarked; the final erase goes by this flag.
    for (GameObject* g : doomed) g->pendingDestroy_ = true;
    // Index loops: a hook may add components to its own object.
    for (GameObject* g : doomed) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroying_) continue;
            if (c->enabledState_) {
                c->enabledState_ = false;
                c->OnDisable();
            }
        }
    }
    for (GameObject* g : doomed) {
        for (std::size_t i = 0; i < g->components_.size(); ++i) {
            Component* c = g->components_[i].get();
            if (c->destroying_) continue;
            // OnDestroy is owed only to components that had their Awake.
            if (c->awoken_) c->OnDestroy();
            c->destroying_ = true;
        }
    }
    for (GameObject* g : doomed) {
        for (auto& s : systems_) s->objectRemoved(*g);
        g->markDead();
        // Changes the count that the routine scheduler compares, so routines hosted here end.
        ++g->deactivations_;
        for (auto& c : g->components_) c->markDead();
    }
    for (auto* list : {&components_, &pendingStart_, &updaters_, &lateUpdaters_})
        for (Component*& c : *list)
            if (c && c->destroying_) c = nullptr;
    componentsDirty_ = true;
    // Detach from surviving parents, then free.
    for (GameObject* g : doomed)
        if (g->parent_ && !g->parent_->pendingDestroy_) std::erase(g->parent_->children_, g);
    // These queues hold raw pointers and read flags through them, so they must be cleaned before
    // the objects are freed.
    std::erase_if(pendingAwake_, [](GameObject* g) { return g->pendingDestroy_; });
    std::erase_if(pendingComponentDestroy_, [](Component* c) { return c->destroying_; });
    std::erase_if(objects_, [](const std::unique_ptr<GameObject>& g) { return g->pendingDestroy_; });
}

void Scene::unloadAll() {
    std::vector<GameObject*> all;
    for (auto& g : objects_) all.push_back(g.get());
    // Must precede clearing systems_, because removal still reports each object to them.
    if (!all.empty()) removeNow(all);
    components_.clear();
    pendingStart_.clear();
    updaters_.clear();
    lateUpdaters_.clear();
    pendingDestroy_.clear();
    pendingComponentDestroy_.clear();
    timedDestroy_.clear();
    systems_.clear();
}

void Scene::moveTo(GameObject& root, Scene& target) {
    // Only a root can move; a child would leave its parent behind in the other scene.
    if (&target == this || root.parent_) return;
    std::vector<GameObject*> sub;
    root.collectSubtree(sub);
    for (GameObject* g : sub) {
        auto it = std::find_if(objects_.begin(), objects_.end(), [g](auto& p) { return p.get() == g; });
        if (it == objects_.end()) continue;
        // Moving the owning pointer leaves the object's address unchanged, so the pointers in sub
        // and the links between parents and children stay valid.
        target.objects_.push_back(std::move(*it));
        objects_.erase(it);
        g->scene_ = &target;
        for (auto& c : g->components_) {
            Component* k = c.get();
            forget(k);
            target.components_.push_back(k);
            // A started component isn't queued again, so Start doesn't run a second time in the
            // target scene.
            if (!k->started_) target.pendingStart_.push_back(k);
            if (!k->noUpdate_) target.updaters_.push_back(k);
            if (!k->noLateUpdate_) target.lateUpdaters_.push_back(k);
        }
    }
    componentsDirty_ = true;
}

}  // namespace engine
