// The threat cue: the side its arc stands on for where the neighbour is from the player's view,
// how strong it is against his search distances, and when it shows and flashes.
#include <cmath>
#include <set>

#include "WatchersFixture.h"
#include "engine/config/Settings.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "game/player/Threat_cue.h"

using namespace watcherstest;
using game::Threat_cue;

namespace {

Vec3 facing(float yawDegrees) {
    const float r = glm::radians(yawDegrees);
    return {std::sin(r), 0, std::cos(r)};
}

TEST(ThreatCue, TheArcStandsOnTheSideHeIsOnFromTheView) {
    struct Case {
        float yaw;
        Vec3 offset;     // from the eyes to him
        float bearing;   // degrees clockwise from ahead
        int arc;         // the sprite, sixteenths of a turn clockwise from the top
        int sideX, sideY;  // the signs of its place from the screen's centre (0: on the axis)
    };
    const Case cases[] = {
        {0, {0, -1.6f, 10}, 0, 0, 0, 1},      // ahead: the top edge
        {0, {10, -1.6f, 0}, 90, 4, 1, 0},     // right: the right edge
        {0, {0, 0, -10}, 180, 8, 0, -1},      // behind: the bottom edge
        {0, {-10, 0, 0}, -90, 12, -1, 0},     // left
        {0, {5, 0, 5}, 45, 2, 1, 1},          // ahead and to the right: the top right
        {90, {0, 0, 10}, -90, 12, -1, 0},     // he stands at +z; a player facing +x has him on the left
        {180, {-5, 0, 5}, 135, 6, 1, -1},     // behind and to the right of one facing -z
        {-90, {-7, 3, 7}, 45, 2, 1, 1},       // height does not matter
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "yaw " << c.yaw << " offset " << c.offset.x << "," << c.offset.z);
        const float b = Threat_cue::bearing(c.offset, facing(c.yaw));
        EXPECT_NEAR(b, c.bearing, 1e-3);
        EXPECT_EQ(Threat_cue::arcFor(b), c.arc);
        const Vec2 at = Threat_cue::edgePoint(b);
        auto sign = [](float v) { return std::abs(v) < 1e-3f ? 0 : (v > 0 ? 1 : -1); };
        EXPECT_EQ(sign(at.x), c.sideX);
        EXPECT_EQ(sign(at.y), c.sideY);
        EXPECT_LE(std::abs(at.x), 640 - Threat_cue::kEdgeInset + 1e-3f);  // on the screen
        EXPECT_LE(std::abs(at.y), 360 - Threat_cue::kEdgeInset + 1e-3f);
    }
    // Stronger as he closes in: faint at twice the finding distance, full at the turning distance.
    EXPECT_FLOAT_EQ(Threat_cue::strength(30, 12, 8), 0.3f);
    EXPECT_FLOAT_EQ(Threat_cue::strength(24, 12, 8), 0.3f);
    EXPECT_GT(Threat_cue::strength(12, 12, 8), Threat_cue::strength(16, 12, 8));
    EXPECT_FLOAT_EQ(Threat_cue::strength(8, 12, 8), 1.0f);
    EXPECT_FLOAT_EQ(Threat_cue::strength(2, 12, 8), 1.0f);
    EXPECT_FLOAT_EQ(Threat_cue::strength(5, 0, 0), 0.3f);  // a search without distances stays faint
    // On a wider phone the canvas widens and the arc keeps to its edges.
    engine::Canvas::fitTo(2340, 1080);
    EXPECT_NEAR(Threat_cue::edgePoint(90).x, engine::Canvas::size().x * 0.5f - Threat_cue::kEdgeInset, 1e-3f);
    EXPECT_GT(Threat_cue::edgePoint(90).x, 640.0f);
    engine::Canvas::fitTo(engine::Canvas::kWidth, engine::Canvas::kHeight);
}

class ThreatCueTest : public WatchersTest {
protected:
    Threat_cue* cue = nullptr;
    Image* arc = nullptr;
    void build(Vec3 player, Vec3 neighbour) {
        level(2, player, neighbour, [&](Scene& s, Rig& r, NeighbourRig&) {
            GameObject& canvas = s.createObject("HUD");
            GameObject& g = s.createObject("Threat_arc", &canvas);
            g.addComponent<UiRect>();
            arc = &g.addComponent<Image>();
            g.setActive(false);
            cue = &canvas.addComponent<Threat_cue>();
            cue->Arc = arc;
            cue->View = &r.camera->gameObject();
        });
        tick();
    }
    bool shown() const { return arc->gameObject().activeSelf(); }
    void TearDown() override {
        Settings::use(Settings{});
        WatchersTest::TearDown();
    }
};

TEST_F(ThreatCueTest, ShownOnlyWhileHeSearchesPointingAtHimAndFlashingOnASighting) {
    build({0, 0, 0}, {-20, 0, 0});  // the player faces +z; he is far off to the left
    EXPECT_FALSE(shown());
    n.search->ShouldSearchfor_palyer = true;
    tick();
    ASSERT_TRUE(shown());
    EXPECT_EQ(arc->sprite, "threat_arc_12");
    EXPECT_LT(arc->gameObject().getComponent<UiRect>()->position.x, 0);
    const float far = arc->color.a;

    Settings::current().threatCue = false;
    tick();
    EXPECT_FALSE(shown());
    Settings::current().threatCue = true;

    // He gives up and the arc goes.
    runFor(3.1);
    EXPECT_FALSE(shown());
    runFor(1.0);  // his walking away is over

    // Closer, and behind: a stronger arc at the bottom; then he sees the player and it flashes.
    n.body->transform().setPosition({0, 0, -6});
    n.search->ShouldSearchfor_palyer = true;
    tick();
    ASSERT_TRUE(shown());
    EXPECT_EQ(arc->sprite, "threat_arc_8");
    EXPECT_GT(arc->color.a, far);
    runFor(0.6);
    ASSERT_TRUE(n.search->Spotted);
    std::set<float> reds;
    for (int i = 0; i < 20; ++i) {
        tick();
        EXPECT_TRUE(shown());
        reds.insert(arc->color.g);
    }
    EXPECT_EQ(reds.size(), 2u);  // red and white by turns
}

}  // namespace
