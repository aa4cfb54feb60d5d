// The practice house as the player's probes and offer zones meet it: every valuable can be found
// by the level reach probe from a step away on its floor, the doors and the peek window are offered
// from where a player would stand, every offer zone shows its button to a player standing in it,
// and the cash target can be met.
#include <cmath>
#include <numbers>

#include "SceneFixture.h"
#include "engine/ui/Button.h"
#include "game/player/CollectableScript.h"
#include "game/levels/CollectionManager.h"
#include "game/player/Game_controller.h"
#include "scenes/kit/OfferZone.h"
#include "scenes/practice/PracticeHouse.h"

using namespace scenetest;

namespace {

class PracticeHouseTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        load(scenes::PracticeHouse::kName);
        frames(2);
        gc = game::Game_controller::Instance();
        ASSERT_NE(gc, nullptr);
        body = &gc->gameObject();
    }
    // Puts the player's feet on a floor spot facing `yaw` and lets physics catch up.
    void standAt(Vec3 feet, float yaw) {
        body->transform().setPosition(feet);
        body->transform().setEulerAngles({0, yaw, 0});
        if (auto* rb = body->getComponent<Rigidbody>()) rb->setVelocity({0, 0, 0});
        frames(3);
    }
    static bool shown(const char* name) {
        GameObject* g = Engine::get().activeScene().findAny(name);
        return g && g->activeSelf();
    }
    game::Game_controller* gc = nullptr;
    GameObject* body = nullptr;
};

float floorUnder(const GameObject& g) { return g.transform().position().y >= 3.0f ? 3.03f : 0.03f; }

TEST_F(PracticeHouseTest, EveryValuableIsFoundByTheReachProbeFromAStepAway) {
    std::vector<GameObject*> valuables;
    for (const auto& g : Engine::get().activeScene().objects())
        if (g->layer() == 18) valuables.push_back(g.get());
    ASSERT_GE(valuables.size(), 6u);
    for (GameObject* v : valuables) {
        const Vec3 at = v->transform().position();
        bool found = false;
        for (int i = 0; i < 8 && !found; ++i) {
            const float a = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
            const Vec3 dir{std::sin(a), 0, std::cos(a)};
            standAt(Vec3(at.x, floorUnder(*v), at.z) + dir * 1.0f, glm::degrees(a) + 180.0f);
            found = gc->Object_toPick.get() == v;
        }
        EXPECT_TRUE(found) << v->name() << " cannot be reached by the reach probe";
    }
}

TEST_F(PracticeHouseTest, TheVaseIsWorth25AndTheLabelShowsItsPriceAndName) {
    GameObject& vase = object("Vase");
    auto* script = vase.getComponent<game::CollectableScript>();
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->priceReward, 25);
    const Vec3 at = vase.transform().position();
    standAt({at.x, 0.03f, at.z - 1.0f}, 0);
    EXPECT_TRUE(shown("Pick_button"));
    EXPECT_EQ(object("cashPriceText").getComponent<Text>()->text, "25\n Vase");
}

// Where a player stands to be offered a door, and which button he sees.
struct Offered {
    const char* what;
    Vec3 feet;
    float yaw;
    const char* button;
};

class DoorOfferTest : public PracticeHouseTest, public ::testing::WithParamInterface<Offered> {};

TEST_P(DoorOfferTest, ShowsItsButton) {
    const Offered o = GetParam();
    standAt(o.feet, o.yaw);
    EXPECT_TRUE(shown(o.button)) << o.what;
}

INSTANTIATE_TEST_SUITE_P(Practice, DoorOfferTest,
                         ::testing::Values(Offered{"the peek window from the garden", {-4.3f, 0, -2.0f}, 0, "Peek_nutton"},
                                           Offered{"door_3 from the living room", {-1.2f, 0.03f, 5.1f}, 90, "open_button"},
                                           Offered{"door_1 from the kitchen", {3.5f, 0.03f, 4.2f}, 0, "open_button"},
                                           Offered{"door_4 from the store room", {1.6f, 0.03f, 7.7f}, -90, "open_button"},
                                           Offered{"door_2 from the gym", {2.5f, 3.03f, 7.6f}, 180, "open_button"},
                                           Offered{"the study door from the living room", {-3.0f, 0.03f, 4.6f}, 0,
                                                   "openDoorBtn"}));

TEST_F(PracticeHouseTest, TheMainDoorIsOfferedOnlyAfterThePeek) {
    standAt({-2.0f, 0, -2.2f}, 0);
    EXPECT_FALSE(shown("open_mainGateButton"));
    gc->NeedtoPeek_first = false;
    frames(1);
    EXPECT_TRUE(shown("open_mainGateButton"));
}

TEST_F(PracticeHouseTest, EveryOfferZoneShowsItsButtonToAPlayerStandingInIt) {
    int zones = 0;
    for (const auto& g : Engine::get().activeScene().objects()) {
        auto* zone = g->getComponent<scenes::kit::OfferZone>();
        if (!zone || zone->anywhere) continue;
        ++zones;
        if (zone->offer == scenes::kit::OfferZone::Offer::Tie) continue;  // needs the rope first
        const Vec3 c = g->transform().position();
        const float floor = c.y >= 3.0f ? 3.03f : 0.03f;
        standAt({c.x, floor, c.z}, 0);
        EXPECT_TRUE(zone->offered()) << g->name();
        EXPECT_TRUE(zone->button && zone->button->activeSelf()) << g->name();
        standAt({0, 0, -3}, 0);
        EXPECT_FALSE(zone->button->activeSelf()) << g->name() << " stays offered after the player left";
    }
    EXPECT_EQ(zones, 13);  // the house's seven, the five cans of the yard and its banana
}

TEST_F(PracticeHouseTest, TheHouseIsWorthMoreThanTheCashTarget) {
    int worth = 0;
    for (const auto& g : Engine::get().activeScene().objects())
        if (auto* c = g->getComponent<game::CollectableScript>()) worth += c->priceReward;
    ASSERT_NE(game::CollectionManager::Instance(), nullptr);
    EXPECT_EQ(game::CollectionManager::Instance()->targetCash, scenes::PracticeHouse::kTargetCash);
    EXPECT_GT(worth, scenes::PracticeHouse::kTargetCash);
}

}  // namespace
