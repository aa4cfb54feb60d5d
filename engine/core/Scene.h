#pragma once
// One loaded scene: its objects in creation order, its build index and name, look-ups (active
// objects only), templates, deferred destroy, render settings and its per-scene systems.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/SceneSystem.h"

namespace engine {

// A template: a function that builds an object (and its children) into a scene.
using Prefab = std::function<GameObject&(Scene&)>;

struct RenderSettings {
    Color ambient = Color::rgb(0x9aa4b8);
    Color sky = Color::rgb(0x8fc6ef);
    Color fog = Color::rgb(0xb9d4e6);
    float fogDensity = 0.012f;
    Vec3 sunDirection{-0.4f, -1.0f, 0.35f};
    Color sun = Color::rgb(0xfff1d6);
    float sunIntensity = 0.9f;
};

class Scene {
public:
    Scene(int buildIndex, std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    int buildIndex() const { return buildIndex_; }
    const std::string& name() const { return name_; }

    // Creates an object. While the scene is being built (or a template instantiated), Awake and
    // OnEnable wait until the build is over, so the builder can set every value first.
    GameObject& createObject(std::string name, GameObject* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab, const Vec3& position, const Quat& rotation,
                            GameObject* parent = nullptr);
    GameObject& instantiate(const Prefab& prefab);
    // Deferred to the end of the frame; takes the children with it.
    void destroy(GameObject& object);
    void destroy(GameObject& object, double gameSeconds);
    void destroy(Component& component);

    // Look-ups see active objects only.
    GameObject* find(std::string_view name) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;
    template <class T>
    T* findObjectOfType() const {
        for (Component* c : components_)
            if (c && !c->destroying_ && !c->gameObject().destroyed() && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> findObjectsOfType() const {
        std::vector<T*> out;
        for (Component* c : components_)
            if (c && !c->destroying_ && !c->gameObject().destroyed() && c->gameObject().activeInHierarchy())
                if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
        return out;
    }
    // Any object by name, active or not (for tools: the scenario runner and the inspector).
    GameObject* findAny(std::string_view name) const;
    // An object by path, active or not: "Name" as findAny, "Name/Child/Grandchild" walks down
    // from the first object so named. Null when any step is missing.
    GameObject* findPath(std::string_view path) const;
    Component* findComponentByTypeName(std::string_view typeName, bool includeInactive = false) const;
    std::vector<Component*> findComponentsByTypeName(std::string_view typeName, bool includeInactive = false) const;

    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }
    std::vector<GameObject*> roots() const;
    const std::vector<Component*>& components() const { return components_; }

    template <class T>
    T& system() {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return *t;
        systems_.push_back(std::make_unique<T>(*this));
        return static_cast<T&>(*systems_.back());
    }
    template <class T>
    T* findSystem() const {
        for (auto& s : systems_)
            if (auto* t = dynamic_cast<T*>(s.get())) return t;
        return nullptr;
    }
    const std::vector<std::unique_ptr<SceneSystem>>& systems() const { return systems_; }

    RenderSettings& renderSettings() { return render_; }
    const RenderSettings& renderSettings() const { return render_; }

    // Building: while open, lifecycle calls of new objects wait. Nestable.
    void beginBuild();
    void endBuild();
    bool building() const { return building_ > 0; }

    // Frame phases, driven by the Engine.
    void runStarts();
    void runUpdates();
    void runLateUpdates();
    void runPhysics(float gameStep);
    void removeDestroyed();
    void unloadAll();

    // Moves a root object (and its subtree) into another scene (objects kept across loads).
    void moveTo(GameObject& root, Scene& target);

private:
    friend class GameObject;
    friend class Component;
    void registerComponent(Component& c);
    void forget(Component* c);
    void compactLists();
    void deferAwake(GameObject& g);
    void awake(GameObject& object);
    void removeNow(std::vector<GameObject*>& doomed);

    int buildIndex_;
    std::string name_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Component*> components_;
    // Subsets of components_, in the same order: not yet started, and still taking part in the
    // Update and LateUpdate phases.
    std::vector<Component*> pendingStart_;
    std::vector<Component*> updaters_;
    std::vector<Component*> lateUpdaters_;
    std::vector<GameObject*> pendingAwake_;
    std::vector<GameObject*> pendingDestroy_;
    std::vector<Component*> pendingComponentDestroy_;
    struct TimedDestroy {
        Ref<GameObject> object;
        double due;
    };
    std::vector<TimedDestroy> timedDestroy_;
    std::vector<std::unique_ptr<SceneSystem>> systems_;
    RenderSettings render_;
    int building_ = 0;
    bool componentsDirty_ = false;
};

}  // namespace engine
