// The main door's button says which way the player goes through it: "ENTER" from the street,
// "EXIT" from inside the house (the day that ends by letting himself out of the front door).
#include <cmath>

#include "SceneFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/player/Game_controller.h"
#include "scenes/kit/DoorOutside.h"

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
    const auto* side = s.findObjectOfType<scenes::kit::DoorOutside>();
    auto* gc = s.findObjectOfType<game::Game_controller>();
    ASSERT_NE(side, nullptr);
    ASSERT_NE(gc, nullptr);
    GameObject& button = object("open_mainGateButton");
    const engine::Text* caption = button.findChild("open_mainGateButton_caption")->getComponent<engine::Text>();

    struct Case {
        float out;  // how far out of the doorway the player stands (less than 0: inside)
        const char* reads;
    };
    for (const Case c : {Case{1.1f, "ENTER"}, Case{-1.1f, "EXIT"}, Case{1.1f, "ENTER"}}) {
        SCOPED_TRACE(c.out);
        const engine::Vec3 at = side->sill + side->outward * c.out;
        const engine::Vec3 facing = -side->outward * (c.out > 0 ? 1.0f : -1.0f);
        gc->transform().setPosition({at.x, side->sill.y + 0.05f, at.z});
        gc->transform().setEulerAngles({0, std::atan2(facing.x, facing.z) * 180.0f / 3.14159265f, 0});
        frames(3);
        ASSERT_TRUE(button.activeInHierarchy()) << "the front door ahead is offered";
        EXPECT_EQ(caption->text, c.reads);
    }
}

}  // namespace
}  // namespace scenetest
