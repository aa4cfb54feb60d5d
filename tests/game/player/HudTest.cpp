// The in-level HUD: pause and resume, restart, home and next, the objective panels, the popup.
#include "PlayerFixture.h"
#include "game/levels/DayOutcome.h"
#include "game/levels/Mission_objective.h"
#include "game/levels/TimeManager.h"
#include "game/menu/MenuController.h"
#include "game/player/GameManager.h"
#include "game/player/Sound_controller.h"

using namespace playertest;

namespace {

// Drives a GamePlay_UiController through its buttons in scenes built in code, then checks panels,
// sounds, time scale, saved values and the active scene. Loading a level index runs buildHud,
// which wires a fresh controller and stores its parts in the fixture's one Hud; load() then runs a
// frame and returns a reference to that Hud. A later load or restart refills the same Hud, so
// pointers copied out earlier belong to the old scene. Time moves only when a test advances it
// with tick, frames or runFor.
struct Hud {
    Rig rig;
    GamePlay_UiController* ui = nullptr;
    GameObject* playPanel = nullptr;
    GameObject* pausePanel = nullptr;
    GameObject* rigObject = nullptr;  // Third_Person_Controller
    AudioSource* music = nullptr;
    Sound_controller* sounds = nullptr;
    GameObject* popup = nullptr;
    Text* popupText = nullptr;
};

// Wires the HUD as a level in play has it: play panel shown, pause panel and popup hidden. It runs
// inside the scene's builder, before the first frame, so the controller has its references when
// that frame comes.
void buildHud(Scene& s, Hud& h) {
    h.rig = PlayerTest::buildRig(s);
    h.ui = h.rig.hud;
    GameObject& root = h.ui->gameObject();
    h.playPanel = &s.createObject("PlayPanel", &root);
    h.pausePanel = &s.createObject("PausePanel", &root);
    h.pausePanel->setActive(false);
    // The position in this list is the panel number: pausing sets panel_number to 1 and shows the
    // second entry, resuming sets it to 0 and shows the first.
    h.ui->gameplay_panels = {h.playPanel, h.pausePanel};
    h.rigObject = &s.createObject("ThirdPersonRig");
    h.ui->Third_Person_Controller = h.rigObject;
    GameObject& musicObject = s.createObject("Music");
    h.music = &musicObject.addComponent<AudioSource>();
    h.music->clip = clip("level_music", 30.0f);
    h.music->loop = true;
    h.ui->gameplay_music = h.music;
    GameObject& clickObject = s.createObject("Click");
    h.ui->sound_source = &clickObject.addComponent<AudioSource>();
    h.ui->button_sound = clip("click", 0.1f);
    h.sounds = &s.createObject("Sounds").addComponent<Sound_controller>();
    h.ui->Allsound_sources = h.sounds;
    h.popup = &s.createObject("Popup", &root);
    h.popupText = &s.createObject("PopupText", h.popup).addComponent<Text>();
    h.popup->setActive(false);
    h.ui->not_enough_popup = h.popup;
    s.createObject("GameManager").addComponent<GameManager>();
}

class HudTest : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        // Scene 0 is the menu; 1 to 4 are HUD levels.
        std::vector<SceneEntry> list;
        list.push_back({"MainMenu", [](Scene& s) { s.createObject("Menu"); }});
        for (int i = 1; i <= 4; ++i)
            list.push_back({"Level" + std::to_string(i), [this](Scene& s) {
                                // Drops the pointers into the replaced scene before the new ones
                                // are filled in.
                                hud_ = Hud{};
                                buildHud(s, hud_);
                            }});
        Engine::get().setBuildList(std::move(list));
    }
    // The list is emptied while the fixture still exists, because its builders hold a pointer to
    // it and the engine lives on between tests.
    void TearDown() override {
        Engine::get().setBuildList({});
        PlayerTest::TearDown();
    }
    // Loads at once, then runs one frame so that the components have started before a test presses
    // anything. A failed load is reported by EXPECT, since ASSERT cannot be used in a function
    // that returns a value.
    Hud& load(int index) {
        EXPECT_TRUE(Engine::get().loadSceneNow(index));
        tick();
        return hud_;
    }
    Hud hud_;
};

