/*
 * Builds a house out of boxes, wedges and other simple shapes in a scene: slabs with stair holes,
 * walls with openings, window and door trim, stairs, railings, a gabled roof and a volume marking
 * each storey. Callers give plan positions relative to the house origin and a storey number, and
 * `at` turns these into the world positions that the parts are placed by. Walls and their trim
 * share one description: the same end points and `Opening` go to `wall`, which leaves the gap, and
 * to `opening`, which returns the `WallOpening` that `window`, `shutters` and `doorFrame` build
 * on. What is built hangs under `root_`, and `storeyHeight_` ties walls, stairs, roof and markers
 * together.
 */
#include "scenes/kit/House.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/Names.h"
#include "engine/physics/Collider.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit {

using engine::GameObject;
using engine::MeshShape;
using engine::Vec2;
using engine::Vec3;

namespace {
// Width of the trim round openings, in world units. `shutters` uses it too, so that the leaves
// start just where the window's head trim ends.
constexpr float kTrim = 0.08f;

// A `Vec2` here is a plan position, its y holding the world z. A tie, such as a zero-length wall,
// counts as lying along x.
bool alongX(Vec2 from, Vec2 to) { return std::abs(to.x - from.x) >= std::abs(to.y - from.y); }

// The size of a wall piece `length` long, `height` tall, lying along x or z.
Vec3 pieceSize(bool xWall, float length, float height, float thickness) {
    // Pieces get their direction from swapped sizes and are never rotated, so walls and railings
    // must run along x or z; a diagonal one would become a row of axis-aligned boxes.
    return xWall ? Vec3(length, height, thickness) : Vec3(thickness, height, length);
}
}  // namespace

// `root_` keeps the address of a group made in the scene, so the scene and that group must outlast
// any use of the House.
House::House(engine::Scene& scene, std::string name, Vec3 origin, float storeyHeight)
    : scene_(scene), root_(&group(scene, std::move(name), nullptr, origin)), origin_(origin),
      storeyHeight_(storeyHeight) {}

// Storeys count from 1, which lies at the origin's height: with storeys 3 high, storey 2 is 3
// above the origin.
float House::floorY(int storey) const { return origin_.y + static_cast<float>(storey - 1) * storeyHeight_; }

// The result is a world position, also when it is handed to a shape whose parent is a group of the
// house.
Vec3 House::at(float x, float z, int storey, float height) const {
    return {origin_.x + x, floorY(storey) + height, origin_.z + z};
}

// Without a hole this lays one slab. With one it lays up to four round it: two strips at the sides
// over the full depth, and two filling in before and behind the hole. For an area of 10 by 8 with
// a hole x 4..6, z 3..5, these are x 0..4 and 6..10 over z 0..8, then x 4..6 over z 0..3 and 5..8.
GameObject& House::floor(const std::string& name, Area a, int storey, engine::Color color, const Area* hole) {
    GameObject& g = group(scene_, name, root_, at(0, 0, storey));
    std::vector<Area> parts;
    if (!hole) {
        parts.push_back(a);
    } else {
        // Clamping keeps the strips inside the area. A hole wholly outside it shrinks to nothing
        // and the strips still cover the whole floor. The area must have x0 <= x1 and z0 <= z1, as
        // `std::clamp` needs ordered bounds.
        const Area h{std::clamp(hole->x0, a.x0, a.x1), std::clamp(hole->z0, a.z0, a.z1),
                     std::clamp(hole->x1, a.x0, a.x1), std::clamp(hole->z1, a.z0, a.z1)};
        parts.push_back({a.x0, a.z0, h.x0, a.z1});
        parts.push_back({h.x1, a.z0, a.x1, a.z1});
        parts.push_back({h.x0, a.z0, h.x1, h.z0});
        parts.push_back({h.x0, h.z1, h.x1, a.z1});
    }
    int n = 0;
    for (const Area& p : parts) {
        const float w = p.x1 - p.x0, d = p.z1 - p.z0;
        // A hole touching the edge of the area leaves an empty strip there. It is skipped before
        // `n` advances, so the names stay numbered without gaps.
        if (w < 0.01f || d < 0.01f) continue;
        // Centred half a slab below the storey level, so the slab's top is what lies exactly at
        // `floorY`.
        block(scene_, name + "_" + std::to_string(n++), &g, at((p.x0 + p.x1) * 0.5f, (p.z0 + p.z1) * 0.5f, storey, -kSlab * 0.5f),
              {w, kSlab, d}, color);
    }
    return g;
}

