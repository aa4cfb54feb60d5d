// Scene loads by build index: when they take effect, background loads, unknown indices, and the
// objects kept across loads.
#include <algorithm>

#include "CoreFixture.h"

using namespace engine;
using namespace coretest;

namespace {

class SceneLoadTest : public CoreTest {
protected:
    // Builds three listed scenes and one extra, then loads the first directly, so each test begins
    // in MainMenu with an empty journal.
    void SetUp() override {
        CoreTest::SetUp();
        std::vector<SceneEntry> list;
        for (const char* name : {"MainMenu", "Level1", "Level2"}) {
            // The builder keeps its own string, as it runs later, on each load of its scene, and
            // joins the name with a suffix.
            list.push_back({name, [name = std::string(name)](Scene& s) {
                                Probe& p = s.createObject(name + "Object").addComponent<Probe>();
                                p.label = name;
                            }});
        }
        eng().setBuildList(std::move(list));
        practice = eng().addExtraScene({"practice", [](Scene& s) { s.createObject("Practice"); }});
        ASSERT_TRUE(eng().loadSceneNow(0));
        // Drops what loading MainMenu recorded, so the tests compare only entries they caused.
        journal().clear();
    }
    // Index handed out for the extra scene; 0 to 2 belong to the build list.
    int practice = -1;
};

TEST_F(SceneLoadTest, LoadTakesEffectAtTheStartOfTheNextFrame) {
    Probe* menu = eng().activeScene().findObjectOfType<Probe>();
    bool afterRequest = false;
    // The request is made once: the old scene, and this hook with it, is gone before the next
    // frame's Update. The menu pointer is dead from then on.
    menu->onUpdate = [&](Probe&) {
        scene::load(1);
        afterRequest = scene::activeBuildIndex() == 0;  // the code after the request runs in this frame
    };
    tick();
    EXPECT_TRUE(afterRequest);
    EXPECT_EQ(scene::activeName(), "MainMenu");
    EXPECT_TRUE(eng().loadPending());
    tick();
    EXPECT_EQ(scene::activeBuildIndex(), 1);
    EXPECT_EQ(scene::activeName(), "Level1");
    // The new scene is built, awoken and started within that same frame.
    const auto from = std::find(journal().begin(), journal().end(), "MainMenu.OnDisable");
    // The old scene is torn down before the new one awakes. If the old scene's OnDisable were
    // missing from the journal, the tail would be empty and the comparison would fail.
    const std::vector<std::string> tail(from, journal().end());
    EXPECT_EQ(tail, (std::vector<std::string>{"MainMenu.OnDisable", "MainMenu.OnDestroy", "Level1.Awake",
                                              "Level1.OnEnable", "Level1.Start", "Level1.Update",
                                              "Level1.LateUpdate"}));
}

TEST_F(SceneLoadTest, BackgroundLoadTakesOneFrameMore) {
    scene::loadAsync(2);
    // A plain load asked for between frames would already show after this tick; the background one
    // still leaves index 0 active.
    tick();
    EXPECT_EQ(scene::activeBuildIndex(), 0);
    tick();
    EXPECT_EQ(scene::activeBuildIndex(), 2);
}

TEST_F(SceneLoadTest, UnknownIndexKeepsTheSceneAndSaysSo) {
    // Below the list, just past its three entries, just below the extra range, and inside that
    // range but not registered.
    for (int bad : {-1, 3, 99, 100 + 5}) {
        SCOPED_TRACE(bad);
        Log::clear();
        EXPECT_FALSE(eng().loadScene(bad));
        EXPECT_FALSE(eng().loadSceneAsync(bad));
        EXPECT_FALSE(eng().loadSceneNow(bad));
        // A tick shows that no refused request was queued and applied later.
        tick();
        EXPECT_EQ(scene::activeName(), "MainMenu");
        EXPECT_TRUE(Log::contains("no scene with build index " + std::to_string(bad) + "; staying in MainMenu"));
    }
}

TEST_F(SceneLoadTest, ExtraScenesHaveNamesAndIndicesOutsideTheBuildList) {
    // The count covers the build list alone, not the extra scene.
    EXPECT_EQ(eng().sceneCount(), 3);
    EXPECT_EQ(eng().indexOfScene("practice"), practice);
    EXPECT_GE(practice, 100);
    EXPECT_EQ(eng().indexOfScene("Level2"), 2);
    // An unknown name gives no index, while an unknown index gives an empty name.
    EXPECT_EQ(eng().indexOfScene("nowhere"), std::nullopt);
    EXPECT_EQ(eng().sceneName(practice), "practice");
    EXPECT_EQ(eng().sceneName(42), "");
    // Registering the same name again replaces it and keeps the index.
    EXPECT_EQ(eng().addExtraScene({"practice", [](Scene& s) { s.createObject("Other"); }}), practice);
    ASSERT_TRUE(eng().loadSceneNow(practice));
    EXPECT_NE(scene::find("Other"), nullptr);
}

TEST_F(SceneLoadTest, KeptObjectsSurviveLoadsAndStillUpdate) {
    GameObject& keeper = eng().activeScene().createObject("Keeper");
    Probe& k = keeper.addComponent<Probe>();
    k.label = "kept";
    eng().dontDestroyOnLoad(keeper);
    scene::load(1);
    tick();
    tick();
    EXPECT_EQ(scene::activeBuildIndex(), 1);
    // The same address shows that the object was carried over and not rebuilt.
    EXPECT_EQ(scene::find("Keeper"), &keeper);
    // Both probes can be found, but the search for one gives that of the active scene ahead of the
    // kept one.
    EXPECT_EQ(scene::findObjectOfType<Probe>()->label, "Level1");
    EXPECT_EQ(scene::findObjectsOfType<Probe>().size(), 2u);
    int keptUpdates = 0;
    for (const auto& e : journal()) keptUpdates += e == "kept.Update";
    // One update in each tick, including the one in which the scene changed around it.
    EXPECT_EQ(keptUpdates, 2);
}

TEST_F(SceneLoadTest, ObjectKeptFromItsOwnAwakeDuringABuild) {
    // The pattern of a service created once by a scene and kept across loads.
    int kept = -1;
    eng().setBuildList({{"MainMenu",
                         [&](Scene& s) {
                             // The builder runs again on each return to MainMenu; without this
                             // check every visit would add another service.
                             if (scene::find("Service")) return;  // already kept from an earlier load
                             Probe& p = s.createObject("Service").addComponent<Probe>();
                             p.label = "service";
                             // Set after addComponent and still called, because Awake waits until
                             // the builder has got past this point.
                             p.onAwake = [](Probe& self) { Engine::get().dontDestroyOnLoad(self.gameObject()); };
                             // The child is attached before Awake runs, so it is kept along with
                             // its parent.
                             s.createObject("Child", &p.gameObject());
                         }},
                        {"Level1", [](Scene& s) { s.createObject("Level1Object"); }}});
    ASSERT_TRUE(eng().loadSceneNow(0));
    // Goes back to MainMenu once, which is where a second service would appear.
    for (int index : {1, 0, 1}) {
        scene::load(index);
        tick();
    }
    kept = static_cast<int>(eng().persistentScene().objects().size());
    EXPECT_EQ(kept, 2);  // the service and its child, once
    EXPECT_NE(scene::find("Child"), nullptr);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "service.Awake"), 1);
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "service.Start"), 1);
    // One for each tick of the loop; the direct load before it runs no Update.
    EXPECT_EQ(std::count(journal().begin(), journal().end(), "service.Update"), 3);
}

}  // namespace
