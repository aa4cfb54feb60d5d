// House files: every one in the build loads without a problem and passes the scene validator; a
// faulty file is refused whole with every problem at once, each at its line and with the nearest
// known name where one fits; problems only the built scene can show (references to objects that
// are not there, values the component will not take) are reported the same way; the example of
// docs/houses.md builds.
#include <algorithm>
#include <fstream>
#include <sstream>

#include "SceneFixture.h"
#include "engine/audio/AudioSource.h"
#include "game/Names.h"
#include "game/player/Game_controller.h"
#include "scenes/SceneValidator.h"
#include "scenes/houses/HouseFiles.h"
#include "scenes/kit/HouseLoader.h"

using namespace scenetest;
using scenes::kit::HouseLoader;
using scenes::kit::HouseProblem;
using scenes::kit::HouseProblems;

namespace {

class HouseFileTest : public SceneTest {
protected:
    // Builds the text into a fresh fixture scene.
    static HouseProblems build(std::string_view text, const std::string& name = "test.toml") {
        HouseProblems problems(name);
        Engine::get().loadFixture([&](Scene& s) { problems = HouseLoader::build(s, text, name); });
        return problems;
    }
    // Whether a problem on `line` says `words`.
    static bool has(const HouseProblems& p, int line, std::string_view words) {
        // The line must match exactly, while the words may stand anywhere in the message, so a
        // test need not repeat the whole text.
        const auto all = p.sorted();
        return std::any_of(all.begin(), all.end(),
                           [&](const HouseProblem& x) { return x.line == line && x.message.find(words) != std::string::npos; });
    }
};

TEST_F(HouseFileTest, EveryHouseFileBuildsAndPassesTheSceneValidator) {
    // With an empty list the loop below would check nothing and pass.
    ASSERT_FALSE(scenes::HouseFiles::all().empty());
    for (const scenes::EmbeddedFile& file : scenes::HouseFiles::all()) {
        SCOPED_TRACE(std::string(file.name));
        const HouseProblems problems = build(file.text, std::string(file.name) + ".toml");
        EXPECT_TRUE(problems.empty()) << problems.text();
        const auto findings = scenes::SceneValidator::check(Engine::get().activeScene());
        for (const auto& f : findings) ADD_FAILURE() << f.message();
    }
}

TEST_F(HouseFileTest, AFaultyFileIsRefusedWholeWithEveryProblemAtOnce) {
    const char* text = R"([day]
objective = "Test day"
start = [0, -8]
timer = -5
[house]
name = "Box"
storeys = 1
things = [
  { kind = "sofaa", name = "Sofa", at = [0, 1] },
  { kind = "plant", name = "Plant", at = [0, "x"] },
  { kind = "plant", name = "Plant", at = [1, 1], colour = "oak" },
  { kind = "wall", name = "Wall", from = [0, 0], to = [4, 0], color = "creme", openings = { door = [1, 2, 0, 2.1] } },
  { kind = "window", name = "Window", opening = "Wall.dor" },
  { kind = "stairs", name = "Stairs", foot = [0, 0], run = 3 },
  { kind = "plant", at = [0, 0] },
  { kind = "wall", name = "Slant", from = [0, 0], to = [3, 3], color = "cream" },
  { name = "Nothing" },
  { kind = "vase", at = [0, 1.2, 9999] },
]
[[rooom]]
name = "Hall"
[set]
"Player.MustEatatleat_Count" = 1
)";
    const HouseProblems p = build(text, "bad.toml");
    struct Expected {
        int line;
        const char* words;
    };
    const Expected expected[] = {
        {4, "timer of [day] must be a number from 0 to 3600, found -5"},
        {9, "unknown kind \"sofaa\" (did you mean \"sofa\"?)"},
        {10, "at of \"plant\" must be [x, z] or [x, height, z]"},
        {11, "two objects named \"Plant\" (the other is on line 10)"},
        {11, "unknown field \"colour\" for \"plant\""},
        {12, "(did you mean \"cream\"?)"},
        {13, "there is no opening \"Wall.dor\" in the walls above this line (did you mean \"Wall.door\"?)"},
        {14, "must start on a storey with one above it"},
        {15, "\"plant\" needs a name"},
        {16, "must run along x or along z"},
        {17, "a thing needs \"kind\""},
        {18, "out of range"},
        {20, "unknown section \"rooom\" (did you mean \"room\"?)"},
        {23, "\"Player.MustEatatleat_Count\" is not \"Object/Component.field\""},
    };
    for (const Expected& e : expected) EXPECT_TRUE(has(p, e.line, e.words)) << e.line << ": " << e.words << "\nfound:\n" << p.text();
    EXPECT_EQ(p.size(), std::size(expected)) << p.text();
    EXPECT_EQ(p.sorted()[1].text(), "bad.toml:9: unknown kind \"sofaa\" (did you mean \"sofa\"?)");
    EXPECT_TRUE(Engine::get().activeScene().objects().empty()) << "a refused file builds nothing";
}

