// The order of one engine frame, as seen by components and scene systems.
#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

// Writes the scene system's phases into the same journal as the probes, so both can be compared in
// one order. It also keeps each physics step for the time tests.
class PhaseRecorder : public SceneSystem {
public:
    explicit PhaseRecorder(Scene&) {}
    void physicsPhase(float gameStep) override {
        note("physics");
        steps.push_back(gameStep);
    }
    void afterLateUpdate() override { note("afterLateUpdate"); }
    std::vector<float> steps;
};

// The text is taken by value, so the coroutine owns its copy across the wait; a reference to the
// caller's temporary would dangle by the time it resumes.
Routine noteNextFrame(std::string what) {
    co_await NextFrame();
    note(what);
}

class FrameOrderTest : public CoreTest {};

TEST_F(FrameOrderTest, OneFrameRunsItsPhasesInOrder) {
    Probe* a = nullptr;
    Probe* b = nullptr;
    GameObject* doomed = nullptr;
    fixture([&](Scene& s) {
        a = &s.createObject("A").addComponent<Probe>();
        a->label = "A";
        doomed = &s.createObject("B");
        b = &doomed->addComponent<Probe>();
        b->label = "B";
        s.system<PhaseRecorder>();
    });
    a->invoke("Ping", 0);
    a->startRoutine(noteNextFrame("routine"));
    // B asks for its object's destruction in the middle of the frame. It still gets LateUpdate,
    // and OnDisable and OnDestroy come after afterLateUpdate.
    b->onUpdate = [&](Probe&) { doomed->scene().destroy(*doomed); };
    journal().clear();

    tick();
    // Both Starts come before physics, and physics before the first Update. The delayed call and
    // then the resumed routine run between Update and LateUpdate.
    const std::vector<std::string> expected = {
        "A.Start",  "B.Start",      "physics",         "A.Update",     "B.Update",    "A.Ping",
        "routine",  "A.LateUpdate", "B.LateUpdate",    "afterLateUpdate", "B.OnDisable", "B.OnDestroy"};
    EXPECT_EQ(journal(), expected);

    journal().clear();
    tick();
    // Start, the delayed call and the routine happen once, and B is gone, so only A and the
    // system's phases remain.
    EXPECT_EQ(journal(), (std::vector<std::string>{"physics", "A.Update", "A.LateUpdate", "afterLateUpdate"}));
}

TEST_F(FrameOrderTest, GameStepIsTheCappedRealStepTimesTheScale) {
    struct Case {
        float real, scale, game;
    };
    // The real step is capped at 1/3 s before scaling: 1.0 gives 1/3, 0.1 at scale 0.5 gives 0.05,
    // and a negative step counts as 0. The unscaled step is not capped, so the second case still
    // reads 1.0 there.
    const Case cases[] = {{0.02f, 1, 0.02f}, {1.0f, 1, 1.0f / 3.0f}, {0.1f, 0.5f, 0.05f}, {0.1f, 0, 0}, {-1, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "real " << c.real << " scale " << c.scale);
        Engine::reset();
        Scene& s = fixture([](Scene&) {});
        // A new recorder in a new scene for each case, so exactly one step is expected after the
        // single tick.
        auto& rec = s.system<PhaseRecorder>();
        Time::setTimeScale(c.scale);
        const double before = Time::time();
        tick(c.real);
        EXPECT_FLOAT_EQ(Time::deltaTime(), c.game);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), std::max(c.real, 0.0f));
        EXPECT_NEAR(Time::time() - before, c.game, 1e-6);
        ASSERT_EQ(rec.steps.size(), 1u);
        EXPECT_FLOAT_EQ(rec.steps[0], c.game);
    }
}

TEST_F(FrameOrderTest, UpdateStillRunsAtTimeScaleZero) {
    Probe& p = oneProbe();
    Time::setTimeScale(0);
    frames(3);
    EXPECT_EQ(entriesEndingWith(".Update").size(), 3u);
    EXPECT_EQ(entriesEndingWith(".LateUpdate").size(), 3u);
    EXPECT_EQ(Time::time(), 0.0);
    (void)p;
}

TEST_F(FrameOrderTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Probe& p = oneProbe("A");
    p.onUpdate = [](Probe& self) {
        // The counter limits this to the first Update; otherwise every frame would add another
        // probe. Awake and OnEnable run inside addComponent, before the label is set, so they are
        // journalled under the default P.
        if (self.count++ == 0) self.gameObject().addComponent<Probe>().label = "late";
    };
    tick();
    // Awake and OnEnable at once; Start and the first Update in the next frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"A.Start", "A.Update", "P.Awake", "P.OnEnable", "A.LateUpdate"}));
    journal().clear();
    tick();
    // The late probe's Start comes before A's Update, because pending Starts run ahead of the
    // Updates of that frame.
    EXPECT_EQ(journal(), (std::vector<std::string>{"late.Start", "A.Update", "late.Update", "A.LateUpdate",
                                                   "late.LateUpdate"}));
}


// Components that only carry data (meshes, colliders) leave the per-frame phases after their first
// frame; the ones around them keep their order, and a later one that updates still does.
class OnlyLate : public Component {
    TT_COMPONENT(OnlyLate)
public:
    // Uses name() where Probe uses a label, so the entry reads L.LateUpdate after its object.
    void LateUpdate() override { note(name() + ".LateUpdate"); }
};
class Plain : public Component {
    TT_COMPONENT(Plain)
};

TEST_F(FrameOrderTest, ComponentsWithoutPerFrameWorkLeaveThePhasesAndTheRestKeepTheirOrder) {
    Probe* a = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        GameObject& g = s.createObject("A");
        g.addComponent<Plain>();
        a = &g.addComponent<Probe>();
        a->label = "A";
        s.createObject("L").addComponent<OnlyLate>();
        s.createObject("Q").addComponent<Plain>();
    });
    // Gives the components without per-frame hooks time to leave the phases before B joins.
    for (int i = 0; i < 3; ++i) tick();
    journal().clear();
    GameObject& late = Engine::get().activeScene().createObject("B");
    late.addComponent<Plain>();
    late.addComponent<Probe>().label = "B";
    // Drops the Awake and OnEnable entries that creating B has just written.
    journal().clear();
    tick();
    EXPECT_EQ(journal(), (std::vector<std::string>{"B.Start", "A.Update", "B.Update", "A.LateUpdate", "L.LateUpdate",
                                                   "B.LateUpdate"}));
    // A component switched off and on again is back in its place.
    journal().clear();
    // The two hooks run at once, outside a frame. A gets no second Start and still updates ahead
    // of B, so switching it off and on must not move it to the end.
    a->setEnabled(false);
    a->setEnabled(true);
    tick();
    EXPECT_EQ(journal(), (std::vector<std::string>{"A.OnDisable", "A.OnEnable", "A.Update", "B.Update",
                                                   "A.LateUpdate", "L.LateUpdate", "B.LateUpdate"}));
}

}  // namespace