GameObject& House::wall(const std::string& name, Vec2 from, Vec2 to, int storey, engine::Color color,
                        const std::vector<Opening>& openings, float height) {
    const float h = height > 0 ? height : storeyHeight_;
    const bool xWall = alongX(from, to);
    const Vec2 delta = to - from;
    const float length = glm::length(delta);
    // The fallback direction avoids dividing by zero when both ends coincide.
    const Vec2 dir = length > 0 ? delta / length : Vec2(1, 0);
    GameObject& g = group(scene_, name, root_, at(from.x, from.y, storey));

    // Pieces as [start, end] along the wall and [bottom, top] above the floor; the wall runs on by
    // half its thickness at both ends so corners close.
    struct Piece {
        float s0, s1, y0, y1;
    };
    std::vector<Opening> cuts = openings;
    // The sweep only moves forward, so the openings must be in order; the caller's list may come
    // in any order, as a copy is sorted.
    std::sort(cuts.begin(), cuts.end(), [](const Opening& a, const Opening& b) { return a.from < b.from; });
    std::vector<Piece> pieces;
    float cursor = -kWall * 0.5f;
    for (const Opening& c : cuts) {
        // Openings are held to the wall's true length, without the extra half thickness at the
        // ends. One that starts at 0 therefore still leaves the corner stub standing.
        const float c0 = std::clamp(c.from, 0.0f, length), c1 = std::clamp(c.to, 0.0f, length);
        if (c1 <= c0) continue;
        if (c0 > cursor) pieces.push_back({cursor, c0, 0, h});
        // The part over the opening; one that reaches the wall's top gets none. Likewise a door,
        // with its bottom at 0, gets no piece below.
        if (c.top < h) pieces.push_back({c0, c1, std::max(c.top, 0.0f), h});
        if (c.bottom > 0) pieces.push_back({c0, c1, 0, std::min(c.bottom, h)});
        // Taking the maximum keeps a short opening inside a longer one from moving the cursor back
        // and walling up the rest of the gap.
        cursor = std::max(cursor, c1);
    }
    if (length + kWall * 0.5f > cursor) pieces.push_back({cursor, length + kWall * 0.5f, 0, h});

    int n = 0;
    for (const Piece& p : pieces) {
        if (p.s1 - p.s0 < 0.005f || p.y1 - p.y0 < 0.005f) continue;
        const float mid = (p.s0 + p.s1) * 0.5f;
        const Vec2 c = from + dir * mid;
        block(scene_, name + "_" + std::to_string(n++), &g, at(c.x, c.y, storey, (p.y0 + p.y1) * 0.5f),
              pieceSize(xWall, p.s1 - p.s0, p.y1 - p.y0, kWall), color);
    }
    return g;
}

// Must get the same `from` and `to`, in the same order, as the `wall` call, because the cut is
// measured from `from`. On a wall 6 long, a cut at 1..2 with the ends swapped would land at 4..5.
// Nothing is clamped here, so the cut has to fit the wall for the trim to match the gap.
WallOpening House::opening(Vec2 from, Vec2 to, int storey, const Opening& cut) const {
    const Vec2 delta = to - from;
    const float length = glm::length(delta);
    const Vec2 dir = length > 0 ? delta / length : Vec2(1, 0);
    const Vec2 mid = from + dir * ((cut.from + cut.to) * 0.5f);
    WallOpening o;
    o.bottom = at(mid.x, mid.y, storey, cut.bottom);
    o.along = {dir.x, 0, dir.y};
    // `along` turned a quarter in plan: a wall running towards +x has +z as its across side, one
    // running towards +z has -x. Swapping the ends flips it, and with it the side that `shutters`
    // picks.
    o.across = {-dir.y, 0, dir.x};
    o.width = cut.to - cut.from;
    o.height = cut.top - cut.bottom;
    o.thickness = kWall;
    return o;
}

