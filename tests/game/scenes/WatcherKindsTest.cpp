// The watcher sections of a house file: each builds its rig wired to the level, a file of them all
// passes the scene validator, and their mistakes are problems at their lines.
#include <algorithm>

#include "SceneFixture.h"
#include "engine/anim/ClipPlayer.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Cat.h"
#include "game/watchers/Dog.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/OutSideHouse.h"
#include "game/watchers/Searching_forPlayer.h"
#include "game/watchers/cctvDetector.h"
#include "scenes/SceneValidator.h"
#include "scenes/kit/HouseLoader.h"

using namespace scenetest;
using scenes::kit::HouseLoader;
using scenes::kit::HouseProblem;
using scenes::kit::HouseProblems;

namespace {

// Each test appends watcher sections to one small house text, builds it as a fixture and then
// looks either at the resulting scene or at the list of problems. Building again replaces the
// active scene, so pointers taken from an earlier one must not be kept.
class WatcherKindsTest : public SceneTest {
protected:
    // The loader runs inside the loadFixture callback, so its problems are carried out through the
    // captured variable. The same file name is given to both, and callers must check that the
    // result is empty before they look for objects in the scene.
    static HouseProblems build(std::string_view text) {
        HouseProblems problems("watchers.toml");
        Engine::get().loadFixture([&](Scene& s) { problems = HouseLoader::build(s, text, "watchers.toml"); });
        return problems;
    }
    // True if some problem sits on exactly this line and its message contains the words. Matching
    // a part of the message leaves the rest of the wording free to change, but the line must be
    // right.
    static bool has(const HouseProblems& p, int line, std::string_view words) {
        const auto all = p.sorted();
        return std::any_of(all.begin(), all.end(),
                           [&](const HouseProblem& x) { return x.line == line && x.message.find(words) != std::string::npos; });
    }
};

constexpr const char* kShell = R"([day]
objective = "Watchers"
start = [0, -8]
timer = 100
[house]
name = "Box"
lift = 0.03
things = [
  { kind = "floor", name = "Floor", area = [-4, 0, 4, 8], color = "oak" },
  { kind = "wall", name = "Wall_mid", from = [-4, 4], to = [4, 4], color = "cream", openings = { door = [3.5, 4.5, 0, 2.1] } },
]
[[room]]
name = "Doors"
things = [
  { kind = "inner_door", name = "Mid_door", opening = "Wall_mid.door" },
  { kind = "closing_volumes", group = "Watcher_closers", past = [["Mid_door", 1.5], ["Mid_door", -1.5, "Door02"]] },
]
)";

