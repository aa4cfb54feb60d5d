// Awake, OnEnable, Start, OnDisable and OnDestroy: on creation, in a scene build, on late
// activation, and around destroy.
#include <algorithm>

#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

using Entries = std::vector<std::string>;

// Destroys itself again from its own hooks, and the object when it is switched off.
class Stubborn : public Component {
    TT_COMPONENT(Stubborn)
public:
    // Reached even when only the component is being destroyed, so the request grows to the whole
    // object while a teardown is already under way.
    void OnDisable() override { gameObject().scene().destroy(gameObject()); }
    void OnDestroy() override {
        // Asks again before writing the entry; if the request were taken up a second time, the
        // journal would show OnDestroy twice.
        gameObject().scene().destroy(*this);
        note("Stubborn.OnDestroy");
    }
};

class LifecycleTest : public CoreTest {};

TEST_F(LifecycleTest, SceneBuildDefersAwakeUntilTheBuilderReturns) {
    // -1 can't come from the probe here, so it would reveal that Awake never ran.
    int seenInAwake = -1;
    fixture([&](Scene& s) {
        Probe& a = s.createObject("A").addComponent<Probe>();
        a.label = "A";
        a.count = 7;  // set after addComponent: Awake must see it
        a.onAwake = [&](Probe& self) { seenInAwake = self.count; };
        Probe& b = s.createObject("B").addComponent<Probe>();
        b.label = "B";
        note("builder done");
    });
    // The builder's own entry comes first. Then each component gets Awake and OnEnable together,
    // before the next one is woken.
    EXPECT_EQ(journal(), (Entries{"builder done", "A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable"}));
    EXPECT_EQ(seenInAwake, 7);
    journal().clear();
    tick();
    EXPECT_EQ(journal(), (Entries{"A.Start", "B.Start", "A.Update", "B.Update", "A.LateUpdate", "B.LateUpdate"}));
}

TEST_F(LifecycleTest, ComponentAddedDuringABuildToAnOlderObjectIsAwoken) {
    GameObject* older = nullptr;
    fixture([&](Scene& s) { older = &s.createObject("Older"); });
    Scene& s = eng().activeScene();
    // The probe goes onto an object outside the one the builder returns, so waking only the new
    // object would miss it. The entries read "added" because Awake waited until the label was set.
    s.instantiate([&](Scene& sc) -> GameObject& {
        older->addComponent<Probe>().label = "added";
        return sc.createObject("New");
    });
    EXPECT_EQ(journal(), (Entries{"added.Awake", "added.OnEnable"}));
}

TEST_F(LifecycleTest, ATemplateSwitchingOlderObjectsRunsTheirHooksAtOnce) {
    Probe* shown = nullptr;
    Probe* hidden = nullptr;
    fixture([&](Scene& s) {
        shown = &s.createObject("Shown").addComponent<Probe>();
        shown->label = "shown";
        hidden = &s.createObject("Hidden").addComponent<Probe>();
        hidden->label = "hidden";
        // Switched off while the scene is still being built, so this probe has not been woken when
        // the template later turns it on.
        hidden->gameObject().setActive(false);
    });
    tick();
    journal().clear();
    eng().activeScene().instantiate([&](Scene& sc) -> GameObject& {
        shown->gameObject().setActive(false);
        hidden->gameObject().setActive(true);
        // The component is already enabled and its object is now inactive, so this call must write
        // nothing.
        shown->setEnabled(true);
        note("template built");
        return sc.createObject("New");
    });
    // The hooks stand before "template built": for objects that existed already, switching takes
    // effect inside the builder and isn't put off. The hidden probe gets its first Awake here.
    EXPECT_EQ(journal(), (Entries{"shown.OnDisable", "hidden.Awake", "hidden.OnEnable", "template built"}));
    journal().clear();
    tick();
    // Only the Start is left for the next frame, and the switched-off probe stays silent.
    EXPECT_EQ(journal(), (Entries{"hidden.Start", "hidden.Update", "hidden.LateUpdate"}));
}

TEST_F(LifecycleTest, CreatedAtRunTimeAwakesAtOnce) {
    // The empty fixture provides an active scene, so the object below is created outside any
    // build.
    fixture([](Scene&) {});
    Probe& p = eng().activeScene().createObject("Late").addComponent<Probe>();
    // Without a build to wait for, Awake and OnEnable run inside addComponent. The label is set
    // too late for them, and only Start shows it.
    EXPECT_EQ(journal(), (Entries{"P.Awake", "P.OnEnable"}));
    p.label = "Late";
    tick();
    EXPECT_EQ(journal()[2], "Late.Start");
}

TEST_F(LifecycleTest, LateActivationAwakesOnceAndEnablesEachTime) {
    Probe* p = nullptr;
    GameObject* panel = nullptr;
    fixture([&](Scene& s) {
        panel = &s.createObject("Panel");
        p = &s.createObject("Child", panel).addComponent<Probe>();
        // The child is inactive through its parent before the build ends, so even Awake is held
        // back and two frames write nothing.
        panel->setActive(false);
    });
    frames(2);
    EXPECT_TRUE(journal().empty());

    panel->setActive(true);
    EXPECT_EQ(journal(), (Entries{"P.Awake", "P.OnEnable"}));
    tick();
    EXPECT_EQ(journal(), (Entries{"P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"}));

    journal().clear();
    panel->setActive(false);
    tick();
    panel->setActive(true);
    tick();
    // The frame spent switched off adds nothing. Coming back brings OnEnable but no second Awake
    // or Start.
    EXPECT_EQ(journal(), (Entries{"P.OnDisable", "P.OnEnable", "P.Update", "P.LateUpdate"}));
}