// The head and jambs are centred on the edges of the opening, so half their width overlaps the
// glass and hides its border.
GameObject& House::window(const std::string& name, const WallOpening& w) {
    GameObject& g = group(scene_, name, root_, w.center());
    // `along` is a unit vector on one axis, so its x is either about 1 or about 0 in size.
    const bool xWall = std::abs(w.along.x) > 0.5f;
    auto size = [&](float length, float height, float thickness) { return pieceSize(xWall, length, height, thickness); };
    const Vec3 c = w.center();
    block(scene_, name + "_glass", &g, c, size(w.width, w.height, 0.04f), palette::glass);
    // Deeper than the wall by 0.03 on each face, so the trim stands proud instead of sharing a
    // plane with the wall.
    const float depth = w.thickness + 0.06f;
    block(scene_, name + "_head", &g, c + Vec3(0, w.height * 0.5f, 0), size(w.width + 2 * kTrim, kTrim, depth), palette::trim, false);
    block(scene_, name + "_sill", &g, c - Vec3(0, w.height * 0.5f + 0.03f, 0) , size(w.width + 0.3f, 0.08f, w.thickness + 0.24f),
          palette::trim, false);
    block(scene_, name + "_jamb_a", &g, c - w.along * (w.width * 0.5f), size(kTrim, w.height, depth), palette::trim, false);
    block(scene_, name + "_jamb_b", &g, c + w.along * (w.width * 0.5f), size(kTrim, w.height, depth), palette::trim, false);
    block(scene_, name + "_mullion", &g, c, size(0.05f, w.height, 0.07f), palette::trim, false);
    block(scene_, name + "_transom", &g, c + Vec3(0, w.height * 0.1f, 0), size(w.width, 0.05f, 0.07f), palette::trim, false);
    return g;
}

GameObject& House::shutters(const std::string& name, const WallOpening& w, bool onAcrossSide, engine::Color color) {
    GameObject& g = group(scene_, name, root_, w.center());
    const bool xWall = std::abs(w.along.x) > 0.5f;
    // From the middle of the wall to just outside the chosen face: the leaf, 0.05 thick, starts
    // 0.005 clear of the wall.
    const Vec3 face = (onAcrossSide ? w.across : -w.across) * (w.thickness * 0.5f + 0.03f);
    const float leaf = w.width * 0.42f;
    for (int side : {-1, 1}) {
        const Vec3 c = w.center() + face + w.along * (side * (w.width * 0.5f + kTrim + leaf * 0.5f));
        block(scene_, name + (side < 0 ? "_l" : "_r"), &g, c, pieceSize(xWall, leaf, w.height + 0.1f, 0.05f), color, false);
        for (int slat = 0; slat < 4; ++slat)
            block(scene_, name + (side < 0 ? "_l" : "_r") + std::to_string(slat), &g,
                  c + face * 0.4f + Vec3(0, (static_cast<float>(slat) - 1.5f) * w.height * 0.22f, 0),
                  pieceSize(xWall, leaf * 0.8f, 0.04f, 0.02f), engine::Color{color.r * 0.8f, color.g * 0.8f, color.b * 0.8f, 1},
                  false);
    }
    return g;
}