TEST_F(HouseFileTest, ProblemsOnlyTheBuiltSceneShowsAreReportedAtTheirLines) {
    const char* text = R"([day]
objective = "Test day"
start = [0, -8]
[house]
name = "Box"
things = [{ kind = "floor", name = "Floor", area = [0, 0, 4, 4], color = "oak" }]
[[room]]
name = "Room"
things = [
  { kind = "food", name = "Pie", at = [1, 0.8, 1] },
  { kind = "offer", offer = "eat", name = "Eat_offer", at = [1, 1, 1], size = [2, 2, 2], subject = "Nobody" },
]
[set]
"Player/Game_controller.MustEatatleat_Count" = 2
"Player/Game_controller.Oil_Object" = "Room/Pie"
"Player/Game_controller.Musteat" = 1
"Player/Game_controler.MustEatatleat_Count" = 1
"Nowhere/Game_controller.MustEatatleat_Count" = 1
"Player/Game_controller.Time_text" = "Pie"
"Player/Game_controller.Banana_ObjectLevel13" = "Ghost"
"Player/Game_controller.PlayertoOpen_mainDoor" = "maybe"
)";
    const HouseProblems p = build(text);
    EXPECT_TRUE(has(p, 11, "subject of \"offer\": there is no object \"Nobody\"")) << p.text();
    EXPECT_TRUE(has(p, 16, "Game_controller has no field")) << p.text();
    EXPECT_TRUE(has(p, 17, "has no component Game_controler (did you mean \"Game_controller\"?)")) << p.text();
    EXPECT_TRUE(has(p, 18, "there is no object \"Nowhere\"")) << p.text();
    // Pie exists, so the complaint is about its kind and not about a missing object, in contrast
    // to Ghost on the next line.
    EXPECT_TRUE(has(p, 19, "\"Pie\" has no component of the kind this field refers to")) << p.text();
    EXPECT_TRUE(has(p, 20, "there is no object \"Ghost\"")) << p.text();
    EXPECT_TRUE(has(p, 21, "takes a bool value")) << p.text();
    EXPECT_EQ(p.size(), 7u) << p.text();
    // The values that were sound took effect.
    auto* gc = Engine::get().activeScene().findObjectOfType<game::Game_controller>();
    // The scene stands here in spite of seven problems, unlike the faulty file above, which leaves
    // no objects.
    ASSERT_NE(gc, nullptr);
    EXPECT_EQ(gc->MustEatatleat_Count, 2);
    // The file wrote the path Room/Pie. findAny looks the object up by its bare name and must give
    // the same one.
    EXPECT_EQ(gc->Oil_Object.get(), Engine::get().activeScene().findAny("Pie"));
}

TEST_F(HouseFileTest, UnreadableTextGivesOneProblemAtItsLine) {
    const HouseProblems broken = build("[day]\nobjective = \"x\"\nstart = [0, \n", "broken.toml");
    ASSERT_EQ(broken.size(), 1u) << broken.text();
    EXPECT_EQ(broken.sorted()[0].file, "broken.toml");
    EXPECT_GE(broken.sorted()[0].line, 3);
    const HouseProblems empty = build("");
    EXPECT_TRUE(has(empty, 1, "a house file needs a [day] section")) << empty.text();
    // One byte above the size limit. check works on the text alone, with no scene to fill.
    EXPECT_EQ(HouseLoader::check(std::string(HouseLoader::kMaxFileSize + 1, '#'), "huge.toml").size(), 1u);
}

