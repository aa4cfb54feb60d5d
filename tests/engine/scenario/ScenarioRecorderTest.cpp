// A game recorded as it is played replays to the same state: a small yard with a walking body,
// a button, the saved state and the random source, driven through PlayerInput as the window's
// input is, then the recording run by a ScenarioRunner from a fresh start.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <memory>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/input/PlayerInput.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scenario/ScenarioRecorder.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"
#include "engine/visual/Camera.h"
#include "tests/engine/store/TempDir.h"

using namespace engine;

namespace {

// It lives outside the scene, so building the scene anew or calling Engine::reset does not clear
// it. SetUp zeroes it, and a test that plays twice must zero it again in between.
int gClicks = 0;

// The build list holds this function under the name "Yard", so the recorded game and its replay
// start from the same objects. stateNow looks up "Player" and "Main Camera" by these names.
void buildYard(Scene& s) {
    GameObject& floor = s.createObject("Floor");
    // The box is 1 high and centred half a unit below zero, which puts the surface the body walks
    // on at y = 0.
    floor.transform().setPosition({0, -0.5f, 0});
    floor.addComponent<BoxCollider>().size = {100, 1, 100};
    GameObject& p = s.createObject("Player");
    p.transform().setPosition({0, 1, 0});
    p.addComponent<CapsuleCollider>();
    auto& rb = p.addComponent<Rigidbody>();
    rb.constraints = FreezeRotation;
    s.createObject("Main Camera", &p).addComponent<Camera>();
    GameObject& canvas = s.createObject("HUD");
    canvas.addComponent<Canvas>();
    GameObject& js = s.createObject("Joystick", &canvas);
    auto& jr = js.addComponent<UiRect>();
    jr.anchorMin = jr.anchorMax = {0, 0};
    jr.position = {200, 190};
    jr.size = {220, 220};
    js.addComponent<Joystick>().target = Ref<GameObject>(p);
    GameObject& b = s.createObject("Bell", &canvas);
    auto& br = b.addComponent<UiRect>();
    br.anchorMin = br.anchorMax = {0, 0};
    // The tests tap at 1100, 200, so the tap, this position and the text edited in the second test
    // have to change together.
    br.position = {1100, 200};
    br.size = {100, 100};
    b.addComponent<Image>();
    auto& button = b.addComponent<Button>();
    // This gives the button a second way to be clicked: the first test taps it at frame 5 and
    // presses the hotkey at frame 70.
    button.hotkey = "action";
    // What a click does depends on the random source, so a replay that drifts from it shows.
    button.bind([] { gClicks += 1 + Random::range(0, 100); });
}

// Floats are compared exactly, without a tolerance: a replay that differs in the last bit of a
// position counts as a different game.
struct State {
    Vec3 position;
    Quat rotation;
    Vec3 camera;
    int clicks;
    float nextRandom;
    bool operator==(const State&) const = default;
};

// Reading the state draws a number from the random source and so moves it on. Two calls in a row
// give different values for nextRandom, so take it once per run. The yard has to be the active
// scene, as the objects found are used unchecked.
State stateNow() {
    GameObject* p = Engine::get().activeScene().find("Player");
    return {p->transform().position(), p->transform().rotation(), p->findChild("Main Camera")->transform().localEulerAngles(),
            gClicks, Random::value()};
}

class ScenarioRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Engine::get().setBuildList({{"Yard", buildYard}});
        store = Store::inMemory();
        // Prefs is handed a plain pointer while the fixture keeps the ownership, so TearDown has
        // to detach it before the store member is destroyed.
        Prefs::use(store.get());
        gClicks = 0;
    }
    void TearDown() override {
        // The recorder is a local of the test body, so the tap must not still point at it if the
        // body ended early.
        PlayerInput::setTap(nullptr);
        Engine::reset();
        Prefs::use(nullptr);
    }
    std::unique_ptr<Store> store;
};

}  // namespace

