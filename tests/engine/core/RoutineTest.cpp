// Routines: the two clocks, waits of zero, running at once, ending with the host object, nesting.
#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

enum class Clock { Game, Real };

// The pointer is kept in the suspended routine and written after the wait, so the int it points to
// must outlive the routine.
Routine waitOnce(Clock clock, double seconds, int* resumedAtFrame) {
    if (clock == Clock::Game) co_await GameSeconds(seconds);
    else co_await RealSeconds(seconds);
    *resumedAtFrame = static_cast<int>(Time::frameCount());
}

// Adds one before the first wait, so the counter reads 1 right after the start and N + 1 after N
// further frames. It has no end of its own and runs until something stops it.
Routine countFrames(int* counter) {
    for (;;) {
        ++*counter;
        co_await NextFrame();
    }
}

// Counts the frames of a routine that are destroyed, to check a stopped routine frees its state.
struct Guard {
    int* destroyed;
    // Runs when the routine's state is freed, even if the routine is suspended at a wait and never
    // reaches its end.
    ~Guard() { ++*destroyed; }
};

class RoutineTest : public CoreTest {};

TEST_F(RoutineTest, WaitsFollowTheirClock) {
    struct Case {
        Clock clock;
        float scale;
        double seconds;
        int expectedFrame;  // 0: still waiting after 20 frames
    };
    // Steps of 1/8 s: 0.5 s is exactly four frames.
    const Case cases[] = {
        {Clock::Game, 1, 0.5, 4}, {Clock::Game, 0, 0.5, 0},  {Clock::Real, 1, 0.5, 4},
        {Clock::Real, 0, 0.5, 4}, {Clock::Game, 0.5f, 0.5, 8}, {Clock::Game, 1, 0, 1},
        {Clock::Game, 0, 0, 1},   {Clock::Real, 1, -2, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.clock == Clock::Game ? "game" : "real") << " scale " << c.scale
                                        << " wait " << c.seconds);
        // Starts the frame count and time scale afresh, so each expected frame counts from the
        // start of its own case.
        Engine::reset();
        Probe& p = oneProbe();
        Time::setTimeScale(c.scale);
        int resumed = 0;
        p.startRoutine(waitOnce(c.clock, c.seconds, &resumed));
        // At scale 0.5 a step adds 0.0625 s of game time, so 0.5 s takes eight frames. At scale 0
        // the game clock stands still and 0.5 s never passes, while a wait of zero or less still
        // ends in frame 1. The real clock ignores the scale.
        for (int i = 0; i < 20 && resumed == 0; ++i) tick(0.125f);
        EXPECT_EQ(resumed, c.expectedFrame);
    }
}

TEST_F(RoutineTest, WaitOfZeroStartedDuringUpdateResumesInTheNextFrame) {
    Probe& p = oneProbe();
    // Starts at -1 so that any resume, in whatever frame, shows as a change.
    int resumed = -1;
    p.onUpdate = [&](Probe& self) {
        // Starts the routine in the first Update only; a second one would overwrite the recorded
        // frame.
        if (self.count++ == 0) self.startRoutine(waitOnce(Clock::Game, 0, &resumed));
    };
    tick();
    EXPECT_EQ(resumed, -1);  // the routine phase of the same frame must not resume it
    tick();
    EXPECT_EQ(resumed, 2);
}

TEST_F(RoutineTest, StartedRoutineRunsAtOnceUpToItsFirstWait) {
    Probe& p = oneProbe();
    std::vector<std::string> steps;
    // The routine reads steps through the closure, which is not copied into its state, so the
    // lambda has to be a named variable that outlives the routine.
    auto routine = [&steps]() -> Routine {
        steps.push_back("first test");
        co_await NextFrame();
        steps.push_back("after wait");
    };
    p.startRoutine(routine());
    EXPECT_EQ(steps, std::vector<std::string>{"first test"});
    tick();
    EXPECT_EQ(steps, (std::vector<std::string>{"first test", "after wait"}));
    // A routine that has run to its end leaves the scheduler within the same tick.
    EXPECT_EQ(eng().scheduler().count(), 0u);
}

TEST_F(RoutineTest, EndsForGoodWhenItsObjectIsDeactivated) {
    // Deactivating the host itself or a parent of it; reactivation does not bring the routine back.
    for (bool viaParent : {false, true}) {
        SCOPED_TRACE(viaParent ? "parent deactivated" : "host deactivated");
        Engine::reset();
        Probe* p = nullptr;
        GameObject* parent = nullptr;
        fixture([&](Scene& s) {
            parent = &s.createObject("Parent");
            p = &s.createObject("Host", parent).addComponent<Probe>();
        });
        int counter = 0;
        const RoutineId id = p->startRoutine(countFrames(&counter));
        tick();
        EXPECT_EQ(counter, 2);
        GameObject& off = viaParent ? *parent : p->gameObject();
        // Deactivating ends the routine at once, for the host or a parent, so running is checked
        // before any tick.
        off.setActive(false);
        EXPECT_FALSE(eng().scheduler().running(id));
        tick();
        off.setActive(true);
        frames(3);
        EXPECT_EQ(counter, 2);
        EXPECT_FALSE(eng().scheduler().running(id));
    }
}

