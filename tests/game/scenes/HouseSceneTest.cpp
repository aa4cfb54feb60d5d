// Houses played from a file: F5 rebuilds the house from its file with the player where he stood,
// a file turned faulty is not loaded (the house on show stays), and a house that fails while it is
// built is emptied and the menu loaded, with one line for the player.
#include <filesystem>
#include <fstream>

#include "SceneFixture.h"
#include "engine/store/PlayerNotice.h"
#include "scenes/houses/HouseScene.h"

using namespace scenetest;
using scenes::HouseScene;

namespace {

const char* kHouse = R"([day]
objective = "Reload day"
start = [0, -8]
[house]
name = "Box"
things = [{ kind = "floor", name = "Floor", area = [-4, 0, 4, 6], color = "oak" }]
[[room]]
name = "Room"
things = [
  { kind = "sofa", name = "Sofa", at = [0, 3] },
  { kind = "food", name = "Pie", at = [1, 0.8, 1] },
  { kind = "offer", offer = "eat", name = "Eat_offer", at = [1, 1, 1], size = [2, 2, 2], subject = "Pie" },
]
)";

class HouseSceneTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        engine::PlayerNotice::clear();
        // The test's name is part of the file name, so cases run side by side do not overwrite
        // each other's house.
        file = std::filesystem::temp_directory_path() /
               ("tiptoe_house_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name() + ".toml");
        write(kHouse);
    }
    void TearDown() override {
        std::filesystem::remove(file);
        SceneTest::TearDown();
    }
    // The stream is a temporary, closed at the end of the statement, so the whole text is on disk
    // before the next call reads it.
    void write(const std::string& text) { std::ofstream(file, std::ios::binary | std::ios::trunc) << text; }
    // Changes the first match only. If `from` is not in the text, find gives npos and replace
    // throws out_of_range, so an edit that no longer fits kHouse fails the case instead of passing
    // unchanged.
    static std::string replaced(std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    }
    std::filesystem::path file;
};

TEST_F(HouseSceneTest, F5RebuildsTheHouseFromItsFileWithThePlayerWhereHeStood) {
    const int index = HouseScene::addFile(Engine::get(), file);
    ASSERT_TRUE(Engine::get().loadSceneNow(index));
    frames(2);
    GameObject& body = object("Player");
    body.transform().setPosition({2.5f, 0.03f, 4.0f});
    body.transform().setEulerAngles({0, 135, 0});
    object("Main Camera").transform().setLocalEulerAngles({-20, 0, 0});
    frames(2);
    // A copy, taken after two frames so that any settling is included; the reload replaces the
    // body it was read from.
    const Vec3 stood = body.transform().position();
    Time::setTimeScale(0);  // paused when F5 is pressed

    write(replaced(kHouse, "at = [0, 3] }", "at = [-2, 5] },\n  { kind = \"plant\", name = \"New_plant\", at = [3, 5] }"));
    EXPECT_EQ(HouseScene::reloadActive(), "F5: reloaded " + file.filename().string());
    ASSERT_NE(Engine::get().activeScene().findAny("New_plant"), nullptr) << "the edit is in the rebuilt house";
    EXPECT_NEAR(object("Sofa").transform().position().x, -2.0f, 1e-4f);
    GameObject& again = object("Player");
    EXPECT_NE(&again, &body);
    EXPECT_NEAR(glm::distance(again.transform().position(), stood), 0.0f, 1e-3f);
    EXPECT_NEAR(again.transform().eulerAngles().y, 135.0f, 0.1f);
    // The pitch was set to -20 and reads back as 360 - 20 = 340.
    EXPECT_NEAR(object("Main Camera").transform().localEulerAngles().x, 340.0f, 0.1f);
    EXPECT_EQ(Time::timeScale(), 1.0f) << "the day starts afresh, unpaused";
    frames(3);
    EXPECT_NEAR(glm::distance(again.transform().position(), stood), 0.0f, 0.05f) << "he stays put once play goes on";
}

TEST_F(HouseSceneTest, AFileTurnedFaultyIsNotLoadedAndTheHouseOnShowStays) {
    ASSERT_TRUE(Engine::get().loadSceneNow(HouseScene::addFile(Engine::get(), file)));
    Scene* shown = &Engine::get().activeScene();
    write(replaced(kHouse, "kind = \"sofa\"", "kind = \"sofaa\""));
    const std::string line = HouseScene::reloadActive();
    EXPECT_NE(line.find("not reloaded (1 problem: " + file.filename().string() + ":10: unknown kind \"sofaa\""),
              std::string::npos)
        << line;
    // The same address as before the reload means that no new scene took its place.
    EXPECT_EQ(&Engine::get().activeScene(), shown);
    EXPECT_NE(shown->findAny("Sofa"), nullptr);
}

TEST_F(HouseSceneTest, AHouseThatFailsWhileBuiltIsEmptiedAndTheMenuLoaded) {
    // The text still parses; only the offer's subject names nothing in the house, so the fault
    // shows during building, and loadSceneNow still returns true.
    write(replaced(kHouse, "subject = \"Pie\"", "subject = \"Ghost\""));
    ASSERT_TRUE(Engine::get().loadSceneNow(HouseScene::addFile(Engine::get(), file)));
    EXPECT_TRUE(Engine::get().activeScene().objects().empty()) << "nothing half-built is left";
    EXPECT_NE(engine::PlayerNotice::text().find("cannot be played (1 problem: "), std::string::npos) << engine::PlayerNotice::text();
    EXPECT_TRUE(Log::contains("there is no object \"Ghost\""));
    // The emptied scene is still active until a frame runs, so the checks on it must come before
    // this.
    frames(1);
    EXPECT_EQ(Engine::get().activeScene().buildIndex(), 0);
}

TEST_F(HouseSceneTest, ACompiledInHouseReloadsFromTheFileItWasBuiltFrom) {
    load("practice");
    EXPECT_EQ(HouseScene::sourceOfActive().filename(), "practice.toml");
    EXPECT_EQ(HouseScene::reloadActive(), "F5: reloaded practice.toml");
    EXPECT_NE(Engine::get().activeScene().findAny("Practice_house"), nullptr);
}

TEST_F(HouseSceneTest, ScenesWithoutAHouseFileHaveNothingToReload) {
    load("MainMenu");
    EXPECT_EQ(HouseScene::reloadActive(), "F5: this scene has no house file to reload");
}

}  // namespace
