// The scene validator: it finds every required reference a builder left empty, names scene,
// object and field, leaves alone what the game treats as optional or sets itself, and reports the
// objects that break the probes' layer conventions. The practice house passes it.
#include <algorithm>

#include "SceneFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/Level7_manager.h"
#include "game/player/CollectableScript.h"
#include "game/player/Game_controller.h"
#include "game/scenery/Plane_movement.h"
#include "game/scenery/Vehicle.h"
#include "scenes/SceneValidator.h"
#include "engine/audio/AudioSource.h"
#include "game/watchers/Dog.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/cctvDetector.h"
#include "scenes/kit/LevelRig.h"

using namespace scenetest;
using SceneFinding = scenes::SceneValidator::Finding;
using scenes::SceneValidator;

namespace {

// Joins the findings' messages for a failure text, each on its own indented line. An empty list
// gives " none", so a caller that prints "findings:" first reads "findings: none" and not a bare
// colon.
std::string describe(const std::vector<SceneFinding>& found) {
    std::string out;
    for (const auto& f : found) out += "\n  " + f.message();
    return out.empty() ? " none" : out;
}

// Looks for one finding whose object and field both match exactly; its scene and problem text are
// not compared. A broken convention also carries its name in the field member, so the same helper
// serves "Game_controller.Failed_script" and "layer 18".
bool reports(const std::vector<SceneFinding>& found, const std::string& object, const std::string& field) {
    return std::any_of(found.begin(), found.end(), [&](const SceneFinding& f) { return f.object == object && f.field == field; });
}

class SceneValidatorTest : public SceneTest {};

// Runs the check over the registered scenes in one go. A failure prints the full list of findings,
// so one run shows every hole to be filled.
TEST_F(SceneValidatorTest, EveryRegisteredSceneHasItsReferencesSet) {
    const auto found = SceneValidator::checkAll();
    EXPECT_TRUE(found.empty()) << "findings:" << describe(found);
}

TEST_F(SceneValidatorTest, ThePracticeHouseHasEveryRequiredReferenceAndConvention) {
    // Checking by build index also loads the scene: the last expectation relies on "practice"
    // still being the active one when the check returns.
    const auto found = SceneValidator::check(indexOf("practice"));
    EXPECT_TRUE(found.empty()) << "findings:" << describe(found);
    EXPECT_EQ(Engine::get().activeScene().name(), "practice");
}

TEST_F(SceneValidatorTest, AnEmptyReferenceIsReportedWithSceneObjectAndField) {
    // The rig is built whole and then three references are emptied, each a different sort of hole:
    // a script, a sound clip and a list. The emptying has to follow build, which fills these
    // fields. Index 100 is none of the day indices used for the scene-bound cases further down, so
    // fields tied to a day are not required here.
    Engine::get().loadFixture(
        [](Scene& s) {
            scenes::kit::LevelRig::Setup setup;
            setup.objective = "test";
            scenes::kit::LevelRig level = scenes::kit::LevelRig::build(s, setup);
            level.player.controller->Failed_script = nullptr;
            level.player.controller->Door_close = nullptr;
            level.player.controller->Weapons.clear();
        },
        100, "Holes");
    const auto found = SceneValidator::check(Engine::get().activeScene());
    // An assertion and not an expectation, because the search below dereferences its result.
    // Without this finding, find_if would return end() and reading its message would be undefined.
    ASSERT_TRUE(reports(found, "Player", "Game_controller.Failed_script")) << describe(found);
    EXPECT_TRUE(reports(found, "Player", "Game_controller.Door_close")) << "a missing clip counts";
    EXPECT_TRUE(reports(found, "Player", "Game_controller.Weapons")) << "an empty list counts";
    const auto hole = std::find_if(found.begin(), found.end(), [](const SceneFinding& f) { return f.field == "Game_controller.Failed_script"; });
    // Pins the whole message format: scene name, quoted object name, class and field, then the
    // problem. The scene name is the one passed to loadFixture.
    EXPECT_EQ(hole->message(), "Holes: object \"Player\", Game_controller.Failed_script: is not set");
    // Optional ones, the ones the game fills while playing, and scene-bound ones stay quiet here.
    for (const char* quiet : {"Game_controller.FoodAte_Text", "Game_controller.ExplosionAudioSource",
                              "Game_controller.Hitted_HeadSoundSource", "Game_controller.ParticleeffectOverOverKey",
                              "Game_controller.ParticleeffectOverOverKey2", "Game_controller.Box_OpeningAudiosource",
                              "Game_controller.Object_toPick", "Game_controller.rb_player", "Game_controller.Door_toOpenClose",
                              "Game_controller.Level11_manages", "Game_controller.Neighbour_Controls", "Game_controller.Oil_Object",
                              "Game_controller.Dynamite", "Game_controller.Rope_Tobetied", "Game_controller.close_colliders"})
        EXPECT_FALSE(reports(found, "Player", quiet)) << quiet << " was reported:" << describe(found);
}

// Scene-bound references: required exactly where the scene needs them.
struct Bound {
    // The bare field name. The class is passed separately as "Game_controller", unlike in the
    // findings, where the two are joined by a dot.
    const char* field;
    // The index the fixture is loaded under, which is what makes the validator treat it as a
    // particular day.
    int buildIndex;
    const char* tag;  // an object with this tag is added ("" for none)
    int layer;        // an object on this layer is added (0 for none)
    // The answer expected from SceneValidator::required, not whether a finding appears.
    bool required;
};

class SceneBoundReferenceTest : public SceneTest, public ::testing::WithParamInterface<Bound> {};

// Asks the rule directly and does not run a full check. The builder adds no Game_controller at
// all: class and field go in as plain names, so the answer can depend only on the build index and
// on the tagged or layered object in the scene.
TEST_P(SceneBoundReferenceTest, IsRequiredOnlyWhereTheSceneUsesIt) {
    const Bound b = GetParam();
    Engine::get().loadFixture(
        [&](Scene& s) {
            GameObject& g = s.createObject("Thing");
            // Tests the first character, so the empty string means that no tag is set.
            if (*b.tag) g.setTag(b.tag);
            // Zero stands for no layer, so a row cannot ask for an object on layer 0. The collider
            // comes with the layer, so that the object is one a physics probe could meet.
            if (b.layer) {
                g.setLayer(b.layer);
                g.addComponent<BoxCollider>();
            }
        },
        b.buildIndex, "Bound");
    EXPECT_EQ(SceneValidator::required(Engine::get().activeScene(), "Game_controller", b.field), b.required);
}

// Many rows come in pairs that differ in one thing, to show what the rule hangs on.
// Level11_manages is needed at index 11 and not at 10, whatever the scene holds. Dynamite is asked
// for at index 8 both times, and only the object tagged "Explosivee", spelt just so, makes it
// required. Failed_script is needed even in a bare scene, while FoodAte_Text is not.
INSTANTIATE_TEST_SUITE_P(
    Scenes, SceneBoundReferenceTest,
    ::testing::Values(Bound{"Level11_manages", 11, "", 0, true}, Bound{"Level11_manages", 10, "", 0, false},
                      Bound{"Oil_Object", 13, "", 0, true}, Bound{"Oil_Object", 8, "", 0, false},
                      Bound{"Neighbour_Controls", 2, "Neighbour", 0, true}, Bound{"Neighbour_Controls", 2, "", 0, false},
                      Bound{"Dynamite", 8, "Explosivee", 0, true}, Bound{"Dynamite", 8, "", 0, false},
                      Bound{"Objectto_peekthrough", 3, "", 13, true}, Bound{"Objectto_peekthrough", 3, "", 0, false},
                      Bound{"close_colliders", 4, "", 10, true}, Bound{"Rope_Tobetied", 10, "", 0, true},
                      Bound{"Failed_script", 1, "", 0, true}, Bound{"FoodAte_Text", 2, "", 0, false}));

// Objects that break the conventions the probes and the trigger handling rely on.
struct Broken {
    // Says in words what is wrong; it is used only in the failure text.
    const char* what;
    // A plain function pointer, so the lambdas in the table must not capture anything.
    void (*build)(Scene&);
    const char* object;
    // The name the validator files the fault under, compared with the finding's field. It may be a
    // convention such as "floor marker" or a class and field such as "Vehicle.Dino_Path".
    const char* convention;
};

class ConventionTest : public SceneTest, public ::testing::WithParamInterface<Broken> {};

// Only asks that the expected finding is among those reported. These tiny scenes lack much of what
// a real level has, so other findings beside it do not fail the case.
TEST_P(ConventionTest, IsReported) {
    const Broken b = GetParam();
    Engine::get().loadFixture(b.build, 100, "Broken");
    const auto found = SceneValidator::check(Engine::get().activeScene());
    EXPECT_TRUE(reports(found, b.object, b.convention)) << b.what << ":" << describe(found);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ConventionTest,
    ::testing::Values(
        Broken{"a valuable without its script",
               [](Scene& s) {
                   // Has the collider and the body, so only the missing CollectableScript can
                   // break the layer 18 rule. The next case is its mirror image, with the script
                   // present and the Rigidbody left out.
                   GameObject& g = s.createObject("Vase");
                   g.setLayer(18);
                   g.addComponent<BoxCollider>();
                   g.addComponent<Rigidbody>();
               },
               "Vase", "layer 18"},
        Broken{"a valuable without a body",
               [](Scene& s) {
                   GameObject& g = s.createObject("Vase");
                   g.setLayer(18);
                   g.addComponent<BoxCollider>();
                   g.addComponent<game::CollectableScript>();
               },
               "Vase", "layer 18"},
        Broken{"a lockable leaf without a Door above it",
               [](Scene& s) {
                   // The parent is called Door_parent but carries no Door component, so a fitting
                   // name alone must not satisfy the rule for layer 19.
                   GameObject& door = s.createObject("Door_parent");
                   GameObject& leaf = s.createObject("Leaf", &door);
                   leaf.setLayer(19);
                   leaf.addComponent<BoxCollider>();
               },
               "Leaf", "layer 19"},
        Broken{"an inner door with nothing to swing it",
               [](Scene& s) {
                   GameObject& g = s.createObject("door_3");
                   g.setLayer(10);
                   g.addComponent<BoxCollider>();
               },
               "door_3", "layer 10"},
        Broken{"a closing volume outside its group",
               [](Scene& s) { s.createObject("Door01").addComponent<BoxCollider>().isTrigger = true; }, "Door01",
               "closing volume"},
        Broken{"a solid floor marker",
               [](Scene& s) {
                   // The collider's isTrigger is left unset, which makes the marker a solid
                   // obstacle and not a volume to pass through.
                   GameObject& g = s.createObject("Floor_2");
                   g.setTag("Floor_Number");
                   g.addComponent<BoxCollider>();
               },
               "Floor_2", "floor marker"},
        Broken{"a bus without a kinematic body",
               [](Scene& s) {
                   // The tag and the trigger collider are right; the Rigidbody is what is left
                   // out.
                   GameObject& g = s.createObject("Bus");
                   g.setTag("Bus");
                   g.addComponent<BoxCollider>().isTrigger = true;
               },
               "Bus", "vehicle"},
        Broken{"a neighbour with two sound sources",
               [](Scene& s) {
                   GameObject& g = s.createObject("Neighbour");
                   auto& n = g.addComponent<game::Neighbour_controller>();
                   // Both entries point at real audio sources, so the finding comes from how many
                   // there are and not from an empty slot.
                   for (int i = 0; i < 2; ++i) n.Sound_sources.emplace_back(&g.addComponent<engine::AudioSource>());
               },
               "Neighbour", "Neighbour_controller.Sound_sources"},
        Broken{"a dog without its detection box",
               [](Scene& s) {
                   GameObject& g = s.createObject("Dog");
                   // A capsule alone is not enough: the box the dog detects with is a separate
                   // collider, and it is missing here.
                   g.addComponent<CapsuleCollider>();
                   g.addComponent<game::Dog>();
               },
               "Dog", "Dog"},
        Broken{"a camera without an alarm",
               [](Scene& s) {
                   GameObject& g = s.createObject("CCTV");
                   g.addComponent<BoxCollider>().isTrigger = true;
                   // The camera has its trigger box and an audio source, but the source is given
                   // no clip to sound.
                   g.addComponent<engine::AudioSource>();
                   g.addComponent<game::cctvDetector>();
               },
               "CCTV", "cctvDetector"},
        Broken{"a plane whose waypoint is gone",
               [](Scene& s) {
                   auto& plane = s.createObject("Plane").addComponent<game::Plane_movement>();
                   plane.Dino_Path.emplace_back(&s.createObject("Plane_path_0"));
                   // Adds an empty reference after a good one. The list itself is not empty, so
                   // the fault is found only if the validator looks at each entry.
                   plane.Dino_Path.emplace_back();
               },
               "Plane", "Plane_movement.Dino_Path"},
        Broken{"a vehicle with no waypoints",
               [](Scene& s) { s.createObject("Tuk_tuk").addComponent<game::Vehicle>(); }, "Tuk_tuk",
               "Vehicle.Dino_Path"}));

TEST_F(SceneValidatorTest, AnUnknownSceneIsOneFinding) {
    const auto found = SceneValidator::check(9999);
    // The size is asserted first because the next line indexes the list. An index without a scene
    // must come back as an ordinary finding and not as an empty list, which would read as a pass.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].problem, "there is no scene with this index");
}

}  // namespace

namespace {

// Shows that the check reaches the level scripts as well as the player's controller, on whatever
// object they sit.
TEST_F(SceneValidatorTest, ALevelScriptsEmptyReferenceIsNamed) {
    Engine::get().loadFixture(
        [](Scene& s) {
            scenes::kit::LevelRig::Setup setup;
            setup.objective = "test";
            scenes::kit::LevelRig level = scenes::kit::LevelRig::build(s, setup);
            auto& script = s.createObject("Level_script").addComponent<game::Level7_manager>();
            // One reference is filled and Outside_Throwing is left empty on the same script, so
            // the two expectations below show that fields are judged one by one and not the script
            // as a whole.
            script.Game_Controls = level.player.controller;
        },
        7, "Throws");
    const auto found = SceneValidator::check(Engine::get().activeScene());
    EXPECT_TRUE(reports(found, "Level_script", "Level7_manager.Outside_Throwing")) << describe(found);
    EXPECT_FALSE(reports(found, "Level_script", "Level7_manager.Game_Controls")) << describe(found);
}

}  // namespace