// Value 3 pauses and value 1 resumes. The second half checks the same state in reverse, so
// anything pause switches off and resume forgets shows up here.
TEST_F(HudTest, PauseStopsPlayAndResumeBringsItBack) {
    Hud& h = load(2);
    h.music->play();
    GamePlay_UiController& ui = *h.ui;
    // Started directly, so the silence checked below can only come from the pause.
    h.rig.walk->play();

    ui.gameplay_buttons(3);
    EXPECT_EQ(ui.panel_number, 1);
    EXPECT_FALSE(h.playPanel->activeSelf());
    EXPECT_TRUE(h.pausePanel->activeSelf());
    EXPECT_FALSE(h.rigObject->activeSelf());
    EXPECT_TRUE(h.sounds->StopallSounds);
    EXPECT_TRUE(h.music->mute);
    EXPECT_FALSE(h.rig.walk->isPlaying()) << "the footsteps stop";
    EXPECT_FLOAT_EQ(Time::timeScale(), 0);
    EXPECT_TRUE(Log::contains("1    panel_number"));
    EXPECT_TRUE(Log::contains("in btn sound play"));

    ui.Joistick->gameObject().setActive(false);  // as a panel covering the play would leave it
    ui.gameplay_buttons(1);
    EXPECT_EQ(ui.panel_number, 0);
    EXPECT_TRUE(h.playPanel->activeSelf());
    EXPECT_FALSE(h.pausePanel->activeSelf());
    EXPECT_TRUE(h.rigObject->activeSelf());
    EXPECT_TRUE(ui.Joistick->gameObject().activeSelf());
    EXPECT_FALSE(h.sounds->StopallSounds);
    EXPECT_FALSE(h.music->mute);
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    EXPECT_TRUE(Log::contains("0    panel_number"));
}

// Here pausing switches off the object that carries the game controller itself. The footsteps must
// still be reached and stopped, whatever the order in which the HUD switches the rig off and
// silences it.
TEST_F(HudTest, PauseStopsTheFootstepsAlsoWhenTheSwitchedOffRigHoldsThePlayerBody) {
    Hud& h = load(2);
    // The body (with its footstep loops) is part of the movement rig; the loop sources sit apart.
    h.ui->Third_Person_Controller = h.rig.body;
    // Detached from the body, the loops do not go quiet just because the body is switched off; the
    // pause has to stop them itself.
    h.rig.walk->gameObject().setParent(nullptr);
    h.rig.running->gameObject().setParent(nullptr);
    h.rig.gc->Run();
    ASSERT_TRUE(h.rig.walk->isPlaying());
    h.ui->gameplay_buttons(3);
    EXPECT_FALSE(h.rig.body->activeSelf());
    EXPECT_FALSE(h.rig.walk->isPlaying());
    EXPECT_FALSE(Log::contains("Looping_soundEffects is missing"));
}

// The timer and its warning are added after the level's first frame, so a HUD that looked for them
// only at the start would miss them.
TEST_F(HudTest, PauseMutesTheLevelTimersWarningAndResumeUnmutesIt) {
    Hud& h = load(2);
    Scene& s = Engine::get().activeScene();
    GameObject& warning = s.createObject("Warning");
    AudioSource& beep = warning.addComponent<AudioSource>();
    warning.setActive(false);  // hidden until the warning, but muted all the same
    s.createObject("Timer").addComponent<TimeManager>().warning_source = &warning;
    h.ui->gameplay_buttons(3);
    EXPECT_TRUE(beep.mute);
    h.ui->gameplay_buttons(1);
    EXPECT_FALSE(beep.mute);
}

// A musicState of 1 means the music is off. Both starting values are needed: with false, a pause
// that muted anyway would fail, and with true, a resume that unmuted anyway would fail.
TEST_F(HudTest, WithTheMusicOffPauseAndResumeLeaveTheMusicMuteAlone) {
    Prefs::setInt("musicState", 1);
    for (const bool muted : {false, true}) {
        SCOPED_TRACE(muted ? "muted" : "unmuted");
        Hud& h = load(1);
        h.music->mute = muted;
        h.ui->gameplay_buttons(3);
        EXPECT_EQ(h.music->mute, muted);
        h.ui->gameplay_buttons(1);
        EXPECT_EQ(h.music->mute, muted);
    }
}

