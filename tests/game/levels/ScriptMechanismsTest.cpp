// The mechanisms the level scripts share: the patrol search points on a walking neighbour, the
// slip-or-fail sequence of days 8 and 13, and the scene faults of every script.
#include <utility>
#include <vector>

#include "ScriptsFixture.h"
#include "engine/ui/Text.h"
#include "game/levels/Level10_manager.h"
#include "game/levels/Level11_manager.h"
#include "game/levels/Level12_manager.h"
#include "game/levels/Level13_Manager.h"
#include "game/levels/Level14_manager.h"
#include "game/levels/Level15_manager.h"
#include "game/levels/Level2.h"
#include "game/levels/Level3_Manager.h"
#include "game/levels/Level4_manager.h"
#include "game/levels/Level5_manager.h"
#include "game/levels/Level6_manager.h"
#include "game/levels/Level7_manager.h"
#include "game/levels/Level8_Manager.h"
#include "game/levels/Level9_Manager.h"

namespace levelstest {
namespace {

// Checks behaviour that several scripts have in common. The patrol test lets the neighbour walk
// and records where searches are ordered; the slip tests raise the explosion, slip and spotted
// flags by hand and follow the figures, the movement and the timing. Both kinds go through
// `script`, which replaces the level along with `o` and `w`. The last test instead loads a bare
// scene for each script, so `o` and `w` point at nothing usable there.
class ScriptMechanismsTest : public ScriptsTest {};

TEST_F(ScriptMechanismsTest, SearchPointsOnThirtyWaypointsFireAt11_18_23ThenAt6_11_18_23) {
    script<game::Level6_manager>(6, [](Scene& s, Outcome&, Watchers& w, game::Level6_manager&) { path(s, w, 30); });
    std::vector<int> lap1, lap2;
    // The clock limit ends the loop if he never completes two laps; the lists would then come out
    // short and the test would fail instead of hanging.
    while (w.nc->Loop_Counter < 3 && Time::unscaledTime() < 120.0) {
        frames(1);
        // The script runs after the search in each frame, so an order stands until the next one.
        if (!w.search->ShouldSearchfor_palyer) continue;
        (w.nc->Loop_Counter == 1 ? lap1 : lap2).push_back(w.nc->targetIndex());
    }
    EXPECT_EQ(lap1, (std::vector<int>{11, 18, 23}));
    EXPECT_EQ(lap2, (std::vector<int>{6, 11, 18, 23}));
}

// Fixture for days 8 and 13, whose scripts have the same field names, so one template wires
// either. The reading figure starts visible and the other two hidden; each build points the
// members at the new scene's objects.
class SlipOrFailTest : public ScriptsTest {
protected:
    template <class Script>
    Script& build(int buildIndex, float timer = 10.0f) {
        return script<Script>(buildIndex, [&](Scene& s, Outcome&, Watchers&, Script& l) {
            reading = &s.createObject("Reading");
            standing = &hidden(s, "Standing");
            slipped = &hidden(s, "Slipped");
            warning = &hidden(s, "Text_Failed");
            seconds = &text(s, "Time_text");
            l.Character_whenreading = reading;
            l.Character_whenidle = standing;
            l.Character_WhenSlipped = slipped;
            l.Text_Failed = warning;
            l.Time_text = seconds;
            l.Timer = timer;
        });
    }
    void explode() {
        o.gc->Explsion_Occured = true;
        frames(1);
    }
    void slip() {
        w.nc->isSlipped = true;
        frames(1);
    }
    GameObject* reading = nullptr;
    GameObject* standing = nullptr;
    GameObject* slipped = nullptr;
    GameObject* warning = nullptr;
    Text* seconds = nullptr;
};

TEST_F(SlipOrFailTest, TheBangStartsTheRunAndTheCountdownASlipInTimeClearsFiveSecondsLater) {
    auto& l = build<game::Level8_Manager>(8);
    explode();
    EXPECT_TRUE(standing->activeSelf());
    EXPECT_FALSE(reading->activeSelf());
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_TRUE(w.nc->Follow_path);
    EXPECT_TRUE(w.anim->isrunning);
    EXPECT_TRUE(l.Start_Counter);
    // Ten seconds less three leaves the 7 that the display must show.
    realSeconds(3.0);
    EXPECT_EQ(seconds->text, "7");

    slip();
    EXPECT_TRUE(slipped->activeSelf());
    EXPECT_FALSE(standing->activeSelf());
    EXPECT_FALSE(w.nc->Follow_path);
    EXPECT_FALSE(w.anim->isrunning);
    const float left = l.Timer;
    frames(30);
    // Exact equality is right here: once the countdown has stopped, nothing is subtracted from the
    // timer.
    EXPECT_EQ(l.Timer, left);  // a slip stops the countdown
    // The 30 frames above already used 0.5 s of the five-second wait, which began with the slip.
    expectClearedAfter(5.0 - 0.5);
    EXPECT_FALSE(o.failedPanel->activeSelf());
}

TEST_F(SlipOrFailTest, WithoutASlipTheFailurePanelShowsAsTheCountdownReachesHalfASecond) {
    auto& l = build<game::Level8_Manager>(8, 2.0f);
    explode();
    // From 2.0 s the countdown reaches 0.5 s after 1.5 s, so 1.4 s is still too early and 1.4 +
    // 0.15 = 1.55 s is past it.
    realSeconds(1.4);
    EXPECT_FALSE(o.failedPanel->activeSelf());
    realSeconds(0.15);  // 0.5 s left: failure with no wait, shown on the next frame
    frames(1);
    EXPECT_TRUE(o.failedPanel->activeSelf());
    EXPECT_FALSE(l.Start_Counter);
    EXPECT_EQ(seconds->text, "0");
    EXPECT_FALSE(o.gc->MissionAccomplished);
}

TEST_F(SlipOrFailTest, ASlipBeforeAnyBangStopsHimAndClearsTheDay) {
    build<game::Level8_Manager>(8);
    // Set by hand, since no bang has started him walking; otherwise the check that the slip stops
    // him would prove nothing.
    w.nc->Follow_path = true;
    slip();
    EXPECT_FALSE(w.nc->Follow_path);
    EXPECT_TRUE(slipped->activeSelf());
    EXPECT_FALSE(reading->activeSelf());
    expectClearedAfter(5.0);
}

TEST_F(SlipOrFailTest, SpottingShowsHimStandingAndOnDay13AlsoHidesTheSlippedFigure) {
    for (const bool day13 : {false, true}) {
        SCOPED_TRACE(day13 ? "day 13" : "day 8");
        if (day13) build<game::Level13_Manager>(13);
        else build<game::Level8_Manager>(8);
        // Shown by hand so that the two days can differ: day 8 leaves this figure visible, day 13
        // hides it.
        slipped->setActive(true);
        w.search->Spotted = true;
        frames(1);
        EXPECT_FALSE(reading->activeSelf());
        EXPECT_TRUE(standing->activeSelf());
        EXPECT_EQ(slipped->activeSelf(), !day13);
    }
}

TEST_F(SlipOrFailTest, OnDay13ASlippedNeighbourNoLongerSearchesByCloseness) {
    build<game::Level13_Manager>(13);
    w.search->Distance_SearchPlayer = true;
    frames(3);
    // Before the slip the script leaves the flag alone, so its later clearing can be put down to
    // the slip.
    EXPECT_TRUE(w.search->Distance_SearchPlayer);
    slip();
    EXPECT_FALSE(w.search->Distance_SearchPlayer);
    w.search->Distance_SearchPlayer = true;  // every frame while he lies there
    frames(1);
    EXPECT_FALSE(w.search->Distance_SearchPlayer);
}

// A script on a scene that set none of its references: one line per reference, no crash.
template <class Script>
void runWithNothingSet(int buildIndex) {
    SCOPED_TRACE(Script::kTypeName);
    // Drops the lines of the script run before, so that only this one's faults are counted.
    Log::clear();
    Engine::get().loadFixture([](Scene& s) { s.createObject("Level_script").addComponent<Script>(); }, buildIndex);
    Engine::get().runFrames(400, kFrame);  // past every wait of every script
    const std::string prefix = std::string("scene fault: ") + Script::kTypeName;
    std::vector<std::string> seen;
    for (const auto& line : Log::lines()) {
        if (line.find(prefix) == std::string::npos) continue;
        // A fault logged on every frame would repeat the same line, and the second copy fails
        // here.
        EXPECT_EQ(std::count(seen.begin(), seen.end(), line), 0) << line;
        seen.push_back(line);
    }
    // Without this, a script that logged no fault at all would pass the loop above unnoticed.
    EXPECT_FALSE(seen.empty());
}

TEST_F(ScriptMechanismsTest, EveryScriptNamesEachEmptyReferenceOnceAndGoesOn) {
    runWithNothingSet<game::Level2>(2);
    runWithNothingSet<game::Level3_Manager>(3);
    runWithNothingSet<game::Level4_manager>(4);
    runWithNothingSet<game::Level5_manager>(5);
    runWithNothingSet<game::Level6_manager>(6);
    runWithNothingSet<game::Level7_manager>(7);
    runWithNothingSet<game::Level8_Manager>(8);
    runWithNothingSet<game::Level9_Manager>(9);
    runWithNothingSet<game::Level10_manager>(10);
    runWithNothingSet<game::Level11_manager>(11);
    runWithNothingSet<game::Level12_manager>(12);
    runWithNothingSet<game::Level13_Manager>(13);
    runWithNothingSet<game::Level14_manager>(14);
    runWithNothingSet<game::Level15_manager>(15);
}

}  // namespace
}  // namespace levelstest