TEST_F(LifecycleTest, ChildSwitchedOffStaysOffWhenTheParentComesBack) {
    Probe* p = nullptr;
    GameObject* parent = nullptr;
    fixture([&](Scene& s) {
        parent = &s.createObject("Parent");
        p = &s.createObject("Child", parent).addComponent<Probe>();
    });
    p->gameObject().setActive(false);
    parent->setActive(false);
    // The child's own switch is separate from its parent's, so it stays off. Its single OnDisable
    // also shows that switching off the parent doesn't disable it twice.
    parent->setActive(true);
    EXPECT_FALSE(p->gameObject().activeInHierarchy());
    EXPECT_FALSE(p->gameObject().activeSelf());
    EXPECT_EQ(journal(), (Entries{"P.Awake", "P.OnEnable", "P.OnDisable"}));
}

TEST_F(LifecycleTest, DisabledComponentIsAwokenButNotEnabledOrUpdated) {
    Probe* p = nullptr;
    fixture([&](Scene& s) {
        p = &s.createObject("A").addComponent<Probe>();
        // The object is active, so Awake still runs; OnEnable, Start and the updates wait until
        // the component is enabled.
        p->setEnabled(false);
    });
    tick();
    EXPECT_EQ(journal(), (Entries{"P.Awake"}));
    p->setEnabled(true);
    tick();
    EXPECT_EQ(journal(), (Entries{"P.Awake", "P.OnEnable", "P.Start", "P.Update", "P.LateUpdate"}));
    EXPECT_TRUE(p->isActiveAndEnabled());
}

TEST_F(LifecycleTest, DestroyTakesTheChildrenAtTheEndOfTheFrame) {
    Probe* parent = nullptr;
    Probe* child = nullptr;
    fixture([&](Scene& s) {
        GameObject& g = s.createObject("Parent");
        parent = &g.addComponent<Probe>();
        parent->label = "parent";
        child = &s.createObject("Child", &g).addComponent<Probe>();
        child->label = "child";
    });
    tick();
    journal().clear();
    Scene& s = eng().activeScene();
    // Destroying only marks the object: parent and child still run a full Update and LateUpdate.
    // At the end of the frame both get OnDisable before either gets OnDestroy, parent first each
    // time.
    s.destroy(parent->gameObject());
    s.destroy(parent->gameObject());  // twice is harmless
    tick();
    EXPECT_EQ(journal(), (Entries{"parent.Update", "child.Update", "parent.LateUpdate", "child.LateUpdate",
                                  "parent.OnDisable", "child.OnDisable", "parent.OnDestroy", "child.OnDestroy"}));
    EXPECT_TRUE(s.objects().empty());
}

TEST_F(LifecycleTest, DestroyingAComponentTwiceInAFrameRemovesItOnce) {
    Probe& p = oneProbe();
    GameObject& g = p.gameObject();
    // Only the component goes, so the reference to its object stays valid for the check after the
    // tick.
    g.scene().destroy(p);
    g.scene().destroy(p);
    tick();
    EXPECT_EQ(g.getComponent<Probe>(), nullptr);
    EXPECT_EQ(entriesEndingWith(".OnDestroy").size(), 1u);
}

TEST_F(LifecycleTest, HooksThatDestroyAgainAreHarmless) {
    for (bool wholeObject : {false, true}) {
        SCOPED_TRACE(wholeObject ? "object destroyed" : "component destroyed");
        // Each round needs a fresh engine and journal, or the second count would include the first
        // round's entry.
        Engine::reset();
        journal().clear();
        Probe& p = oneProbe();
        GameObject& g = p.gameObject();
        Stubborn& s = g.addComponent<Stubborn>();
        if (wholeObject) g.scene().destroy(g);
        else g.scene().destroy(s);
        // The second frame is there to catch a destroy request that was queued again from the
        // hooks and carried out late.
        frames(2);
        EXPECT_EQ(std::count(journal().begin(), journal().end(), "Stubborn.OnDestroy"), 1);
    }
}

TEST_F(LifecycleTest, TimedDestroyWaitsForGameTime) {
    Probe& p = oneProbe();
    // Turns false once its object is gone, so the test can ask after the destruction, when a plain
    // reference would dangle.
    Ref<GameObject> ref(p.gameObject());
    eng().activeScene().destroy(p.gameObject(), 0.5);
    // Three frames make 0.375 s, short of 0.5; the fourth reaches exactly 0.5, as 0.125 has no
    // rounding error in binary.
    frames(3, 0.125f);
    EXPECT_TRUE(ref);
    tick(0.125f);
    EXPECT_FALSE(ref);
}

}  // namespace
