// The failed flow: a wait on real time, then panel, hidden player, silence and a frozen game.
#include "game/levels/Level_failed.h"

#include "LevelsFixture.h"
#include "game/player/Sound_controller.h"

namespace levelstest {
namespace {

using game::Level_failed;
using game::Sound_controller;

// The routine's host, as the neighbour or the player controller would be.
class FailHost : public Component {
    TT_COMPONENT(FailHost)
};

class Level_failedTest : public LevelsTest {
protected:
    void SetUp() override {
        LevelsTest::SetUp();
        Engine::get().loadFixture([this](Scene& s) {
            panel = &hidden(s, "Failed_panel");
            player = &s.createObject("Third_person_Controller");
            sounds = &s.createObject("Sounds").addComponent<Sound_controller>();
            failed = &s.createObject("Failed").addComponent<Level_failed>();
            failed->Failed_panel = panel;
            failed->Third_person_Controller = player;
            failed->Sound_controls = sounds;
            host = &s.createObject("Neighbour").addComponent<FailHost>();
        });
        frames(1);
    }
    bool failedShown() const { return panel->activeSelf(); }

    GameObject* panel = nullptr;
    GameObject* player = nullptr;
    Sound_controller* sounds = nullptr;
    Level_failed* failed = nullptr;
    FailHost* host = nullptr;
};

TEST_F(Level_failedTest, WaitsOnRealTimeAndRunsWhileTheGameIsFrozen) {
    Time::setTimeScale(0.0f);
    host->startRoutine(failed->MissionFailed(1.0f));
    realSeconds(0.9);
    EXPECT_FALSE(failedShown());
    EXPECT_TRUE(player->activeSelf());
    realSeconds(0.15);
    EXPECT_TRUE(failedShown());
    EXPECT_FALSE(player->activeSelf());
    EXPECT_TRUE(sounds->StopallSounds);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(failed->Failed_once);
}

TEST_F(Level_failedTest, ZeroWaitShowsThePanelOnTheNextFrameAndFreezes) {
    host->startRoutine(failed->MissionFailed(0.0f));
    EXPECT_FALSE(failedShown());
    frames(1);
    EXPECT_TRUE(failedShown());
    EXPECT_EQ(Time::timeScale(), 0.0f);
}

TEST_F(Level_failedTest, OnceFlagIsTestedBeforeTheWaitOnly) {
    host->startRoutine(failed->MissionFailed(0.5f));
    host->startRoutine(failed->MissionFailed(1.0f));
    realSeconds(0.55);
    ASSERT_TRUE(failed->Failed_once);
    // Undo the first routine's work: the second one, already waiting, does it all again.
    panel->setActive(false);
    sounds->StopallSounds = false;
    Time::setTimeScale(1.0f);
    realSeconds(0.5);
    EXPECT_TRUE(failedShown());
    EXPECT_TRUE(sounds->StopallSounds);
    EXPECT_EQ(Time::timeScale(), 0.0f);

    // Started after the panel was shown: nothing at all.
    panel->setActive(false);
    Time::setTimeScale(1.0f);
    host->startRoutine(failed->MissionFailed(0.0f));
    frames(3);
    EXPECT_FALSE(failedShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Level_failedTest, EndsWithItsHostAndSurvivesTheComponentGoing) {
    host->startRoutine(failed->MissionFailed(0.5f));
    host->gameObject().setActive(false);  // the host switched off: the routine is over
    realSeconds(0.6);
    EXPECT_FALSE(failedShown());

    host->gameObject().setActive(true);
    host->startRoutine(failed->MissionFailed(0.5f));
    Engine::get().activeScene().destroy(failed->gameObject());
    realSeconds(0.6);  // the wait ends after the failed component is gone: no crash, no panel
    EXPECT_FALSE(failedShown());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(Level_failedTest, MissingReferencesAreSkippedWithALogLine) {
    failed->Failed_panel = nullptr;
    failed->Sound_controls = nullptr;
    host->startRoutine(failed->MissionFailed(0.0f));
    frames(1);
    EXPECT_TRUE(failed->Failed_once);
    EXPECT_FALSE(player->activeSelf());
    EXPECT_TRUE(Log::contains("no Failed_panel"));
    EXPECT_TRUE(Log::contains("no Sound_controls"));
}

}  // namespace
}  // namespace levelstest