// Unlike the window's trim, this frame lies wholly outside the opening, so the clear width and
// height stay as cut. For a door 0.9 wide the jambs are centred 0.49 from the middle and their
// inner faces are at 0.45.
GameObject& House::doorFrame(const std::string& name, const WallOpening& w) {
    GameObject& g = group(scene_, name, root_, w.bottom);
    const bool xWall = std::abs(w.along.x) > 0.5f;
    auto size = [&](float length, float height, float thickness) { return pieceSize(xWall, length, height, thickness); };
    const float depth = w.thickness + 0.06f;
    block(scene_, name + "_head", &g, w.bottom + Vec3(0, w.height + kTrim * 0.5f, 0), size(w.width + 2 * kTrim, kTrim, depth),
          palette::trim, false);
    for (int side : {-1, 1})
        block(scene_, name + (side < 0 ? "_jamb_a" : "_jamb_b"), &g,
              w.bottom + w.along * (side * (w.width + kTrim) * 0.5f) + Vec3(0, w.height * 0.5f, 0), size(kTrim, w.height, depth),
              palette::trim, false);
    return g;
}

// Works in a local frame with the foot at the origin and the flight climbing towards +z, then
// turns it to `direction` through `local`. Only the angle of `direction` counts, so it need not be
// of unit length. The flight always climbs exactly one storey, and `run` is its length in plan.
GameObject& House::stairs(const std::string& name, Vec2 foot, Vec2 direction, float width, float run, int fromStorey) {
    const float rise = storeyHeight_;
    const float angle = std::atan2(rise, run);
    const float yaw = glm::degrees(std::atan2(direction.x, direction.y));
    const Vec3 base = at(foot.x, foot.y, fromStorey);
    GameObject& g = group(scene_, name, root_, base, yaw);
    const engine::Quat turn = engine::math::fromEuler({0, yaw, 0});
    auto local = [&](Vec3 p) { return base + turn * p; };
    // Negative, because a negative pitch lifts the +z end, which is the head of the flight.
    const float pitch = -glm::degrees(angle);
    const float length = std::sqrt(run * run + rise * rise);

    // The ramp under the steps is what the player walks on.
    const float t = 0.2f;
    // Perpendicular to the slope, pointing up. Moving the ramp back along it by half its thickness
    // puts the top face, not the middle, on the line from the foot to the upper floor.
    const Vec3 normal{0, std::cos(angle), -std::sin(angle)};
    const Vec3 surfaceMid{0, rise * 0.5f, run * 0.5f};
    // It runs on below the floor at its foot, and ends flush with the upper floor at its head.
    const Vec3 upSlope{0, std::sin(angle), std::cos(angle)};
    // The extra 0.3 of length is paired with a shift of half that down the slope, so all of it
    // goes to the foot. With rise 3 and run 4 the slope is 5 and the ramp 5.3, its head still at
    // the upper floor's edge. Change both numbers together.
    tilted(scene_, name + "_ramp", &g, MeshShape::Box, local(surfaceMid - upSlope * 0.15f - normal * (t * 0.5f)),
           {width, t, length + 0.3f}, {pitch, yaw, 0}, palette::walnut, true);

    // The number of steps nearest to a step height of 0.19, then stretched to fill the rise: 3 /
    // 0.19 gives 16 steps of 0.1875.
    const int steps = std::max(2, static_cast<int>(std::lround(rise / 0.19f)));
    const float stepH = rise / static_cast<float>(steps), stepD = run / static_cast<float>(steps);
    for (int i = 0; i < steps; ++i) {
        // Each step is centred on the slope line, so the ramp's surface runs along the diagonal of
        // its side and the last step's top is level with the upper floor.
        const float y = (static_cast<float>(i) + 0.5f) * stepH, z = (static_cast<float>(i) + 0.5f) * stepD;
        tilted(scene_, name + "_step" + std::to_string(i), &g, MeshShape::Box, local({0, y, z}), {width, stepH, stepD},
               {0, yaw, 0}, i % 2 ? palette::oak : palette::pine);
    }
    // Strings on both sides, a closed side under the flight, a handrail on the open side.
    for (int side : {-1, 1}) {
        tilted(scene_, name + (side < 0 ? "_string_l" : "_string_r"), &g, MeshShape::Box,
               local(Vec3(side * (width * 0.5f + 0.04f), 0, 0) + surfaceMid), {0.08f, 0.3f, length}, {pitch, yaw, 0},
               palette::darkWood);
    }
    // The wedge rises towards its +z, as the flight does, and so fills the triangle below the
    // slope on the local +x side, where the rail is.
    tilted(scene_, name + "_under", &g, MeshShape::Wedge, local({width * 0.5f - 0.05f, rise * 0.5f, run * 0.5f}),
           {0.06f, rise, run}, {0, yaw, 0}, palette::cream);
    tilted(scene_, name + "_rail", &g, MeshShape::Box, local(Vec3(width * 0.5f, 0.95f, 0) + surfaceMid), {0.06f, 0.06f, length},
           {pitch, yaw, 0}, palette::darkWood);
    for (int i = 0; i <= 4; ++i) {
        const float f = static_cast<float>(i) / 4.0f;
        // Runs from 0.025 to 0.975 above the slope, so its top ends inside the handrail centred at
        // 0.95.
        tilted(scene_, name + "_baluster" + std::to_string(i), &g, MeshShape::Box,
               local({width * 0.5f, rise * f + 0.5f, run * f}), {0.05f, 0.95f, 0.05f}, {0, yaw, 0}, palette::darkWood);
    }
    // The open side is solid from the floor to the handrail: nobody walks into the closed side
    // under the flight (the eyes would be inside it) or steps off the flight past the rail.
    GameObject& side = group(scene_, name + "_side", &g, local({width * 0.5f - 0.02f, (rise + 1.0f) * 0.5f, run * 0.5f}), yaw);
    // As tall at the foot as at the head, and centred on the group, whose yaw turns it with the
    // flight. Both ends of the flight stay open.
    side.addComponent<engine::BoxCollider>().size = {0.1f, rise + 1.0f, run};
    return g;
}

