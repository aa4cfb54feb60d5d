/*
 * Declares the node of the scene tree and the typed component lookups on it. addComponent builds a
 * component and hands it to attach, which takes ownership and may run its hooks before the
 * reference is returned. The lookup templates skip components that are being destroyed and match
 * by dynamic_cast, so T may be a base class. Component::getComponent is defined at the end because
 * it needs the complete GameObject.
 */
#pragma once
// A scene object: name, tag, layer, activation, a place in the hierarchy, a transform and its
// components. Objects are created and owned by their Scene.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

class Scene;

class GameObject : public Object {
public:
    GameObject(Scene& scene, std::string name);
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string t) { tag_ = std::move(t); }
    bool compareTag(std::string_view t) const { return tag_ == t; }
    int layer() const { return layer_; }
    void setLayer(int layer);

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    void setActive(bool on);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }
    Scene& scene() const { return *scene_; }

    GameObject* parent() const { return parent_; }
    // This is the live list, which setParent edits. Copy it before reparenting children in a loop.
    const std::vector<GameObject*>& children() const { return children_; }
    void setParent(GameObject* parent, bool worldPositionStays = true);
    // The walk starts at the parent, so an object is not a descendant of itself.
    bool isDescendantOf(const GameObject& other) const;
    // A child by name (inactive ones too); "a/b" walks a path.
    GameObject* findChild(std::string_view path) const;

    template <class T, class... Args>
    T& addComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        // On an active object outside a build, Awake and, if enabled, OnEnable run inside this
        // call. Values set through the returned reference therefore come after those hooks; pass
        // what Awake needs as constructor arguments.
        attach(std::move(c));
        return ref;
    }
    template <class T>
    T* getComponent() const {
        // With several matches, the first in list order wins.
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroying_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // This object or a child, depth first; inactive children are skipped unless asked for.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        // activeInHierarchy looks at the ancestors too, so a search from an active child of an
        // inactive parent finds nothing.
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (GameObject* c : children_)
            if (T* t = c->getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* getComponentInParent() const {
        // Starts with this object itself, and looks at inactive objects as well.
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->getComponent<T>()) return t;
        return nullptr;
    }
    Component* componentByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Increases each time the object leaves the active hierarchy; routines compare it.
    std::uint64_t deactivations() const { return deactivations_; }
    bool destroyed() const { return pendingDestroy_; }

private:
    friend class Scene;
    friend class Engine;
    friend class Component;
    void attach(std::unique_ptr<Component> c);
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        // Checked again at each level, so an inactive child leaves out its whole subtree.
        if (!includeInactive && !activeInHierarchy()) return;
        for (auto* t : getComponents<T>()) out.push_back(t);
        for (GameObject* c : children_) c->collectInChildren<T>(out, includeInactive);
    }
    void propagateActivation(bool wasActive);
    void collectSubtree(std::vector<GameObject*>& out);

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    // The object's own switch. The effective state also needs every ancestor's switch to be on.
    bool activeSelf_ = true;
    // While this is set, attach and propagateActivation run no hooks on the object.
    bool pendingDestroy_ = false;
    // Created during a scene build that has not ended yet: its hooks wait for the end.
    bool awaitingBuild_ = false;
    std::uint64_t deactivations_ = 0;
    // A plain link without ownership. It must match the parent's children_, so setParent changes
    // both sides together.
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    Transform transform_;
    // Held by unique_ptr, so references to components stay valid when a hook adds another one and
    // the vector grows.
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::getComponent() const {
    return owner_->getComponent<T>();
}

}  // namespace engine