TEST_F(HouseFileTest, TheExampleOfTheDocsBuilds) {
    std::ifstream in(std::string(TIPTOE_SOURCE_DIR) + "/docs/houses.md");
    ASSERT_TRUE(in) << "docs/houses.md not found";
    std::stringstream all;
    all << in.rdbuf();
    const std::string doc = all.str();
    // The marker, the line break and the opening fence are matched as one string, so another TOML
    // block in the document cannot be taken for the example.
    const std::string open = "<!-- example -->\n```toml\n";
    const auto from = doc.find(open);
    ASSERT_NE(from, std::string::npos) << "the example is marked <!-- example --> before its ```toml block";
    const auto to = doc.find("```", from + open.size());
    const std::string example = doc.substr(from + open.size(), to - from - open.size());
    const HouseProblems p = build(example, "example.toml");
    EXPECT_TRUE(p.empty()) << p.text();
    EXPECT_TRUE(scenes::SceneValidator::check(Engine::get().activeScene()).empty());
}

}  // namespace

TEST_F(HouseFileTest, ADeeplyNestedKeyIsRefusedBeforeReading) {
    std::string deep = "a";
    for (int i = 0; i < 35'000; ++i) deep += ".a";
    // The same key of 35,001 parts is tried as a section header and as a plain key, because dots
    // can nest in both.
    for (const std::string& text : {"[" + deep + "]\n", deep + " = 1\n"}) {
        const HouseProblems p = build(text);
        ASSERT_EQ(p.size(), 1u) << p.text().substr(0, 200);
        EXPECT_EQ(p.sorted()[0].text(), "test.toml:1: a key has more than 16 parts");
    }
}

TEST_F(HouseFileTest, ALevelScriptsSoundsWaitSwitchedOffBehindTheFirstAndAnUnknownClipIsRefused) {
    const char* text = R"([day]
objective = "Test day"
start = [0, -8]
[house]
name = "Box"
things = [{ kind = "floor", name = "Floor", area = [0, 0, 4, 4], color = "oak" }]
[[room]]
name = "Script"
things = [{ kind = "level_script", script = "Level14_manager", at = [1, 1, 2], sounds = ["baby_cry", "baby_laugh"] }]
)";
    const HouseProblems built = build(text);
    ASSERT_TRUE(built.empty()) << built.text();
    // The file gives this thing no name, so it is looked up under the default, Level_script.
    GameObject* script = Engine::get().activeScene().findAny("Level_script");
    ASSERT_NE(script, nullptr);
    const auto sources = script->getComponents<engine::AudioSource>();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_TRUE(sources[0]->enabled());
    EXPECT_FALSE(sources[1]->enabled());
    EXPECT_TRUE(sources[1]->playOnAwake && sources[1]->loop) << "switching it on starts the loop";
    EXPECT_FLOAT_EQ(script->transform().position().z, 2.0f);

    const std::string unknown = std::string(text).replace(std::string(text).find("baby_laugh"), 10, "baby_giggle");
    EXPECT_TRUE(has(build(unknown), 9, "each of sounds must name a known clip"));
}

TEST_F(HouseFileTest, WithSoundsWaitEveryScriptSoundWaitsSwitchedOffToPlayOnce) {
    const char* text = R"([day]
objective = "Test day"
start = [0, -8]
[house]
name = "Box"
things = [{ kind = "floor", name = "Floor", area = [0, 0, 4, 4], color = "oak" }]
[[room]]
name = "Script"
things = [{ kind = "level_script", script = "Level15_manager", sounds = ["door_close"], sounds_wait = true }]
)";
    const HouseProblems built = build(text);
    ASSERT_TRUE(built.empty()) << built.text();
    GameObject* script = Engine::get().activeScene().findAny("Level_script");
    ASSERT_NE(script, nullptr);
    auto* slam = script->getComponent<engine::AudioSource>();
    ASSERT_NE(slam, nullptr);
    // Without sounds_wait the first source would start enabled, as in the test above. Here even
    // that one waits, and with loop off it sounds once.
    EXPECT_FALSE(slam->enabled());
    EXPECT_FALSE(slam->loop);
    slam->setEnabled(true);
    // No frame runs in between, so the sound has to start within setEnabled itself.
    EXPECT_TRUE(slam->isPlaying()) << "switching it on plays it";
}