GameObject& House::railing(const std::string& name, Vec2 from, Vec2 to, int storey) {
    GameObject& g = group(scene_, name, root_, at(from.x, from.y, storey));
    const bool xWall = alongX(from, to);
    const float length = glm::length(to - from);
    const Vec2 mid = (from + to) * 0.5f;
    block(scene_, name + "_top", &g, at(mid.x, mid.y, storey, 1.0f), pieceSize(xWall, length, 0.07f, 0.07f), palette::darkWood);
    block(scene_, name + "_mid", &g, at(mid.x, mid.y, storey, 0.5f), pieceSize(xWall, length, 0.05f, 0.05f), palette::walnut);
    // Rounding down keeps posts at least 0.6 apart on railings longer than that: one 2 long gets 4
    // posts, about 0.67 apart. The minimum of two puts a post at each end and keeps the division
    // by `posts - 1` valid.
    const int posts = std::max(2, static_cast<int>(length / 0.6f) + 1);
    for (int i = 0; i < posts; ++i) {
        const Vec2 p = from + (to - from) * (static_cast<float>(i) / static_cast<float>(posts - 1));
        block(scene_, name + "_post" + std::to_string(i), &g, at(p.x, p.y, storey, 0.5f), {0.06f, 1.0f, 0.06f}, palette::darkWood,
              false);
    }
    return g;
}

