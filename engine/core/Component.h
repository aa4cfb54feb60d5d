#pragma once
// A behaviour attached to a scene object. The engine calls the lifecycle hooks in the order of the
// frame: Awake (when the object is created active or first becomes active), OnEnable (each time it
// becomes active and enabled), Start (once, before its first Update), Update, LateUpdate,
// OnDisable, OnDestroy, and the trigger and collision hooks.
#include <string>
#include <string_view>

#include "engine/core/Object.h"
#include "engine/core/Reflection.h"
#include "engine/core/Routine.h"

namespace engine {

class GameObject;
class Transform;
class Collider;
struct Collision;

// Put TT_COMPONENT(ClassName) at the top of every component class.
#define TT_COMPONENT(Name)                                        \
public:                                                           \
    static constexpr const char* kTypeName = #Name;               \
    const char* typeName() const override { return kTypeName; }   \
                                                                  \
private:

class Component : public Object {
public:
    Component() = default;
    ~Component() override = default;

    virtual const char* typeName() const = 0;

    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool on);
    bool isActiveAndEnabled() const { return enabledState_; }

    // Routines hosted on this component end when its object is deactivated or destroyed.
    RoutineId startRoutine(Routine routine);
    void stopRoutine(RoutineId id);
    void stopAllRoutines();

    // Delayed calls of a reflected operation by name, after `gameSeconds` of game time.
    void invoke(std::string_view operation, double gameSeconds);
    void cancelInvoke(std::string_view operation = {});
    bool isInvoking(std::string_view operation = {}) const;

    // Calls a reflected operation of this component by name; false when there is none.
    bool callOperation(std::string_view operation, std::span<const std::string> args = {});
    Reflection reflection();

    template <class T>
    T* getComponent() const;

    virtual void reflect(Reflector&) {}

    // Lifecycle hooks.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A component that does not override Update or LateUpdate is dropped from that phase after the
    // first frame (the base versions mark it), so scenes full of meshes and colliders cost nothing
    // there. Overrides never call the base versions.
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider&) {}
    virtual void OnTriggerExit(Collider&) {}
    virtual void OnCollisionEnter(const Collision&) {}
    virtual void OnCollisionExit(const Collision&) {}

private:
    friend class GameObject;
    friend class Scene;
    friend class Engine;
    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledState_ = false;  // OnEnable called, OnDisable not yet
    bool destroying_ = false;
    bool noUpdate_ = false;      // the base Update ran: nothing to do each frame
    bool noLateUpdate_ = false;  // the same for LateUpdate
};

}  // namespace engine
