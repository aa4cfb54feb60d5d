// The cleared flow: its two triggers, the timeline of one clear (bubbles and switch sound, the
// seconds display, the card typed out 2 s later, the panel and the freeze after T), and the
// Part's odd corners: a second sequence, T below 2 s, an index past the text, a blocked look.
#include "OutcomeFixture.h"

namespace levelstest {
namespace {

class Level_clearedTest : public OutcomeTest {};

TEST_F(Level_clearedTest, FlagTriggerRunsBubblesCardAndPanelOnTheirClocks) {
    Outcome o = level(2, 3.0f, "Done");
    o.gc->MissionAccomplished = true;
    frames(1);
    EXPECT_TRUE(o.cleared->Calledonce);
    EXPECT_TRUE(o.cleared->Cleared_Call);
    EXPECT_TRUE(o.bubbles->gameObject().activeSelf());
    EXPECT_TRUE(o.bubbles->isPlaying());
    EXPECT_EQ(shots(o.switchSound), 1);

    frames(1);
    EXPECT_EQ(o.seconds->text, "2");  // 3 s less one frame, rounded down

    realSeconds(1.9);
    EXPECT_FALSE(o.card->activeSelf());
    realSeconds(0.15);
    EXPECT_TRUE(o.card->activeSelf());

    realSeconds(0.8);  // "Done" takes five ticks of 0.1 s, the first showing nothing
    EXPECT_EQ(o.cardText->text, "Done");
    EXPECT_EQ(shots(o.typing), 5);
    EXPECT_EQ(o.seconds->text, "0");
    EXPECT_FALSE(o.cleared->Start_countdown);
    EXPECT_FALSE(o.panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);

    realSeconds(0.2);
    EXPECT_TRUE(o.panel->activeSelf());
    EXPECT_TRUE(o.cleared->Cleared_Once);
    EXPECT_TRUE(o.sounds->StopallSounds);
    EXPECT_FALSE(o.card->activeSelf());
    EXPECT_FALSE(o.rig->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);

    realSeconds(1.0);  // frozen: the display and the typing stay as they were
    EXPECT_EQ(o.seconds->text, "0");
    EXPECT_EQ(shots(o.typing), 5);
    EXPECT_EQ(shots(o.switchSound), 1);
}

TEST_F(Level_clearedTest, LookTriggerNeedsTheArmedClearObjectWithinFourUnitsUnblocked) {
    struct Case {
        const char* what;
        bool armed;
        float distance;
        float blockerAt;  // 0: none
        bool fires;
    };
    const Case cases[] = {
        {"armed, 3.5 units ahead", true, 3.5f, 0, true},
        {"armed, 4.5 units ahead", true, 4.5f, 0, false},
        {"not armed", false, 3.5f, 0, false},
        {"a plain box in front", true, 3.5f, 2.0f, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Outcome o = level(1, 3.0f, "Done", [&](Scene& s, Outcome&) {
            ahead(s, "Parcel", c.distance, "Clear_object");
            if (c.blockerAt > 0) ahead(s, "Bin", c.blockerAt);
        });
        o.cleared->Now = c.armed;
        frames(2);
        EXPECT_EQ(o.cleared->Calledonce, c.fires);
        EXPECT_EQ(shots(o.switchSound), c.fires ? 1 : 0);
        EXPECT_FALSE(o.cleared->Cleared_Call);
    }
}

TEST_F(Level_clearedTest, FlagAfterALookClearRunsTheSequenceAgainButNotThePanel) {
    Outcome o = level(1, 3.0f, "Done", [](Scene& s, Outcome&) { ahead(s, "Parcel", 2.0f, "Clear_object"); });
    o.cleared->Now = true;
    frames(1);
    ASSERT_TRUE(o.cleared->Calledonce);
    realSeconds(3.1);
    ASSERT_TRUE(o.panel->activeSelf());
    ASSERT_FALSE(o.card->activeSelf());
    const int ticks = shots(o.typing);

    o.gc->MissionAccomplished = true;
    frames(1);
    EXPECT_EQ(shots(o.switchSound), 2);  // the flag trigger is tested after a look clear
    realSeconds(2.05);
    EXPECT_TRUE(o.card->activeSelf());  // shown again, over the panel
    realSeconds(1.5);
    EXPECT_EQ(shots(o.typing), ticks);  // the shared index is past the text: no more ticks
    EXPECT_TRUE(o.panel->activeSelf());
}

TEST_F(Level_clearedTest, TwoSequencesWithinOneWaitBothShowThePanel) {
    Outcome o = level(1, 3.0f, "Done", [](Scene& s, Outcome&) { ahead(s, "Parcel", 2.0f, "Clear_object"); });
    o.cleared->Now = true;
    frames(1);
    realSeconds(1.0);
    o.gc->MissionAccomplished = true;  // the second panel routine is waiting from here
    frames(1);
    realSeconds(2.1);
    ASSERT_TRUE(o.panel->activeSelf());
    o.panel->setActive(false);
    Time::setTimeScale(1.0f);
    realSeconds(1.0);
    EXPECT_TRUE(o.panel->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Level_clearedTest, PanelBeforeCardWhenTIsBelowTwoSeconds) {
    Outcome o = level(2, 1.0f, "Hi");
    o.gc->MissionAccomplished = true;
    frames(1);
    realSeconds(1.05);
    EXPECT_TRUE(o.panel->activeSelf());
    EXPECT_FALSE(o.card->activeSelf());
    EXPECT_EQ(Time::timeScale(), 0.0f);
    realSeconds(1.0);
    EXPECT_TRUE(o.card->activeSelf());  // on top of the frozen scene
    realSeconds(0.5);
    EXPECT_EQ(o.cardText->text, "Hi");  // typing counts real time
    EXPECT_EQ(shots(o.typing), 3);
}

TEST_F(Level_clearedTest, IndexPastTheTextTypesNothing) {
    Outcome o = level(2, 3.0f, "Hi", [](Scene&, Outcome& out) { out.cleared->character_index = 3; });
    o.gc->MissionAccomplished = true;
    frames(1);
    realSeconds(2.8);
    EXPECT_TRUE(o.card->activeSelf());
    EXPECT_EQ(o.cardText->text, "");
    EXPECT_EQ(shots(o.typing), 0);
}

TEST_F(Level_clearedTest, EmptyReferencesAreNamedOnceAndTheDayStillFreezes) {
    Engine::get().loadFixture(
        [](Scene& s) {
            GameObject& body = s.createObject("Player");
            body.addComponent<game::Game_controller>();
            body.addComponent<AudioSource>();
            body.addComponent<game::Level_cleared>().Call_clearafterT = 0.5f;
        },
        2);
    frames(1);
    auto* gc = Engine::get().activeScene().findObjectOfType<game::Game_controller>();
    gc->MissionAccomplished = true;
    realSeconds(3.0);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    int faults = 0, panelFaults = 0;
    for (const auto& line : Log::lines()) {
        if (line.find("scene fault: Level_cleared") == std::string::npos) continue;
        ++faults;
        if (line.find("Cleared_panel") != std::string::npos) ++panelFaults;
    }
    EXPECT_EQ(panelFaults, 1);
    EXPECT_GE(faults, 6);  // sources, bubbles, card, text, display, panel, sounds, rig
}

}  // namespace
}  // namespace levelstest
