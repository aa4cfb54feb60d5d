// The main door's button says which way the player goes through it: "ENTER" from the street,
// "EXIT" from inside the house (the day that ends by letting himself out of the front door). Which
// side is inside is judged from the house (its ground-floor marker), not from the door's own
// notion of it: on this day the door swings out towards the street.
#include <cmath>

#include "SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/Game_controller.h"
#include "scenes/kit/DoorwayPlane.h"

namespace scenetest {
namespace {

class MainDoorCaptionTest : public SceneTest {};

TEST_F(MainDoorCaptionTest, ReadsEnterFromTheStreetAndExitFromInside) {
    constexpr int kLetYourselfOutDay = 14;
    if (!Engine::get().sceneExists(kLetYourselfOutDay)) GTEST_SKIP() << "no day 14 in this build";
    ASSERT_TRUE(Engine::get().loadSceneNow(kLetYourselfOutDay));
    Scene& s = Engine::get().activeScene();
    frames(2);
    if (GameObject* close = s.findAny("Objective_close")) close->getComponent<engine::Button>()->click();
    frames(2);
    const auto* plane = s.findObjectOfType<scenes::kit::DoorwayPlane>();
    auto* gc = s.findObjectOfType<game::Game_controller>();
    ASSERT_NE(plane, nullptr);
    ASSERT_NE(gc, nullptr);
    const engine::Vec3 house = object("Floor_1").transform().position();
    const float towardsHouse = (house.x - plane->sill.x) * plane->across.x + (house.z - plane->sill.z) * plane->across.z;
    const engine::Vec3 in = plane->across * (towardsHouse > 0 ? 1.0f : -1.0f);
    GameObject& button = object("open_mainGateButton");
    const engine::Text* caption = button.findChild("open_mainGateButton_caption")->getComponent<engine::Text>();

    struct Case {
        float depth;  // how far into the house from the doorway the player stands (less than 0: out on the street)
        const char* reads;
    };
    for (const Case c : {Case{-1.1f, "ENTER"}, Case{1.1f, "EXIT"}, Case{-1.1f, "ENTER"}}) {
        SCOPED_TRACE(c.depth);
        const engine::Vec3 at = plane->sill + in * c.depth;
        const engine::Vec3 facing = in * (c.depth < 0 ? 1.0f : -1.0f);
        gc->transform().setPosition({at.x, plane->sill.y + 0.05f, at.z});
        gc->transform().setEulerAngles({0, std::atan2(facing.x, facing.z) * 180.0f / 3.14159265f, 0});
        frames(3);
        ASSERT_TRUE(button.activeInHierarchy()) << "the front door ahead is offered";
        EXPECT_EQ(caption->text, c.reads);
    }
}

}  // namespace
}  // namespace scenetest
