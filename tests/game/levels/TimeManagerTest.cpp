// The level timer: frozen until play starts, minutes:seconds text, the warning below 20 s, the run
// out at 0 and the failure screen 2 s of game time after each Game_Fail.
#include "game/levels/TimeManager.h"

#include <limits>
#include <vector>

#include "LevelsFixture.h"
#include "engine/anim/Animator.h"

namespace levelstest {
namespace {

using game::GameManager;
using game::TimeManager;

// The pointers are null until load() runs and then refer to the scene it built last, so a test
// that loads more than once must read them again after each load().
class TimeManagerTest : public LevelsTest {
protected:
    // Builds the scene around one TimeManager with the given start value in seconds. gameStart is
    // set to true first, so finding it false afterwards proves that the new timer cleared it. The
    // White_Hats object is never handed to the TimeManager, so the later check that it is hidden
    // covers something the timer has to find by itself.
    void load(float timer) {
        GameManager::gameStart = true;  // left over from the last level: the timer clears it
        Engine::get().loadFixture([this, timer](Scene& s) {
            timeText = &text(s, "Time_text");
            timeText->color = Color{1, 1, 1, 1};
            warning = &hidden(s, "Warning");
            failScreen = &hidden(s, "FailScreen");
            hud = &s.createObject("PlayPanel");
            hats = &s.createObject("White_Hats");
            GameObject& g = s.createObject("Timer");
            animator = &g.addComponent<Animator>();
            // Off at the start, so an enabled animator can only mean that the warning switched it
            // on.
            animator->setEnabled(false);
            failSound = &g.addComponent<AudioSource>();
            failSound->clip = longClip("fail");
            tm = &g.addComponent<TimeManager>();
            tm->Timer = timer;
            tm->TimerText = timeText;
            tm->warning_source = warning;
            tm->Timer_animator = animator;
            tm->failScreen = failScreen;
            tm->objectsHideWhenOver = {Ref<GameObject>(hud)};
        });
    }