TEST_F(ScenarioRecorderTest, ReplayingARecordingReachesTheSameStateFrameForFrame) {
    // These are set before the recording begins and wiped before the replay, so finding them again
    // at the end shows that the recording carries them.
    Prefs::setInt("Coins", 3);
    Prefs::setString("Name", "12");  // a text that reads as a number stays a text
    Prefs::setString("Motto", "say \"hi\"\n\x01\\");
    ScenarioRecorder rec;
    // The seed noted here has to be the one given to Random::seed below, or the replay would draw
    // other numbers. The note has a line break to show that it cannot spill into the script as a
    // command.
    rec.begin("Yard", 42, std::chrono::system_clock::now(), 1280, 720, "a test\nof two lines");
    Random::seed(42);
    Engine::get().loadSceneNow(0);
    PlayerInput::setTap(&rec);
    for (int frame = 0; frame < 120; ++frame) {
        if (frame == 5) PlayerInput::tap(1100, 200);
        if (frame >= 10 && frame < 60) PlayerInput::stick(0.4f, 0.9f);
        if (frame == 60) PlayerInput::stick(0, 0);
        if (frame % 3 == 0) PlayerInput::turn(1.37f, frame < 50 ? 0.73f : -0.41f);
        if (frame == 70) PlayerInput::pressHotkey("action");
        // The window's steps wander with its frame times.
        const float step = ScenarioRecorder::exactStep(1.0f / 60.0f + 0.004f * std::sin(static_cast<float>(frame)));
        // The recorder and the engine get the very same step, and the input of a frame is sent
        // before its step is noted.
        rec.frame(step);
        Engine::get().tick(step);
    }
    rec.end();
    PlayerInput::setTap(nullptr);
    const State recorded = stateNow();
    // Each click adds 1 plus a draw that may be 0, so more than 2 means that a draw really entered
    // the count. Together with the distance walked, this keeps two games in which nothing happened
    // from passing as equal.
    ASSERT_GT(recorded.clicks, 2);
    ASSERT_GT(glm::length(recorded.position - Vec3(0, 1, 0)), 1.0f);

    // Clicks and saved values are cleared, but the random source is not reseeded here, so the
    // match below depends on the replay setting the seed itself.
    gClicks = 0;
    Prefs::deleteAll();
    ScenarioRunner runner;
    const ScenarioResult result = runner.runText(rec.text(), "recorded.scn");
    ASSERT_TRUE(result.passed) << result.message() << "\n" << rec.text().substr(0, 2000);
    EXPECT_EQ(runner.framesRun(), 120);
    EXPECT_EQ(stateNow(), recorded);
    EXPECT_EQ(Prefs::getInt("Coins"), 3);
    EXPECT_EQ(Prefs::getString("Name", "none"), "12");
    // The fallback of -1 comes back because the value is still a text, though "12" would read as a
    // number.
    EXPECT_EQ(Prefs::getInt("Name", -1), -1);
    EXPECT_EQ(Prefs::getString("Motto"), "say \"hi\"\n\x01\\");
    // The replay played on a store of its own: the one the game had is left alone.
    EXPECT_EQ(store->size(), 0u);
}

// A replay that meets a different game says where it parted: the tap finds nothing there.
TEST_F(ScenarioRecorderTest, AReplayOfAnotherGameFailsAtTheLineWhereItParts) {
    ScenarioRecorder rec;
    rec.begin("Yard", 1, std::chrono::system_clock::now(), 1280, 720);
    Engine::get().loadSceneNow(0);
    PlayerInput::setTap(&rec);
    rec.frame(ScenarioRecorder::exactStep(1 / 60.0f));
    Engine::get().tick(1 / 60.0f);
    PlayerInput::tap(1100, 200);
    rec.end();
    PlayerInput::setTap(nullptr);
    std::string text = rec.text();
    // The 12 is the length of "tap 1100 200". The new spot is well away from both the bell and the
    // joystick.
    text.replace(text.find("tap 1100 200"), 12, "tap 600 600");
    ScenarioRunner runner;
    const ScenarioResult result = runner.runText(text, "edited.scn");
    EXPECT_FALSE(result.passed);
    EXPECT_NE(result.message().find("tap 600 600"), std::string::npos) << result.message();
}

TEST_F(ScenarioRecorderTest, TheFileIsWrittenWholeAndAFolderIsRefused) {
    testutil::TempDir dir;
    ScenarioRecorder rec;
    rec.begin("Yard", 1, std::chrono::system_clock::now(), 1280, 720);
    rec.end();
    std::string error;
    EXPECT_FALSE(rec.save(dir.path(), &error));
    EXPECT_NE(error.find("is a folder"), std::string::npos);
    EXPECT_FALSE(rec.save({}, &error));
    const auto file = dir / "game.scn";
    // The older content shows that saving replaces a file and does not append to it.
    testutil::writeFile(file, "an older recording");
    ASSERT_TRUE(rec.save(file, &error)) << error;
    EXPECT_EQ(testutil::readFile(file), rec.text());
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".part"));
    EXPECT_FALSE(rec.save(dir.path() / "no such folder" / "game.scn", &error));
}

// Any text goes into the file as one word that reads back to itself.
TEST(ScenarioRecorderWords, QuotedTextsAndNumbersReadBackExactly) {
    for (const std::string& text : {std::string(""), std::string("plain"), std::string("a \"b\" \\c\\"),
                                   std::string("lines\nand\r\ttabs\x7f"), std::string("\x01\x1f # not a comment"),
                                   std::string("caf\xC3\xA9")}) {
        // Two plain words come first, so the quoted text must be the third and last one; even the
        // empty text has to count as a word.
        const auto words = ScenarioRunner::tokenize("field type " + ScenarioRecorder::quote(text));
        ASSERT_TRUE(words);
        ASSERT_EQ(words->size(), 3u);
        EXPECT_EQ((*words)[2], text);
    }
    for (const float v : {0.1f, -1.37f, 1e-7f, 123456.789f, 0.33333334f}) {
        // The text is parsed as a double and then narrowed, and must land on the same float. With
        // too few digits, 0.33333334f written as 0.333333 would not.
        const auto back = reflect_detail::parseDouble(ScenarioRecorder::number(v));
        ASSERT_TRUE(back);
        EXPECT_EQ(static_cast<float>(*back), v);
    }
    // Steps are held between 0.0001 and 1, since the runner refuses a step of 0 or 1.5.
    EXPECT_EQ(ScenarioRecorder::exactStep(0), 0.0001f);
    EXPECT_EQ(ScenarioRecorder::exactStep(5), 1.0f);
}