TEST_F(RoutineTest, EndsWithItsDestroyedObjectAtTheEndOfTheFrame) {
    Probe& p = oneProbe();
    int counter = 0;
    int destroyed = 0;
    // Captures nothing and takes pointers as parameters, which are copied into the routine's
    // state, so it does not depend on the closure's lifetime.
    auto routine = [](int* counter, int* destroyed) -> Routine {
        Guard g{destroyed};
        for (;;) {
            ++*counter;
            co_await NextFrame();
        }
    };
    p.startRoutine(routine(&counter, &destroyed));
    p.gameObject().scene().destroy(p.gameObject());
    tick();  // destroy is deferred: the routine still steps in this frame
    EXPECT_EQ(counter, 2);
    frames(2);
    EXPECT_EQ(counter, 2);
    // Exactly one: the state is freed with the object, and not a second time by the scheduler.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(eng().scheduler().count(), 0u);
}

TEST_F(RoutineTest, DisablingOnlyTheComponentDoesNotStopIt) {
    Probe& p = oneProbe();
    int counter = 0;
    p.startRoutine(countFrames(&counter));
    p.setEnabled(false);
    frames(3);
    // One from the start and one for each of the three frames.
    EXPECT_EQ(counter, 4);
    // Shows that the component really was disabled while its routine went on.
    EXPECT_EQ(entriesEndingWith(".Update").size(), 0u);
}

TEST_F(RoutineTest, NestedRoutineRunsInsideTheAwaitingOne) {
    Probe& p = oneProbe();
    std::vector<std::string> steps;
    auto child = [&steps](int frames) -> Routine {
        steps.push_back("child begins");
        // With zero frames the loop is skipped and the child finishes without suspending at all.
        for (int i = 0; i < frames; ++i) co_await NextFrame();
        steps.push_back("child ends");
    };
    auto parent = [&steps, &child]() -> Routine {
        steps.push_back("parent begins");
        co_await child(2);
        steps.push_back("parent after child");
        co_await child(0);  // a child that never waits continues the parent at once
        steps.push_back("parent ends");
    };
    const RoutineId id = p.startRoutine(parent());
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins"}));
    tick();
    // The child is still in its first wait and the parent waits on it, so nothing new is recorded.
    EXPECT_EQ(steps.size(), 2u);
    tick();
    // In the second tick the first child ends, and the parent carries on through the whole second
    // child to its own end without another frame.
    EXPECT_EQ(steps, (std::vector<std::string>{"parent begins", "child begins", "child ends", "parent after child",
                                               "child begins", "child ends", "parent ends"}));
    EXPECT_FALSE(eng().scheduler().running(id));
}

TEST_F(RoutineTest, StoppingARoutineInsideANestedWaitFreesBoth) {
    Probe& p = oneProbe();
    int destroyed = 0;
    auto child = [](int* destroyed) -> Routine {
        Guard g{destroyed};
        co_await RealSeconds(100);
    };
    auto parent = [&child](int* destroyed) -> Routine {
        Guard g{destroyed};
        co_await child(destroyed);
    };
    // The id stands for the outer routine; stopping it has to free the child it awaits as well,
    // hence two guards.
    const RoutineId id = p.startRoutine(parent(&destroyed));
    tick();
    p.stopRoutine(id);
    tick();
    EXPECT_EQ(destroyed, 2);
}

TEST_F(RoutineTest, WaitUntilResumesOnTheFirstLaterFrameItHolds) {
    Probe& p = oneProbe();
    bool ready = true;  // already true: still waits for a later frame
    int resumed = 0;
    auto routine = [&]() -> Routine {
        co_await WaitUntil([&] { return ready; });
        resumed = static_cast<int>(Time::frameCount());
    };
    p.startRoutine(routine());
    EXPECT_EQ(resumed, 0);
    tick();
    EXPECT_EQ(resumed, 1);
}

TEST_F(RoutineTest, NotStartedOnAnInactiveObject) {
    Probe& p = oneProbe();
    p.gameObject().setActive(false);
    int counter = 0;
    // Zero is the id returned for a refused start.
    EXPECT_EQ(p.startRoutine(countFrames(&counter)), 0u);
    // Creating a routine does not run its body; a start would have brought the counter to 1 at
    // once.
    EXPECT_EQ(counter, 0);
    EXPECT_TRUE(Log::contains("routine not started"));
}

}  // namespace