TEST_F(HudTest, RestartReloadsTheLevelAndClicksOnlyWhenNotPaused) {
    struct Case {
        bool paused;
        int clicks;
    };
    for (const Case c : {Case{true, 0}, Case{false, 1}}) {
        SCOPED_TRACE(c.paused ? "from the pause panel" : "from the play panel");
        Hud& h = load(3);
        // h refers to hud_, which the reload overwrites, so the old controller is kept in a Ref of
        // its own. A Ref turns false once its object is destroyed.
        const Ref<GamePlay_UiController> before = h.ui;
        if (c.paused) h.ui->gameplay_buttons(3);
        // Clears the lines the pause has just logged, so that the counts below belong to the
        // restart alone.
        Log::clear();
        h.ui->gameplay_buttons(2);
        EXPECT_EQ(logCount("in btn sound play"), c.clicks);
        EXPECT_EQ(logCount("    panel_number"), 1);
        tick();  // the load takes effect at the start of the next frame
        EXPECT_EQ(Engine::get().activeScene().buildIndex(), 3);
        EXPECT_FALSE(before) << "the old copy of the level is gone";
        EXPECT_NE(hud_.ui, nullptr);
        // Matters most in the paused round, where the restart is pressed with the time scale at 0.
        EXPECT_FLOAT_EQ(Time::timeScale(), 1) << "the new HUD runs at normal speed";
    }
}

// LevelNumber goes up by one only when the scene is the one right after it. Scene 3 with 2 saved
// gives 3; scene 2 or 1 with 2 saved is a replay and leaves 2; scene 4 with 0 saved skips levels
// and leaves 0.
TEST_F(HudTest, NextRaisesLevelNumberOnlyFromTheNewestLevelAndGoesToTheLevelsScreen) {
    struct Case {
        int scene, levelNumber, after;
    };
    for (const Case c : {Case{3, 2, 3}, Case{2, 2, 2}, Case{1, 2, 2}, Case{1, 0, 1}, Case{4, 0, 0}}) {
        SCOPED_TRACE(testing::Message() << "scene " << c.scene << " LevelNumber " << c.levelNumber);
        // This flag is static and outlives the scene, so without the reset a later round would
        // pass on the value left by an earlier one.
        MenuController::Calledfrom_LevelsNext = false;
        Prefs::setInt("LevelNumber", c.levelNumber);
        Hud& h = load(c.scene);
        h.ui->gameplay_buttons(5);
        EXPECT_EQ(Prefs::getInt("LevelNumber", 0), c.after);
        EXPECT_TRUE(MenuController::Calledfrom_LevelsNext);
        tick();
        EXPECT_EQ(Engine::get().activeScene().buildIndex(), c.scene) << "the menu loads in the background";
        tick();
        tick();
        EXPECT_EQ(Engine::get().activeScene().buildIndex(), 0);
    }
}

// Scene 3 with 2 saved would normally raise LevelNumber to 3. A day marked as lost blocks that,
// but the way to the levels screen stays open.
TEST_F(HudTest, NextFromADayLostFirstUnlocksNothing) {
    MenuController::Calledfrom_LevelsNext = false;
    Prefs::setInt("LevelNumber", 2);
    Hud& h = load(3);
    // Marked after the load, so that starting the level cannot have replaced the outcome under
    // test.
    game::DayOutcome::current().markLost();  // caught, and then a waiting finish routine cleared it
    h.ui->gameplay_buttons(5);
    EXPECT_EQ(Prefs::getInt("LevelNumber", 0), 2);
    EXPECT_TRUE(MenuController::Calledfrom_LevelsNext);
}

// Home goes to build index 0 and puts the time scale back to 1. Next_Btn_Clicked loads the
// following index directly, 2 to 3, unlike gameplay_buttons(5), which leads to the menu.
TEST_F(HudTest, HomeAndNextButtonsChangeScene) {
    Hud& h = load(2);
    Time::setTimeScale(0);
    h.ui->Home_Btn_Clicked();
    EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    tick();
    EXPECT_EQ(Engine::get().activeScene().buildIndex(), 0);

    // again, last and h are the same object, hud_; after this load h.ui is the new controller too.
    Hud& again = load(2);
    again.ui->Next_Btn_Clicked();
    frames(3);
    EXPECT_EQ(Engine::get().activeScene().buildIndex(), 3);

    Hud& last = load(4);
    last.ui->Next_Btn_Clicked();  // there is no scene 5: a log line, the level stays
    frames(3);
    EXPECT_EQ(Engine::get().activeScene().buildIndex(), 4);
}

TEST_F(HudTest, ValuesOutsideOneToFiveOnlyLogThePanel) {
    Hud& h = load(1);
    for (const int value : {0, 6, -3}) {
        Log::clear();
        h.ui->gameplay_buttons(value);
        // The whole log is compared, so an extra line such as the button click would fail as well.
        // 0 and 6 are the values just outside the range.
        EXPECT_EQ(Log::lines(), std::vector<std::string>{"0    panel_number"});
        EXPECT_TRUE(h.playPanel->activeSelf());
        EXPECT_FLOAT_EQ(Time::timeScale(), 1);
    }
}

