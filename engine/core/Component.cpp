/*
 * Ties a component to its owner object and to the engine's shared scheduler. Switching it on or
 * off runs the matching hook only when the effective state changes, while routines and delayed
 * calls go to the scheduler. Fields and operations are reached by name through lists that
 * reflect() fills afresh on each request.
 */
#include "engine/core/Component.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void Component::Update() { noUpdate_ = true; }
void Component::LateUpdate() { noLateUpdate_ = true; }

Transform& Component::transform() const { return owner_->transform(); }
const std::string& Component::name() const { return owner_->name(); }

void Component::setEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // While the object awaits its build or the component is being destroyed, only the flag is
    // recorded and no hook runs.
    if (owner_->awaitingBuild_ || destroying_) return;
    if (on && owner_->activeInHierarchy() && !enabledState_) {
        // Set before the hook, so a setEnabled(false) made inside OnEnable still finds the state
        // on and runs OnDisable.
        enabledState_ = true;
        OnEnable();
    } else if (!on && enabledState_) {
        enabledState_ = false;
        OnDisable();
    }
}

RoutineId Component::startRoutine(Routine routine) {
    // The test is on the object, not on enabled_, so a disabled component of an active object can
    // still start routines. An id of 0 means none was started.
    if (!owner_->activeInHierarchy() || destroying_) {
        Log::warn(std::string("routine not started: ") + owner_->name() + " is inactive");
        return 0;
    }
    return Engine::get().scheduler().start(*this, std::move(routine));
}

void Component::stopRoutine(RoutineId id) { Engine::get().scheduler().stop(id); }
void Component::stopAllRoutines() { Engine::get().scheduler().stopAll(*this); }

void Component::invoke(std::string_view operation, double gameSeconds) {
    Engine::get().scheduler().invoke(*this, std::string(operation), gameSeconds);
}
void Component::cancelInvoke(std::string_view operation) { Engine::get().scheduler().cancelInvoke(*this, operation); }
bool Component::isInvoking(std::string_view operation) const {
    return Engine::get().scheduler().isInvoking(*this, operation);
}

Reflection Component::reflection() {
    Reflection r;
    Reflector reflector(&r.fields, &r.operations);
    reflect(reflector);
    // Every component can be read and switched on and off by name.
    if (!r.findField("enabled")) {
        FieldAccess f;
        f.name = "enabled";
        f.kind = "bool";
        // Both accessors capture this, so the Reflection must not be used after the component is
        // gone.
        f.get = [this] { return reflect_detail::toText(enabled()); };
        f.set = [this](std::string_view v) {
            auto b = reflect_detail::parseBool(v);
            if (b) setEnabled(*b);
            return b.has_value();
        };
        r.fields.push_back(std::move(f));
    }
    return r;
}

bool Component::callOperation(std::string_view operation, std::span<const std::string> args) {
    std::vector<OperationAccess> ops;
    Reflector reflector(nullptr, &ops);
    reflect(reflector);
    // The first operation of that name is called and its own result returned, so false can also
    // come from the call itself.
    for (auto& op : ops)
        if (op.name == operation) return op.call(args);
    return false;
}

}  // namespace engine
