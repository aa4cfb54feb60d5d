// Delayed calls of a reflected operation by name.
#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

// Asks for itself again from inside the delayed call, twice.
class Again : public Component {
    TT_COMPONENT(Again)
public:
    // Points at a counter owned by the test, which must set it before the first call runs.
    int* calls = nullptr;
    void reflect(Reflector& r) override {
        r.operation("Again", [this] {
            // The counter goes up before the comparison: calls 1 and 2 ask for another, call 3
            // finds 3 < 3 false and ends the chain.
            if (++*calls < 3) invoke("Again", 0);
        });
    }
};

class DelayedCallTest : public CoreTest {
protected:
    // Pairs journal entries with frameOfEntry by index and gives the frame of the first P.Ping. 0
    // means it didn't run, which is unambiguous because the first tick is frame 1.
    int pingFrame() const {
        for (std::size_t i = 0; i < frameOfEntry.size(); ++i)
            if (journal()[i] == "P.Ping") return frameOfEntry[i];
        return 0;
    }
    // Runs up to `n` frames of 1/8 s, remembering the frame of each journal entry.
    void run(int n) {
        for (int i = 0; i < n; ++i) {
            tick(0.125f);
            // resize fills only the new slots, so older entries keep the frame they were written
            // in and new ones get the current frame.
            frameOfEntry.resize(journal().size(), static_cast<int>(Time::frameCount()));
        }
    }
    std::vector<int> frameOfEntry;
};

TEST_F(DelayedCallTest, RunsAfterThatMuchGameTime) {
    Probe& p = oneProbe();
    // 0.5 s at 0.125 s a frame is four frames, hence frame 4.
    p.invoke("Ping", 0.5);
    EXPECT_TRUE(p.isInvoking("Ping"));
    run(6);
    EXPECT_EQ(pingFrame(), 4);
    EXPECT_FALSE(p.isInvoking());
}

TEST_F(DelayedCallTest, StandsStillAtTimeScaleZero) {
    Probe& p = oneProbe();
    p.invoke("Ping", 0.25);
    // Ten frames pass with no game time. The 0.25 s then needs two more frames at scale 1, so the
    // call lands in frame 12.
    Time::setTimeScale(0);
    run(10);
    EXPECT_EQ(pingFrame(), 0);
    Time::setTimeScale(1);
    run(3);
    EXPECT_EQ(pingFrame(), 12);
}

TEST_F(DelayedCallTest, SurvivesDeactivationOfItsObject) {
    Probe& p = oneProbe();
    p.invoke("Ping", 0.25);
    p.gameObject().setActive(false);
    run(3);
    EXPECT_EQ(pingFrame(), 2);
}

TEST_F(DelayedCallTest, EndsWithTheComponent) {
    for (bool objectToo : {false, true}) {
        SCOPED_TRACE(objectToo ? "object destroyed" : "component destroyed");
        Engine::reset();
        journal().clear();
        // Must be emptied together with the journal: a leftover longer list would make pingFrame
        // index past the journal's end.
        frameOfEntry.clear();
        Probe& p = oneProbe();
        p.invoke("Ping", 0.25);
        Scene& s = p.gameObject().scene();
        if (objectToo) s.destroy(p.gameObject());
        else s.destroy(p);
        run(4);
        EXPECT_EQ(pingFrame(), 0);
    }
}

TEST_F(DelayedCallTest, CancelAndUnknownNames) {
    Probe& p = oneProbe();
    p.invoke("Ping", 0.125);
    // A name without an operation is still accepted and counts as pending; the log is checked only
    // after the frames have run.
    p.invoke("Nope", 0.125);
    p.cancelInvoke("Ping");
    EXPECT_FALSE(p.isInvoking("Ping"));
    EXPECT_TRUE(p.isInvoking("Nope"));
    run(2);
    EXPECT_EQ(pingFrame(), 0);
    EXPECT_TRUE(Log::contains("Probe has no operation Nope"));
}

TEST_F(DelayedCallTest, ACallMayAskForAnotherDelayedCall) {
    Probe& p = oneProbe();
    int calls = 0;
    auto& again = p.gameObject().addComponent<Again>();
    again.calls = &calls;
    again.invoke("Again", 0);
    // Five frames leave room for three calls even if each waits for the next frame, and would show
    // a fourth.
    run(5);
    EXPECT_EQ(calls, 3);
}

}  // namespace