TEST_F(WatcherKindsTest, EverySectionBuildsItsRigWiredToTheLevel) {
    const std::string text = std::string(kShell) + R"([[neighbour]]
waypoints = [[0, 1], [0, 6], [3, 6]]
closers = "Watcher_closers"
speed = 2
on_phone = true
[[dog]]
storey = 0
at = [10, 10]
heading = 90
handler_at = [14, 10]
[[cat]]
waypoints = [[-2, 1], [-2, 3]]
is_cat = false
[[cctv_camera]]
storey = 0
at = [5, 2.6, 2]
watch = [6, 1, 8, 3]
[[throw_counter]]
storey = 0
area = [-4, 9, 4, 12]
count = 3
[set]
"Player/Game_controller.close_colliders" = "Watcher_closers"
)";
    // The [set] entry at the end of the text gives the player's controller the same closers group
    // that the neighbour names. Without it that reference would be left to the validator to
    // report, since the house has an inner door.
    const HouseProblems p = build(text);
    ASSERT_TRUE(p.empty()) << p.text();
    Scene& s = Engine::get().activeScene();
    // Each finding becomes a failure of its own, and the test goes on to check the wiring all the
    // same.
    for (const auto& f : scenes::SceneValidator::check(s)) ADD_FAILURE() << f.message();

    auto* nc = s.findObjectOfType<game::Neighbour_controller>();
    ASSERT_NE(nc, nullptr);
    EXPECT_EQ(nc->Neighbour_Path.size(), 3u);
    EXPECT_FLOAT_EQ(nc->Speed, 2.0f);
    EXPECT_TRUE(nc->Using_phone);
    ASSERT_TRUE(nc->Close_colliders);
    EXPECT_EQ(nc->Close_colliders->name(), "Watcher_closers");
    // The volumes are built switched off, as a group, so they do nothing until something turns the
    // group on.
    EXPECT_FALSE(nc->Close_colliders->activeSelf());
    // The first entry of "past" gives no name and its volume becomes "Door0"; the second asks for
    // "Door02" and gets it.
    EXPECT_TRUE(nc->Close_colliders->findChild("Door0"));
    EXPECT_TRUE(nc->Close_colliders->findChild("Door02"));
    // The link has to run from the player's controller to this very neighbour, so the pointers are
    // compared and not the names.
    EXPECT_EQ(s.findObjectOfType<game::Game_controller>()->Neighbour_Controls.get(), nc);
    EXPECT_EQ(nc->gameObject().getComponent<game::Searching_forPlayer>()->Player_obj->name(), "Main Camera");
    // He starts on his first waypoint, riding just above the floor.
    const Vec3 at = nc->transform().position();
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.z, 1.0f, 1e-4f);
    // The house is lifted by 0.03 and he rides 0.1 above its floor, which makes 0.13.
    EXPECT_NEAR(at.y, 0.13f, 1e-4f);

    ASSERT_NE(s.findObjectOfType<game::Dog>(), nullptr);
    EXPECT_EQ(s.findObjectOfType<game::Dog>()->Dog_turners.size(), 2u);
    EXPECT_TRUE(s.findAny("Dog_handler"));
    auto* cat = s.findObjectOfType<game::Cat>();
    ASSERT_NE(cat, nullptr);
    // The section says is_cat = false, so this shows that the value is carried over to the
    // component.
    EXPECT_FALSE(cat->IsCat);
    EXPECT_NE(s.findObjectOfType<game::cctvDetector>(), nullptr);
    EXPECT_EQ(s.findObjectOfType<game::OutSideHouse>()->Number_Objectstothrow, 3);
}

// The slip-or-fail days: he is hidden behind a reading figure until the script shows him, and
// his slipped figure lies at his feet wherever he has run to.
TEST_F(WatcherKindsTest, AHiddenNeighbourAndHisSlippedFigureAreTheScriptsToShow) {
    const std::string text = std::string(kShell) + R"([[room]]
name = "Household"
things = [
  { kind = "armchair", name = "Chair", at = [-3, 2], yaw = 90 },
  { kind = "figure", name = "Reader", at = [-2.6, 2], yaw = 90, seated = true },
]
[[neighbour]]
waypoints = [[-2.2, 2], [2, 2]]
closers = "Watcher_closers"
shown = false
slipped_figure = true
)";
    const HouseProblems p = build(text);
    ASSERT_TRUE(p.empty()) << p.text();
    Scene& s = Engine::get().activeScene();
    GameObject* body = s.findAny("Neighbour");
    ASSERT_NE(body, nullptr);
    // Both figures are looked up as children of the body; hanging there is what lets them move
    // with him.
    GameObject* figure = body->findChild("Neighbour_figure");
    GameObject* slipped = body->findChild("Neighbour_slipped");
    ASSERT_NE(figure, nullptr);
    ASSERT_NE(slipped, nullptr);
    EXPECT_FALSE(figure->activeSelf());
    EXPECT_FALSE(slipped->activeSelf());
    // The seated reader is an ordinary figure of the room, so hiding the neighbour must leave it
    // visible.
    EXPECT_TRUE(s.findAny("Reader")->activeSelf());
    // Lying on the floor he walks, and carried along with him.
    EXPECT_NEAR(slipped->transform().position().y, 0.03f, 1e-4f);
    // Moves the body directly and runs no frame, so the slipped figure can follow only through its
    // parent. He starts at x = -2.2, and 3 metres on makes 0.8.
    body->transform().setPosition(body->transform().position() + Vec3(3, 0, 0));
    EXPECT_NEAR(slipped->transform().position().x, 0.8f, 1e-4f);
}

