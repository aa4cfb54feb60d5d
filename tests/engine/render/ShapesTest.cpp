// The CPU side of drawing: the meshes, the sprites and the UI batch's clipping.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/render/FrameStats.h"
#include "engine/render/MeshLibrary.h"
#include "engine/render/Sprites.h"
#include "engine/render/UiBatch.h"
#include "engine/ui/IconPen.h"

using namespace engine;

namespace {

// The vertices come without indices, three to a triangle. Each triangle's normal is worked out
// from its winding and compared with the stored ones, so wrong winding and wrong normals both show
// up.
TEST(MeshLibraryTest, EveryShapeIsClosedFlatShadedAndFacesOutward) {
    for (int s = 0; s < MeshLibrary::kShapeCount; ++s) {
        const auto shape = static_cast<MeshShape>(s);
        SCOPED_TRACE(s);
        const auto v = MeshLibrary::build(shape);
        ASSERT_FALSE(v.empty());
        ASSERT_EQ(v.size() % 3, 0u);
        const Vec3 half = MeshLibrary::halfExtents(shape);
        for (std::size_t i = 0; i < v.size(); i += 3) {
            const Vec3 n = glm::cross(v[i + 1].position - v[i].position, v[i + 2].position - v[i].position);
            // The length is twice the triangle's area. A triangle without area has no direction,
            // and normalizing it would give NaN.
            ASSERT_GT(glm::length(n), 1e-7f);
            const Vec3 unit = glm::normalize(n);
            for (int k = 0; k < 3; ++k) {
                EXPECT_NEAR(glm::length(v[i + k].normal - unit), 0, 1e-4);  // the face normal, by winding
                for (int a = 0; a < 3; ++a) EXPECT_LE(std::abs(v[i + k].position[a]), half[a] + 1e-4f);
            }
            // The plane is left out because it encloses nothing, so there is no inside to point
            // away from.
            if (shape != MeshShape::Plane) {
                const Vec3 centroid = (v[i].position + v[i + 1].position + v[i + 2].position) / 3.0f;
                // A face looks outward when its normal points away from a point within the solid.
                // The origin serves for the other shapes; the wedge is measured from a point lower
                // down and further along +Z.
                EXPECT_GT(glm::dot(unit, centroid - (shape == MeshShape::Wedge ? Vec3(0, -0.2f, 0.2f) : Vec3(0))), 0);
            }
        }
    }
    // Six faces of two triangles with three corners each.
    EXPECT_EQ(MeshLibrary::build(MeshShape::Box).size(), 36u);
}

// Every sprite, the shapes, the joystick's own icons and the icons a game hands in, draws inside
// its rectangle.
TEST(SpritesTest, EveryNamedSpriteDrawsInsideItsRectangle) {
    // Registered before the names are listed, so that the game's own icon goes through the same
    // loop as the built-in sprites. It uses disc, box, line, ring and polygon, some of them
    // reaching the edge of the -1 to 1 square.
    Icons::add("test_badge", [](const IconPen& p) {
        p.disc(0, 0, 1.0f, p.own(0x336699));
        p.box(0, 0, 0.5f, 0.3f, 0.1f, p.hole());
        p.line(-0.9f, -0.9f, 0.9f, 0.9f, 0.1f, p.tint);
        p.ring(0, 0, 0.8f, 0.1f, p.tint, 90, 180);
        p.poly({{-0.5f, -0.5f}, {0.5f, -0.5f}, {0, 0.6f}}, p.tint);
    });
    const std::vector<std::string> names = Sprites::names();
    for (const char* needed : {"rounded", "panel", "pill", "circle", "ring", "joystick_base", "joystick_knob", "test_badge"})
        EXPECT_NE(std::find(names.begin(), names.end(), needed), names.end()) << needed;
    // Wider than high, so a sprite sized by the width alone would stick out above and below.
    const PxRect r{100, 50, 80, 60};
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(Sprites::known(name));
        UiBatch b;
        Sprites::draw(b, name, r, {1, 1, 1, 1}, {0.2f, 0.3f, 0.4f, 1}, 1.0f, 0);
        // Without this a sprite that drew nothing would pass, since the loop below would have
        // nothing to check.
        ASSERT_FALSE(b.empty());
        for (const auto& p : b.primitives()) {
            // Four pixels of slack on each side for soft edges: quads may reach from 96 to 184
            // across and from 46 to 114 down.
            EXPECT_GE(p.quad.x, r.x - 4);
            EXPECT_GE(p.quad.y, r.y - 4);
            EXPECT_LE(p.quad.z, r.x + r.w + 4);
            EXPECT_LE(p.quad.w, r.y + r.h + 4);
        }
    }
}

// A misspelt name still shows something: known() says no, but draw() falls back to a single shape
// instead of leaving a gap.
TEST(SpritesTest, AnUnknownNameDrawsARoundedRectangle) {
    EXPECT_FALSE(Sprites::known("no_such_sprite"));
    UiBatch b;
    Sprites::draw(b, "no_such_sprite", {0, 0, 100, 40}, {1, 0, 0, 1}, {0, 0, 0, 0}, 1.0f, 0);
    ASSERT_EQ(b.primitives().size(), 1u);
    EXPECT_EQ(b.primitives()[0].shape(), UiShape::RoundRect);
    EXPECT_GT(b.primitives()[0].b.x, 0);  // rounded
}

TEST(UiBatchTest, ClipsNestAndCutTheQuadsAndNothingOutsideIsKept) {
    UiBatch b;
    b.pushClip({0, 0, 100, 100});
    // Position and size, so this clip alone would reach 150; the outer one holds it to 100.
    b.pushClip({50, 50, 100, 100});  // the overlap: 50..100
    b.roundRect({0, 0, 200, 200}, 0, {1, 1, 1, 1});
    b.roundRect({120, 120, 10, 10}, 0, {1, 1, 1, 1});  // entirely outside
    b.popClip();
    b.popClip();
    // Both clips are gone by now, so only the alpha of 0 keeps this one out.
    b.roundRect({0, 0, 10, 10}, 0, {1, 1, 1, 0});  // invisible
    ASSERT_EQ(b.primitives().size(), 1u);
    // The quad holds edges, not a size: the 200 by 200 rectangle is cut to 50 to 100 both ways.
    EXPECT_EQ(b.primitives()[0].quad, Vec4(50, 50, 100, 100));
    b.setRadialFill({5, 5}, 0);
    b.circle({5, 5}, 3, {1, 1, 1, 1});  // an empty radial fill shows nothing
    EXPECT_EQ(b.primitives().size(), 1u);
}

TEST(FrameStatsTest, PercentilesByNearestRank) {
    FrameStats s;
    EXPECT_EQ(s.median(), 0);
    // Added from high to low, so the right answers need the samples put in order. With 100 samples
    // the nearest rank for a percentile is its own number: 50 for the median, 99 for the 99th.
    for (int i = 100; i >= 1; --i) s.add(i);
    s.add(-1);  // ignored
    s.add(std::nan(""));
    // Neither the negative nor the NaN was counted. A NaN compares false with everything and would
    // spoil the ordering that percentiles depend on.
    EXPECT_EQ(s.count(), 100u);
    EXPECT_EQ(s.median(), 50);
    EXPECT_EQ(s.percentile(99), 99);
    EXPECT_EQ(s.max(), 100);
}

}  // namespace