// Follows the objective through three presses: closing it starts play, opening it again stops
// play, closing it the second time only clears the screen. Each press relies on the state the one
// before left.
TEST_F(HudTest, ObjectivePanelsStartAndStopPlay) {
    GameObject* objective = nullptr;
    GameObject* again = nullptr;
    GameObject* control = nullptr;
    Hud& h = load(1);
    Scene& s = Engine::get().activeScene();
    objective = &s.createObject("Objective");
    again = &s.createObject("ObjectiveAgain");
    again->setActive(false);
    control = &s.createObject("PauseButton");
    control->setActive(false);
    GamePlay_UiController& ui = *h.ui;
    ui.Mission_objective = objective;
    ui.Mission_objective_dubara = again;
    ui.objectsShowWithCloseBtn = {control};
    // Switched off first, so that finding it on after the close proves the close did it.
    ui.Joistick->gameObject().setActive(false);

    auto& typist = s.createObject("Typist").addComponent<Mission_objective>();
    typist.Char_array = "Eat the food";
    ui.M_objectiveScript = typist;

    ui.OnClickCloseBUtton();
    // Closing does not wait for the typing: the index jumps to the end of the text.
    EXPECT_EQ(typist.character_index, typist.textLength()) << "the objective text is finished";
    EXPECT_TRUE(GameManager::gameStart);
    EXPECT_FALSE(objective->activeSelf());
    EXPECT_TRUE(control->activeSelf());
    EXPECT_TRUE(ui.Joistick->gameObject().activeSelf());

    ui.OnClickObjectiveBUtton();
    EXPECT_FALSE(GameManager::gameStart);
    EXPECT_TRUE(again->activeSelf());
    EXPECT_FALSE(ui.Joistick->gameObject().activeSelf());

    ui.OnClickCloseDubaraButton();
    EXPECT_FALSE(again->activeSelf());
    EXPECT_TRUE(ui.Joistick->gameObject().activeSelf());
    EXPECT_FALSE(GameManager::gameStart) << "closing the objective shown again does not restart play";
}

TEST_F(HudTest, PriceLabelReadsPriceLineBreakBlankName) {
    Hud& h = load(1);
    h.ui->Show_Price(25, "Vase");
    EXPECT_TRUE(h.rig.priceLabel->activeSelf());
    EXPECT_EQ(h.rig.priceLabel->getComponent<Text>()->text, "25\n Vase");
    h.ui->Hide_Price();
    EXPECT_FALSE(h.rig.priceLabel->activeSelf());
    // Called by name, the price and the name come as one text.
    const std::string args[] = {"40 Gold Watch"};
    // The single text is split at the first space: 40 is the price, and the rest, with its own
    // space, is the name.
    EXPECT_TRUE(h.ui->callOperation("Show_Price", args));
    EXPECT_EQ(h.rig.priceLabel->getComponent<Text>()->text, "40\n Gold Watch");
}

TEST_F(HudTest, ASecondPopupWhileOneShowsIsDropped) {
    Hud& h = load(1);
    Time::setTimeScale(0);  // the popup runs on real time
    // The routine runs up to its first wait inside startRoutine, so the popup can be checked
    // without a frame in between.
    h.ui->startRoutine(h.ui->Display_not_enough_popup("Not enough cash"));
    EXPECT_TRUE(h.popup->activeSelf());
    EXPECT_EQ(h.popupText->text, "Not enough cash");
    runFor(0.5);
    h.ui->startRoutine(h.ui->Display_not_enough_popup("Video not ready"));
    EXPECT_EQ(h.popupText->text, "Not enough cash");
    // 0.5 and 0.95 make 1.45 s, just short of the end; the next 0.1 passes 1.5 s. Had the second
    // request restarted the wait, the popup would stay until 2.0 s.
    runFor(0.95);
    EXPECT_TRUE(h.popup->activeSelf()) << "the first shows for its full 1.5 s";
    runFor(0.1);
    EXPECT_FALSE(h.popup->activeSelf());
    EXPECT_EQ(h.popupText->text, "");
    runFor(2.0);
    EXPECT_FALSE(h.popup->activeSelf()) << "the second is never shown";
}

TEST_F(HudTest, MusicStartsOnlyWhenMusicIsOn) {
    for (const int state : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "musicState " << state);
        Prefs::setInt("musicState", state);
        Hud& h = load(1);
        h.music->playOnAwake = true;
        // Disabled first, so an enabled source afterwards is the work of PlayGameplayMusic. State
        // 0 is music on.
        h.music->setEnabled(false);
        h.ui->PlayGameplayMusic(h.music);
        EXPECT_EQ(h.music->enabled(), state == 0);
    }
}

}  // namespace
