// Every day of the build list as the player meets it: 6 to 12 valuables in the house, and a cash
// target the counter can honestly show (the house holds at least that much), a level timer, a
// neighbour, and a viewpoint inside for the screenshots.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "game/levels/CollectionManager.h"
#include "game/levels/TimeManager.h"
#include "game/player/CollectableScript.h"
#include "scenes/days/DayScenes.h"

namespace scenetest {
namespace {

class DaysTest : public SceneTest {};

TEST_F(DaysTest, EachDayHoldsValuablesWorthItsTargetATimerAndHim) {
    int built = 0;
    for (int day = 1; day <= scenes::DayScenes::kDays; ++day) {
        if (!Engine::get().sceneExists(day)) continue;
        ++built;
        ASSERT_TRUE(Engine::get().loadSceneNow(day)) << day;
        Scene& s = Engine::get().activeScene();
        int count = 0, worth = 0;
        for (auto* c : s.findObjectsOfType<game::CollectableScript>()) {
            ++count;
            worth += c->priceReward;
        }
        EXPECT_GE(count, 6) << "day " << day;
        EXPECT_LE(count, 12) << "day " << day;
        const game::CollectionManager* cash = s.findObjectOfType<game::CollectionManager>();
        ASSERT_NE(cash, nullptr) << "day " << day;
        EXPECT_LE(cash->targetCash, worth) << "day " << day << ": a target the house cannot pay";
        EXPECT_NE(s.findObjectOfType<game::TimeManager>(), nullptr) << "day " << day;
        EXPECT_NE(s.findAny("Neighbour"), nullptr) << "day " << day;
        EXPECT_NE(s.findAny("Inside_view"), nullptr) << "day " << day;
    }
    EXPECT_GE(built, 1);
}

}  // namespace
}  // namespace scenetest