// One text holds all the mistakes, so the loader must carry on after the first and collect the
// rest. A bad value is reported at its own line, while a missing field has no line and is reported
// at the section's header: "closers" at the neighbour's and "watch" at the camera's.
TEST_F(WatcherKindsTest, MistakesAreProblemsAtTheirLines) {
    const std::string text = std::string(kShell) + R"([[neighbour]]
waypoints = []
speed = -1
[[dog]]
name = "Rex"
at = [1, 1]
[[cctv_camera]]
at = [1, 2, 1]
[[throw_counter]]
area = [0, 0, 2, 2]
[[cat]]
waypoints = [[0, 1]]
paws = 4
[[room]]
name = "More"
things = [
  { kind = "closing_volumes", group = "G", past = [["Nowhere", 1]] },
  { kind = "closing_volumes", group = "G", past = [["Mid_door", 1, "Door7"]] },
  { kind = "figure", name = "Both", at = [0, 2], lying = true, seated = true },
]
)";
    const HouseProblems p = build(text);
    const int first = 18;  // the line of [[neighbour]]
    EXPECT_TRUE(has(p, first + 1, "waypoints of \"neighbour\" must be a list of at least 1 places")) << p.text();
    EXPECT_TRUE(has(p, first + 2, "speed")) << p.text();
    EXPECT_TRUE(has(p, first, "needs \"closers\"")) << p.text();
    EXPECT_TRUE(has(p, first + 4, "the dog is named \"Dog\"")) << p.text();
    EXPECT_TRUE(has(p, first + 6, "needs \"watch\"")) << p.text();
    EXPECT_TRUE(has(p, first + 12, "unknown field \"paws\"")) << p.text();
    EXPECT_TRUE(has(p, first + 16, "there is no door \"Nowhere\" above this line")) << p.text();
    EXPECT_TRUE(has(p, first + 17, "not \"Door7\"")) << p.text();
    EXPECT_TRUE(has(p, first + 18, "a figure lies or sits, not both")) << p.text();
    // Building is all or nothing: the valid floor and wall of the shell must not be left behind
    // either.
    EXPECT_TRUE(Engine::get().activeScene().objects().empty()) << "a refused file builds nothing";
}

}  // namespace

// The HUD's throws counter waits hidden; a throw counter that names it shows it with its count.
TEST_F(WatcherKindsTest, AThrowCounterNamingTheHudsCounterShowsItWithTheCount) {
    // Runs without the name first and then with it. The only difference in the text is the "text"
    // line, so that line alone decides whether the counter is shown.
    for (const bool named : {false, true}) {
        const std::string text = std::string(kShell) + "[[throw_counter]]\nstorey = 0\narea = [-4, 9, 4, 12]\ncount = 4\n" +
                                 (named ? "text = \"Throws_counter\"\n" : "");
        const HouseProblems p = build(text);
        ASSERT_TRUE(p.empty()) << p.text();
        Scene& s = Engine::get().activeScene();
        GameObject* pill = s.findAny("Throws_counter");
        // The lookup has to find the counter while it is inactive, as it is in the first round.
        ASSERT_NE(pill, nullptr);
        EXPECT_EQ(pill->activeSelf(), named);
        auto* counter = s.findObjectOfType<game::OutSideHouse>();
        ASSERT_NE(counter, nullptr);
        EXPECT_EQ(counter->Objectsto_ThrowText.get() != nullptr, named);
        if (named) {
            // The count is on display before anything has been thrown, so it is written while the
            // scene is set up.
            EXPECT_EQ(counter->Objectsto_ThrowText->text, "4");
        }
    }
}