// The ridge runs along x over the middle of the area, `rise` above the top of `topStorey`. The
// slope is set by the walls, not by the eaves, so the overhang carries the same plane on outwards
// and downwards.
GameObject& House::roof(Area a, int topStorey, float rise, float overhang, engine::Color color, engine::Color gableColor) {
    const float halfDepth = (a.z1 - a.z0) * 0.5f;
    const float zMid = (a.z0 + a.z1) * 0.5f, xMid = (a.x0 + a.x1) * 0.5f;
    const float width = a.x1 - a.x0 + 2 * overhang;
    GameObject& g = group(scene_, "Roof", root_, at(xMid, zMid, topStorey, storeyHeight_));
    const float slope = std::atan2(rise, halfDepth);
    const float run = halfDepth + overhang;
    // How far the eave sinks below the wall top. With a half depth of 4, a rise of 3 and an
    // overhang of 0.4, it drops 0.3 and each panel is 5.5 long.
    const float drop = overhang * std::tan(slope);
    const float length = std::sqrt(run * run + (rise + drop) * (rise + drop));
    const float deg = glm::degrees(slope);
    const Vec3 up{0, std::cos(slope), 0};
    for (int side : {-1, 1}) {
        // From the ridge down to the eave on this side, lifted by half the tiles' thickness.
        const Vec3 ridge = at(xMid, zMid, topStorey, storeyHeight_ + rise);
        const Vec3 eave = at(xMid, zMid + side * run, topStorey, storeyHeight_ - drop);
        const Vec3 mid = (ridge + eave) * 0.5f + up * 0.08f;
        // The two sides need opposite pitches: the one at smaller z climbs towards +z, which takes
        // a negative pitch as on the stairs.
        tilted(scene_, side < 0 ? "Roof_front" : "Roof_back", &g, MeshShape::Box, mid, {width, 0.16f, length},
               {side < 0 ? -deg : deg, 0, 0}, color);
        // A darker row of tiles along the eave.
        const Vec3 edge = eave + (ridge - eave) * (0.12f / length) + up * 0.17f;
        tilted(scene_, side < 0 ? "Roof_front_edge" : "Roof_back_edge", &g, MeshShape::Box, edge, {width, 0.06f, 0.24f},
               {side < 0 ? -deg : deg, 0, 0}, palette::terracottaDark);
    }
    block(scene_, "Roof_ridge", &g, at(xMid, zMid, topStorey, storeyHeight_ + rise + 0.1f), {width, 0.16f, 0.22f},
          palette::terracottaDark, false);
    // Each gable is two wedges meeting under the ridge. A wedge rises towards +z, so the one at
    // larger z is turned by 180 degrees to climb back to the middle.
    for (int end : {0, 1}) {
        const float x = end ? a.x1 : a.x0;
        const std::string n = end ? "Gable_right" : "Gable_left";
        tilted(scene_, n + "_front", &g, MeshShape::Wedge, at(x, zMid - halfDepth * 0.5f, topStorey, storeyHeight_ + rise * 0.5f),
               {0.2f, rise, halfDepth}, {0, 0, 0}, gableColor);
        tilted(scene_, n + "_back", &g, MeshShape::Wedge, at(x, zMid + halfDepth * 0.5f, topStorey, storeyHeight_ + rise * 0.5f),
               {0.2f, rise, halfDepth}, {0, 180, 0}, gableColor);
        // A round attic window in each gable.
        tilted(scene_, n + "_window", &g, MeshShape::Cylinder, at(x + (end ? 0.06f : -0.06f), zMid, topStorey, storeyHeight_ + rise * 0.38f),
               {0.5f, 0.06f, 0.5f}, {0, 0, 90}, palette::trim);
    }
    return g;
}

// The storey number goes only into the object's name, after the prefix; the tag is the same for
// every storey. `margin` widens the volume on all four sides but not in height.
GameObject& House::floorMarker(int storey, Area a, float margin) {
    // From just under the storey's floor to well under the next one: a player standing on the
    // floor above must not touch this storey's marker with his feet.
    const float lo = -0.1f, hi = storeyHeight_ - 0.4f;
    GameObject& g = volume(scene_, std::string(game::objects::FloorMarkerPrefix) + std::to_string(storey), root_,
                           at((a.x0 + a.x1) * 0.5f, (a.z0 + a.z1) * 0.5f, storey, (lo + hi) * 0.5f),
                           {a.x1 - a.x0 + 2 * margin, hi - lo, a.z1 - a.z0 + 2 * margin});
    g.setTag(std::string(game::tags::FloorNumber));
    return g;
}

}  // namespace scenes::kit
