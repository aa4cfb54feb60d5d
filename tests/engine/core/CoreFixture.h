/*
 * Gives the core tests a common base: CoreTest resets the engine around each case, builds fixture
 * scenes and steps frames, while Probe turns the hooks it gets into text entries. Scenes go
 * through loadFixture, frames through tick or frames, and what the components did is then read
 * back from the one journal that the tests share. That journal and the engine are process-wide, so
 * a case must start from SetUp's clean state. Expected entry lists hold only if the journal is
 * cleared at the right moment, since loading a scene already writes Awake and OnEnable.
 */
#pragma once
// Shared fixture of the core tests: a fresh engine per case and a Probe component that writes
// every hook it receives, as "label.Hook", into one journal.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneSystem.h"
#include "engine/core/Time.h"

namespace coretest {

// The function-local static is built on first use and returned by reference, so note() and the
// tests change the same vector.
inline std::vector<std::string>& journal() {
    static std::vector<std::string> j;
    return j;
}
inline void note(std::string entry) { journal().push_back(std::move(entry)); }

class Probe : public engine::Component {
    TT_COMPONENT(Probe)
public:
    std::string label = "P";
    int count = 0;
    bool flag = false;
    // Each callback runs after its hook has been journalled, so whatever it triggers appears later
    // in the journal.
    std::function<void(Probe&)> onAwake, onStart, onUpdate, onLateUpdate;

    void Awake() override {
        note(label + ".Awake");
        if (onAwake) onAwake(*this);
    }
    void OnEnable() override { note(label + ".OnEnable"); }
    void Start() override {
        note(label + ".Start");
        if (onStart) onStart(*this);
    }
    void Update() override {
        note(label + ".Update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override {
        note(label + ".LateUpdate");
        if (onLateUpdate) onLateUpdate(*this);
    }
    void OnDisable() override { note(label + ".OnDisable"); }
    void OnDestroy() override { note(label + ".OnDestroy"); }

    void reflect(engine::Reflector& r) override {
        r.field("count", count);
        r.field("flag", flag);
        r.field("label", label);
        r.operation("Ping", [this] { note(label + ".Ping"); });
        r.operation("Add", [this](int n) { count += n; });
    }
};

// Only the hooks of one kind, in order ("A.Update", "B.Update", ...).
inline std::vector<std::string> entriesEndingWith(const std::string& suffix) {
    std::vector<std::string> out;
    for (const auto& e : journal())
        if (e.size() >= suffix.size() && e.compare(e.size() - suffix.size(), suffix.size(), suffix) == 0)
            out.push_back(e);
    return out;
}

class CoreTest : public ::testing::Test {
protected:
    // The journal is cleared last, so entries written while the engine resets don't leak into the
    // case.
    void SetUp() override {
        engine::Engine::reset();
        engine::Time::useSystemWallClock();
        engine::Log::clear();
        journal().clear();
    }
    void TearDown() override {
        engine::Engine::reset();
        journal().clear();
    }
    engine::Engine& eng() { return engine::Engine::get(); }
    engine::Scene& fixture(const std::function<void(engine::Scene&)>& build) { return eng().loadFixture(build); }
    // A fixture scene with one active object carrying a Probe labelled `label`.
    Probe& oneProbe(const std::string& label = "P") {
        // The label is set inside the builder because Awake waits until the builder returns.
        // Clearing the journal then drops Awake and OnEnable, so a case starts with Start as its
        // first entry.
        Probe* p = nullptr;
        fixture([&](engine::Scene& s) {
            p = &s.createObject(label).addComponent<Probe>();
            p->label = label;
        });
        journal().clear();
        return *p;
    }
    void tick(float step = 1.0f / 60.0f) { eng().tick(step); }
    void frames(int n, float step = 1.0f / 60.0f) { eng().runFrames(n, step); }
};

}  // namespace coretest