    Text* timeText = nullptr;
    GameObject* warning = nullptr;
    GameObject* failScreen = nullptr;
    GameObject* hud = nullptr;
    GameObject* hats = nullptr;
    Animator* animator = nullptr;
    AudioSource* failSound = nullptr;
    TimeManager* tm = nullptr;
};

TEST(TimeManagerFormat, MinutesAndSecondsTwoDigitsAtLeast) {
    struct Case {
        float seconds;
        const char* text;
    };
    // Fractions are cut, not rounded: 59.9 gives 59 s and 0.99 gives 0. Minutes may grow past two
    // digits, and negative times show as zero. The huge value is held at the largest int,
    // 2147483647 = 35791394 * 60 + 7, because converting an out-of-range float to int is
    // undefined.
    const Case cases[] = {{100.0f, "01:40"}, {59.9f, "00:59"}, {60.0f, "01:00"}, {0.99f, "00:00"},
                          {6000.0f, "100:00"}, {-3.0f, "00:00"}, {1e30f, "35791394:07"}};
    for (const Case& c : cases) EXPECT_EQ(TimeManager::formatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(TimeManagerTest, StandsStillUntilPlayStarts) {
    load(100.0f);
    EXPECT_FALSE(GameManager::gameStart);  // cleared when the timer is created
    EXPECT_EQ(TimeManager::Instance(), tm);
    // With gameStart false, 30 frames must change neither the value nor the text, which has not
    // been written even once.
    frames(30);
    EXPECT_EQ(tm->Timer, 100.0f);
    EXPECT_EQ(timeText->text, "");

    GameManager::gameStart = true;  // the objective screen closed
    frames(1);
    // The text is made from the value before this frame's step, so it reads 01:40 although Timer
    // has already dropped to just under 100.
    EXPECT_EQ(timeText->text, "01:40");
    EXPECT_EQ(tm->minutes, 1);
    EXPECT_EQ(tm->seconds, 40);
    EXPECT_NEAR(tm->Timer, 100.0f - kFrame, 1e-4);

    // gameStart stays true here, so only the zero time step can hold the timer still.
    Time::setTimeScale(0.0f);  // paused or frozen: the game-time step is 0
    frames(30);
    EXPECT_NEAR(tm->Timer, 100.0f - kFrame, 1e-4);
}

TEST_F(TimeManagerTest, WarnsBelowTwentyThenRunsOutAndFails) {
    load(20.09f);
    GameManager::gameStart = true;
    frames(5);  // 20.09 - 5/60 > 20: not below yet
    EXPECT_FALSE(tm->warned);
    // The sixth step takes the timer from about 20.007 to 19.99. The warning is judged on the
    // reduced value, so it comes in the same frame whose text still says 00:20.
    frames(1);
    EXPECT_TRUE(tm->warned);
    EXPECT_EQ(timeText->text, "00:20");  // the text shows the time at the start of the frame
    EXPECT_TRUE(warning->activeSelf());
    EXPECT_TRUE(animator->enabled());
    EXPECT_EQ(timeText->color.r, 1.0f);
    // The text began white, so green and blue falling to 0 are what prove the change to red; the
    // red channel was 1 all along.
    EXPECT_EQ(timeText->color.g, 0.0f);
    EXPECT_EQ(timeText->color.b, 0.0f);

    while (tm->Timer >= 1.0f) frames(1);
    // The warning object has to be off again by the first frame that ends below 1 s, while play
    // still goes on.
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_TRUE(GameManager::gameStart);

    while (tm->Timer > 0.0f) frames(1);
    EXPECT_EQ(timeText->text, "00:00");
    // The frame that uses up the last of the time does not end play; the run-out is acted on in
    // the next one.
    EXPECT_TRUE(GameManager::gameStart);
    frames(1);  // the first frame that starts with no time left
    EXPECT_FALSE(GameManager::gameStart);
    EXPECT_EQ(timeText->text, "00:00");
    EXPECT_EQ(timeText->color.r, 1.0f);  // red stays

    // 110 frames are 1.83 s and the 12 that follow make 2.03 s, so the two checks enclose the 2 s
    // delay without depending on the exact frame.
    frames(110);
    EXPECT_FALSE(failScreen->activeSelf());
    frames(12);  // 2 s of game time after Game_Fail
    EXPECT_TRUE(failScreen->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(hats->activeSelf());
    EXPECT_EQ(failSound->oneShots().size(), 1u);
}

// Each call starts its own 2 s wait. Counted in frames from the first call, the screens are due at
// about 120 and 180; the test hides the first one at 122 so that the second can be seen to come.
TEST_F(TimeManagerTest, EveryGameFailSchedulesTheScreenAgainOnGameTime) {
    load(100.0f);
    frames(1);
    tm->Game_Fail();
    frames(60);
    tm->Game_Fail();  // the camera sees the player a second time
    frames(62);
    ASSERT_TRUE(failScreen->activeSelf());
    failScreen->setActive(false);
    // Two calls have been made but only one screen has shown, so one sound means that it plays
    // with the screen and not with the call.
    EXPECT_EQ(failSound->oneShots().size(), 1u);

    Time::setTimeScale(0.0f);  // the second screen waits on game time
    frames(120);
    EXPECT_FALSE(failScreen->activeSelf());
    Time::setTimeScale(1.0f);
    // 58 frames of the second wait were still left when time stopped, so 60 more are enough to
    // finish it.
    frames(60);
    EXPECT_TRUE(failScreen->activeSelf());
    EXPECT_EQ(failSound->oneShots().size(), 2u);
}

// Every ordered comparison with NaN is false, so a plain "Timer <= 0" test would never be met and
// the level could not end. One frame must be enough to stop play.
TEST_F(TimeManagerTest, NotANumberCountsAsRunOut) {
    load(std::numeric_limits<float>::quiet_NaN());
    GameManager::gameStart = true;
    frames(1);
    EXPECT_FALSE(GameManager::gameStart);
}


TEST_F(TimeManagerTest, TheFailureScreenNamesTheFirstCause) {
    struct Case {
        std::vector<game::FailCause> calls;
        const char* title;
        const char* line;
    };
    // The last row fails twice before the screen shows: the camera came first, so its title and
    // line stay although time runs out afterwards.
    const Case cases[] = {
        {{game::FailCause::OutOfTime}, "Time is up", "You ran out of time. Try again?"},
        {{game::FailCause::Dog}, "Day failed", "The dog bit you. Try again?"},
        {{game::FailCause::Camera, game::FailCause::OutOfTime}, "Day failed", "The camera saw you. Try again?"},
    };
    for (const Case& c : cases) {
        // A new scene for each row, so that the cause kept by the previous timer cannot count as
        // the first one here. The two texts are created after it because they belong to the new
        // scene.
        load(100.0f);
        Scene& s = Engine::get().activeScene();
        Text* title = &text(s, "Title");
        Text* line = &text(s, "Line");
        tm->failTitleText = title;
        tm->failReasonText = line;
        frames(1);
        for (game::FailCause cause : c.calls) tm->Game_Fail(cause);
        frames(125);
        ASSERT_TRUE(failScreen->activeSelf());
        EXPECT_EQ(title->text, c.title);
        EXPECT_EQ(line->text, c.line);
    }
}

}  // namespace
}  // namespace levelstest
