// Set-up from the saved tools, the hand-animation flags, the pace toggle and the countdowns.
#include "PlayerFixture.h"
#include "game/player/GameManager.h"

using namespace playertest;

namespace {

// Checks how Game_controller sets itself up from saved tools, picks hand animations and footstep
// loops, changes pace and counts time down. Tests save tools with own(), build a scene through
// level(), whose callback wires extra objects before the first frame, and then tick so the
// controller reads both. After that they call its operations directly and look at animator flags,
// sounds and fields. Tests that loop over cases reset the engine each round, and clear the saved
// values too where tools matter, because own() adds tools and never removes one.
class PaceAndSetupTest : public PlayerTest {
protected:
    // Marks tools as bought under the keys ShopItem0, ShopItem1 and so on. Call it before the
    // level's first frame, when the tool buttons are set up.
    static void own(std::initializer_list<int> tools) {
        for (int t : tools) Prefs::setInt("ShopItem" + std::to_string(t), 1);
    }
};

// Tools 0 to 2 are the hand tools. With none owned only pick is set, with all three only
// left_pick, and with some of them both: {1} and {0, 2} give the same result.
TEST_F(PaceAndSetupTest, PickSetsTheGestureFlagsByHandToolOwnership) {
    struct Case {
        std::initializer_list<int> owned;
        bool pick, leftPick;
    };
    const Case cases[] = {{{}, true, false}, {{0, 1, 2}, false, true}, {{1}, true, true}, {{0, 2}, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "tools owned: " << c.owned.size());
        Engine::reset();
        Prefs::deleteAll();
        own(c.owned);
        Rig rig = level(1);
        tick();
        // The three flags start out true so that clearing idle and run, and keeping walk, can be
        // told apart from flags that were never set.
        rig.hands->setBool("walk", true);
        rig.hands->setBool("run", true);
        rig.hands->setBool("idle", true);
        rig.gc->Pick();
        EXPECT_EQ(rig.hands->getBool("pick"), c.pick);
        EXPECT_EQ(rig.hands->getBool("left_pick"), c.leftPick);
        EXPECT_FALSE(rig.hands->getBool("idle"));
        EXPECT_FALSE(rig.hands->getBool("run"));
        EXPECT_TRUE(rig.hands->getBool("walk")) << "the pick gesture leaves walk alone";
    }
}

// Pick schedules Idle on game time. Three real seconds at time scale 0 do not count towards it;
// afterwards 0.9 s is still too early and 1.05 s is past the one second.
TEST_F(PaceAndSetupTest, TheScheduledIdleComesOneGameSecondAfterPickAndHoldsDuringAPause) {
    Rig rig = level(1);
    tick();
    rig.gc->Pick();
    Time::setTimeScale(0);
    // runFor advances real time, so it gets through the pause even though game time does not move.
    runFor(3.0);
    EXPECT_TRUE(rig.hands->getBool("pick")) << "game time stands still";
    Time::setTimeScale(1);
    runFor(0.9);
    EXPECT_TRUE(rig.hands->getBool("pick"));
    runFor(0.15);
    EXPECT_FALSE(rig.hands->getBool("pick"));
    EXPECT_TRUE(rig.hands->getBool("idle"));
}

// A button is locked only where its scene asks for the tool; elsewhere it keeps the state the
// scene gave it. In the table tool 3 goes with night vision, tool 4 with the pick lock, and a hand
// tool with switching weapons.
TEST_F(PaceAndSetupTest, ToolButtonsFollowTheSavedToolsOnlyInTheirScenes) {
    struct Case {
        int scene;
        std::initializer_list<int> owned;
        bool switchUsable;
        bool nightUsable, nightLockShown;  // the scene's own state is interactable, lock hidden
        bool pickUsable, pickLockShown;
    };
    // Compare rows with the same tools. With nothing owned, scene 1 leaves both buttons usable,
    // scene 6 locks night vision and scene 3 locks the pick lock. In the last row tools 0 and 3
    // free the switch and night vision, while the pick lock stays usable without tool 4, since
    // scene 6 does not ask for it.
    const Case cases[] = {
        {1, {}, false, true, false, true, false},
        {1, {3, 4}, false, true, false, true, false},
        {6, {}, false, false, true, true, false},
        {8, {3}, false, true, false, true, false},
        {3, {}, false, true, false, false, true},
        {5, {4}, false, true, false, true, false},
        {10, {2}, true, true, false, false, true},
        {6, {0, 3}, true, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene);
        // Each row needs a clean start: a tool saved for an earlier row would unlock buttons in
        // this one.
        Engine::reset();
        Prefs::deleteAll();
        own(c.owned);
        Button* night = nullptr;
        GameObject* nightLock = nullptr;
        Button* pickLock = nullptr;
        GameObject* pickLockChild = nullptr;
        Rig rig = level(c.scene, [&](Scene& s, Rig& r) {
            night = &button(s, "night_vision_btn", true);
            nightLock = &s.createObject("night_lock");
            nightLock->setActive(false);
            pickLock = &button(s, "pick_lock", false);
            pickLockChild = &s.createObject("pick_lock_lock");
            pickLockChild->setActive(false);
            r.gc->night_vision_btn = night;
            r.gc->night_vision_child = nightLock;
            r.gc->pick_lock = &pickLock->gameObject();
            r.gc->pick_lock_child = pickLockChild;
        });
        // The buttons take their state in this first frame, after the callback has wired them.
        tick();
        EXPECT_EQ(rig.gc->switch_weapons_btn->interactable, c.switchUsable);
        EXPECT_EQ(rig.gc->switch_weapons_child_sprite->enabled(), c.switchUsable);
        EXPECT_EQ(night->interactable, c.nightUsable);
        EXPECT_EQ(nightLock->activeSelf(), c.nightLockShown);
        EXPECT_EQ(pickLock->interactable, c.pickUsable);
        EXPECT_EQ(pickLockChild->activeSelf(), c.pickLockShown);
    }
}

// Run follows the run flag: false gives the walk animation and loop, true the run ones. Changing
// over mutes the old loop without stopping it, so Idle has to stop both.
TEST_F(PaceAndSetupTest, RunShowsThePaceAndIdleStopsTheFootsteps) {
    Rig rig = level(1);
    tick();
    rig.gc->Run();
    EXPECT_TRUE(rig.hands->getBool("walk"));
    EXPECT_FALSE(rig.hands->getBool("run"));
    EXPECT_TRUE(rig.walk->isPlaying());
    EXPECT_FALSE(rig.walk->mute);

    rig.gc->run = true;
    rig.gc->Run();
    EXPECT_TRUE(rig.hands->getBool("run"));
    EXPECT_FALSE(rig.hands->getBool("walk"));
    EXPECT_TRUE(rig.running->isPlaying());
    EXPECT_TRUE(rig.walk->isPlaying()) << "the old loop goes on, muted";
    EXPECT_TRUE(rig.walk->mute);

    rig.gc->Idle();
    EXPECT_TRUE(rig.hands->getBool("idle"));
    EXPECT_FALSE(rig.hands->getBool("run"));
    EXPECT_FALSE(rig.walk->isPlaying());
    EXPECT_FALSE(rig.running->isPlaying());
}

// Going to the fast pace and back must leave nothing behind: speed 2 to 3 to 2, and the icon
// likewise. The walking loop ends up stopped, and the next Run starts it again.
TEST_F(PaceAndSetupTest, TogglingTwiceFromWalkRestoresSpeedSpriteAndTheAudibleWalkingLoop) {
    Rig rig = level(1);
    tick();
    rig.gc->Run();  // walking loop on
    rig.gc->Togle_BtnClicked();
    EXPECT_TRUE(rig.gc->run);
    EXPECT_FLOAT_EQ(rig.joystick->forwardSpeed, 3.0f);
    EXPECT_EQ(rig.runImage->sprite, "run_icon");
    EXPECT_TRUE(Log::contains("Stoping running sound"));

    rig.gc->Togle_BtnClicked();
    EXPECT_FALSE(rig.gc->run);
    EXPECT_FLOAT_EQ(rig.joystick->forwardSpeed, 2.0f);
    EXPECT_EQ(rig.runImage->sprite, "walk_icon");
    EXPECT_TRUE(Log::contains("Stoping walking sound"));
    EXPECT_FALSE(rig.walk->isPlaying());

    rig.gc->Run();
    EXPECT_TRUE(rig.walk->isPlaying());
    // Playing alone is not enough: a loop that is still muted from the fast pace would run without
    // being heard.
    EXPECT_FALSE(rig.walk->mute);
}

// The speed is written to the joystick component even while its object is inactive, so the value
// is already right when the object comes back. A skipped write would leave the icon and the speed
// in disagreement.
TEST_F(PaceAndSetupTest, TheToggleSetsTheJoystickSpeedEvenWhileTheJoystickIsSwitchedOff) {
    Rig rig = level(1);
    tick();
    rig.joystick->gameObject().setActive(false);  // an instructions panel covers the play
    rig.gc->Togle_BtnClicked();
    EXPECT_TRUE(rig.gc->run);
    EXPECT_FLOAT_EQ(rig.joystick->forwardSpeed, 3.0f);
    rig.joystick->gameObject().setActive(true);
    EXPECT_FLOAT_EQ(rig.joystick->forwardSpeed, 3.0f) << "back at the pace the toggle shows";
    EXPECT_FALSE(Log::contains("virtual joystick"));
}

// The text is the rounded-down Timer: 10.9 less one frame of 0.1 is 10.8, shown as 10. The
// countdown ends, and the mission is won, once Timer is 0.5 or less.
TEST_F(PaceAndSetupTest, ClearBySurvivingCountdownShowsWholeSecondsAndEndsAtHalfASecond) {
    Text* shownTime = nullptr;
    Rig rig = level(1, [&](Scene& s, Rig& r) {
        shownTime = &s.createObject("Time_text").addComponent<Text>();
        r.gc->Time_text = shownTime;
        r.gc->IstimeBasedfor_Clear = true;
        r.gc->Totaltimefor_Level = 10.9f;
    });
    Game_controller& gc = *rig.gc;
    tick(0.1f);
    EXPECT_EQ(shownTime->text, "10");
    EXPECT_NEAR(gc.Timer, 10.8f, 1e-4);
    // About 103 frames of 0.1 s lead from 10.8 to 0.5. The limit of 200 keeps a countdown that
    // never ends from hanging the test.
    int guard = 0;
    while (gc.IstimeBasedfor_Clear && guard++ < 200) {
        EXPECT_FALSE(gc.MissionAccomplished);
        tick(0.1f);
    }
    EXPECT_TRUE(gc.MissionAccomplished);
    EXPECT_LE(gc.Timer, 0.5f);
    // The last frame starts above 0.5 and takes 0.1, so Timer cannot fall below 0.4; the extra
    // 0.01 allows for float rounding.
    EXPECT_GT(gc.Timer, 0.39f);
    EXPECT_EQ(shownTime->text, "0");
    const float left = gc.Timer;
    tick(0.1f);
    EXPECT_FLOAT_EQ(gc.Timer, left) << "an ended countdown stands";
}

// With both flags set the two countdowns each take the frame time from the same Timer, so 0.1 s
// costs 0.2: 10.9 becomes 10.7. The 4.75 shown as 4 tells that the text is written after the
// subtraction.
TEST_F(PaceAndSetupTest, CountdownEdgeCases) {
    struct Case {
        const char* what;
        bool clear, level;
        float total, step;
        float timerAfter;
        const char* text;
    };
    const Case cases[] = {
        {"both flags: twice as fast", true, true, 10.9f, 0.1f, 10.7f, "10"},
        {"level countdown alone", false, true, 5.0f, 0.25f, 4.75f, "4"},
        {"a very long last frame shows a negative number", true, false, 0.2f, 1.0f, 0.2f - 1.0f / 3.0f, "-1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Engine::reset();
        Text* shownTime = nullptr;
        Rig rig = level(1, [&](Scene& s, Rig& r) {
            shownTime = &s.createObject("Time_text").addComponent<Text>();
            r.gc->Time_text = shownTime;
            r.gc->IstimeBasedfor_Clear = c.clear;
            r.gc->Time_Based = c.level;
            r.gc->Totaltimefor_Level = c.total;
        });
        tick(c.step);
        EXPECT_NEAR(rig.gc->Timer, c.timerAfter, 1e-4);
        EXPECT_EQ(shownTime->text, c.text);
    }
}

// The end of a Time_Based countdown clears its own flag and does not win the mission, unlike
// IstimeBasedfor_Clear. The 40 frames have to cover the 0.5 s from 1.0 down to 0.5.
TEST_F(PaceAndSetupTest, TheLevelCountdownEndsSilently) {
    Rig rig = level(12, [&](Scene&, Rig& r) {
        r.gc->Time_Based = true;
        r.gc->Totaltimefor_Level = 1.0f;
    });
    frames(40);
    EXPECT_FALSE(rig.gc->Time_Based);
    EXPECT_FALSE(rig.gc->MissionAccomplished);
    EXPECT_LE(rig.gc->Timer, 0.5f);
}

// The first instance is compared before the second load, because loading replaces its scene. After
// a reset nothing may be left pointing at a destroyed controller.
TEST_F(PaceAndSetupTest, TheControllerIsTheClassWideInstanceOfTheSceneLastLoaded) {
    Rig first = level(1);
    EXPECT_EQ(Game_controller::Instance(), first.gc);
    Rig second = level(2);
    EXPECT_EQ(Game_controller::Instance(), second.gc);
    Engine::reset();
    EXPECT_EQ(Game_controller::Instance(), nullptr);
}

}  // namespace

namespace {

// Scenes bind buttons by text, so these strings are keys that must match the registered spelling
// letter for letter. Renaming a member without its key breaks such bindings without a compile
// error.
TEST_F(PaceAndSetupTest, FieldsAndOperationsAreReachableByTheirNames) {
    Rig rig = level(1);
    Game_controller& gc = *rig.gc;
    gc.Door_close = clip("door_close", 0.8f);
    const Reflection r = gc.reflection();
    for (const char* name : {"MissionAccomplished", "Explsion_Occured", "Peek_nutton", "Player_On_Floor",
                             "Neighbour_Tied", "Case_Opened", "Door_Found", "weapon_num", "Weapons"})
        EXPECT_NE(r.findField(name), nullptr) << name;
    for (const char* name : {"OnclickPick", "Pick", "OnclickOpenDoor_Main", "OnclickPeek_Button", "Switch_Weapon",
                             "Activate_Night_Vision", "Togle_BtnClicked"})
        EXPECT_NE(r.findOperation(name), nullptr) << name;

    // A set clip reads back as its name and an empty reference as the word null.
    EXPECT_EQ(r.findField("Door_close")->get(), "door_close");
    EXPECT_EQ(r.findField("Scream_sound")->get(), "null");
    ASSERT_TRUE(r.findField("night_vision_color")->set("0.1 0.5 0.25 1"));
    EXPECT_EQ(gc.night_vision_color, (Color{0.1f, 0.5f, 0.25f, 1}));
    // The first number is valid, so this also shows that the text is parsed in full before the
    // colour is written.
    EXPECT_FALSE(r.findField("night_vision_color")->set("0.1 green"));
    EXPECT_EQ(gc.night_vision_color, (Color{0.1f, 0.5f, 0.25f, 1})) << "a bad colour changes nothing";

    // A tool operation bound to an object the scene lacks says so and changes nothing.
    const std::string args[] = {"No_such_effect"};
    // True means the operation was found and called, not that it had an effect; the log line tells
    // the difference.
    EXPECT_TRUE(gc.callOperation("Activate_Night_Vision", args));
    EXPECT_TRUE(Log::contains("night-vision effect"));
}

}  // namespace
