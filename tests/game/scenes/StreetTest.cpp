// The street's vehicle loop: where a vehicle starts for a distance along it, and that the loop
// runs east in the house-side lane and west in the far lane on either side of the houses.
#include <gtest/gtest.h>

#include "SceneFixture.h"
#include "scenes/kit/Street.h"

namespace scenetest {
namespace {

using scenes::kit::Street;

class StreetTest : public SceneTest {};

TEST_F(StreetTest, TheLoopStartsWhereAskedAndGoesRoundBothLanes) {
    for (bool plusZ : {true, false}) {
        Street street;
        Engine::get().loadFixture([&](Scene& s) {
            Street::Plan plan;
            plan.housesTowardPlusZ = plusZ;
            plan.kerb = plusZ ? -9.0f : 17.0f;
            street = Street::build(s, plan);
        });
        const float west = street.plan.x0 - Street::kTurnOut, east = street.plan.x1 + Street::kTurnOut;
        const float across = std::abs(street.nearLane - street.farLane);
        EXPECT_NEAR(across, street.plan.roadWidth * 0.5f, 1e-4f);
        // The lanes lie on the road, the near one by the houses' kerb.
        EXPECT_LT(std::abs(street.nearLane - street.plan.kerb), std::abs(street.farLane - street.plan.kerb));
        struct Case {
            float metres;
            Vec3 first, second;
        };
        const float lane = east - west;
        const Case cases[] = {
            {0.0f, {west, 0, street.nearLane}, {east, 0, street.nearLane}},
            {16.0f, {west + 16.0f, 0, street.nearLane}, {east, 0, street.nearLane}},
            {lane + across + 10.0f, {east - 10.0f, 0, street.farLane}, {west, 0, street.farLane}},
            // A whole round and a bit, and a negative distance, come back onto the loop.
            {2 * (lane + across) + 16.0f, {west + 16.0f, 0, street.nearLane}, {east, 0, street.nearLane}},
            // 10 m before the start: across at the west end (3.5 m), then 6.5 m short of it on the far lane.
            {-10.0f, {west + 10.0f - across, 0, street.farLane}, {west, 0, street.farLane}},
        };
        for (const Case& c : cases) {
            const auto path = street.loop(c.metres);
            ASSERT_EQ(path.size(), 5u) << c.metres;
            EXPECT_LT(glm::length(path[0] - c.first), 1e-3f) << c.metres << " plusZ " << plusZ;
            EXPECT_LT(glm::length(path[1] - c.second), 1e-3f) << c.metres << " plusZ " << plusZ;
        }
    }
}

}  // namespace
}  // namespace scenetest