TEST_F(HouseFileTest, AHiddenFrontDoorWaitsInTheDoorwayOfTheShownOne) {
    // Openings are measured along the wall from its start. From x = -2, the stretch 1.4 to 2.6
    // gives a doorway from x = -0.6 to 0.6, and both doors name it.
    const char* text = R"([day]
objective = "Test day"
start = [0, -8]
[house]
name = "Box"
things = [
  { kind = "floor", name = "Floor", area = [-2, 0, 2, 4], color = "oak" },
  { kind = "wall", name = "Wall_front", from = [-2, 0], to = [2, 0], color = "cream", openings = { door = [1.4, 2.6, 0, 2.2] } },
]
[[room]]
name = "Doors"
things = [
  { kind = "main_door", name = "Main_door", opening = "Wall_front.door" },
  { kind = "main_door", name = "Main_door_shut", opening = "Wall_front.door", hidden = true },
]
)";
    const HouseProblems built = build(text);
    ASSERT_TRUE(built.empty()) << built.text();
    Scene& s = Engine::get().activeScene();
    GameObject* shown = s.findAny("Main_door");
    // findAny finds inactive objects too, which the check of the hidden door depends on.
    GameObject* waiting = s.findAny("Main_door_shut");
    ASSERT_TRUE(shown && waiting);
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_FALSE(waiting->activeSelf());
    EXPECT_LT(engine::math::distance(shown->transform().position(), waiting->transform().position()), 1e-4f);
}

TEST_F(HouseFileTest, TheFrontDoorsPorchStandsOnTheStreetSideWhicheverWayTheLeafSwings) {
    for (const char* swing : {"true", "false"}) {
        SCOPED_TRACE(swing);
        const std::string text = std::string(R"([day]
objective = "Test day"
start = [0, -8]
[house]
name = "Box"
things = [
  { kind = "floor", name = "Floor", area = [-2, 0, 2, 4], color = "oak" },
  { kind = "wall", name = "Wall_front", from = [-2, 0], to = [2, 0], color = "cream", openings = { door = [1.4, 2.6, 0, 2.2] } },
]
[[room]]
name = "Doors"
things = [{ kind = "main_door", name = "Main_door", opening = "Wall_front.door", swing_across = )") +
                                 swing + " }]\n";
        const HouseProblems built = build(text);
        ASSERT_TRUE(built.empty()) << built.text();
        Scene& s = Engine::get().activeScene();
        for (const char* part : {"Main_door_canopy", "Main_door_mat", "Main_door_lamp"}) {
            GameObject* g = s.findAny(part);
            ASSERT_NE(g, nullptr) << part;
            // The wall lies on z = 0 and the floor covers z from 0 to 4, so negative z is the
            // street side, where the player starts at z = -8.
            EXPECT_LT(g->transform().position().z, 0.0f) << part << " stands inside the house";
        }
    }
}

TEST_F(HouseFileTest, AnInnerDoorThatIsNotOpenableIsOfferedOnlyOnceTheDaysScriptMakesItADoor) {
    const char* text = R"([day]
objective = "Test day"
start = [0, 1]
[house]
name = "Box"
things = [
  { kind = "floor", name = "Floor", area = [-3, 0, 3, 6], color = "oak" },
  { kind = "wall", name = "Wall_mid", from = [-3, 3], to = [3, 3], color = "cream", openings = { door = [2.5, 3.5, 0, 2.1] } },
]
[[room]]
name = "Doors"
things = [{ kind = "inner_door", name = "Cellar_door", opening = "Wall_mid.door", openable = false }]
[[room]]
name = "Script"
things = [{ kind = "level_script", script = "Level5_manager" }]
[set]
"Level_script/Level5_manager.Game_Controls" = "Player"
"Level_script/Level5_manager.AddLayer_to" = "Cellar_door"
)";
    const HouseProblems built = build(text);
    ASSERT_TRUE(built.empty()) << built.text();
    // Checked before a frame has run, so the layer comes from the file and not from the script's
    // work.
    EXPECT_EQ(object("Cellar_door").layer(), game::layers::Plain);
    frames(2);
    // The doorway's middle is 3 units along the wall from x = -3, which puts it at x = 0, z = 3.
    // The player faces it along +Z from 1.5 units away, so neither distance nor direction explains
    // why the button stays hidden.
    object("Player").transform().setPosition({0, 0.0f, 1.5f});
    object("Player").transform().setEulerAngles({0, 0, 0});
    frames(3);
    EXPECT_FALSE(object("open_button").activeInHierarchy()) << "no door to open without the key";

    // This is the single change between the two checks. The player stays put, so the button
    // appears because the script has moved the door to the InnerDoor layer.
    game::Game_controller::instance->Key_Picked = true;
    frames(3);
    EXPECT_EQ(object("Cellar_door").layer(), game::layers::InnerDoor);
    EXPECT_TRUE(object("open_button").activeInHierarchy()) << "with the key it is a door";
}
