// The throw counter: the 6.5 s rest, what counts, and the objects-left text.
#include "WatchersFixture.h"
#include "game/watchers/OutSideHouse.h"

using namespace watcherstest;

namespace {

// Checks a counter of thrown objects that ignores further contacts for a while after each one it
// counts. yard() builds it with or without a text, and thrown() feeds it a named collider on a
// given layer by calling OnTriggerEnter directly. DontRepeat shows whether the rest is running.
class OutSideHouseTest : public WatchersTest {
protected:
    OutSideHouse* counter = nullptr;
    Text* left = nullptr;

    void yard(bool withText) {
        Engine::get().loadFixture([&](Scene& s) {
            GameObject& g = s.createObject("OutSideHouse");
            counter = &g.addComponent<OutSideHouse>();
            counter->Number_Objectstothrow = 5;
            if (withText) {
                left = &s.createObject("Objectsto_ThrowText").addComponent<Text>();
                left->text = "5";
                counter->Objectsto_ThrowText = left;
            }
        }, 7);
        tick();
    }
    void thrown(const std::string& name, int layer = 9) { counter->OnTriggerEnter(touching(scene(), name, "Untagged", layer)); }
};

TEST_F(OutSideHouseTest, ObjectsWithinTheRestCountOnceAndTheTextCountsDownToZeroAndStays) {
    yard(true);
    std::vector<std::string> shown;
    // Six throws against a target of five: the last is still counted, but the text stays at 0
    // instead of going to -1.
    for (int i = 0; i < 6; ++i) {
        thrown("Vase");
        thrown("Plate");  // within the rest: not counted
        shown.push_back(left->text);
        // 6.4 s and then 6.6 s after the throw, one on each side of the 6.5 s rest.
        runFor(6.4);
        EXPECT_TRUE(counter->DontRepeat);
        runFor(0.2);
        EXPECT_FALSE(counter->DontRepeat);
    }
    EXPECT_EQ(counter->Counting_objects, 6);
    EXPECT_EQ(shown, (std::vector<std::string>{"4", "3", "2", "1", "0", "0"}));
}

TEST_F(OutSideHouseTest, OtherLayersNeitherCountNorRestAndACounterWithoutTextStillCounts) {
    yard(false);
    for (const char* name : {"Player", "Neighbour", "door"}) thrown(name, 0);
    thrown("inner_door", 10);
    EXPECT_EQ(counter->Counting_objects, 0);
    // Had an ignored contact started the rest, the vase below would go uncounted.
    EXPECT_FALSE(counter->DontRepeat);
    thrown("Vase");
    EXPECT_EQ(counter->Counting_objects, 1);
}

TEST_F(OutSideHouseTest, TheRestRunsOnWhileTheGameIsFrozen) {
    yard(true);
    thrown("Vase");
    Time::setTimeScale(0.0f);
    runFor(6.6);
    EXPECT_FALSE(counter->DontRepeat);
}

}  // namespace
