/*
 * Builds the scenery round a house out of simple boxes, spheres, a cylinder and wedges: ground,
 * paths, hedges, fences, plants, street furniture and distant houses. Each builder makes one root
 * object, hangs the smaller parts under it and returns it, so a caller can move or hide the whole
 * piece by that root. Parts are placed in the same coordinates as the arguments, not relative to
 * the root, even where the root itself is turned. A Vec2 is a place or size on the ground, its y
 * being the z axis. Pieces that follow a line first get its centre, length and yaw from runOf.
 */
#include "scenes/kit/Outdoors.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit::outdoors {

using engine::MeshShape;

namespace {
// A box lying along a line on the ground: its centre, its size and its yaw.
struct Run {
    Vec3 center;
    float length;
    // Degrees, with 0 along +z and 90 along +x, so a part's local z runs along the line.
    float yaw;
};
// The arguments to atan2 are x first, then z, because yaw is measured from the z axis: from (0,0)
// to (3,0) gives centre (1.5, y, 0), length 3 and yaw 90. Two equal points give length 0, which
// callers must cope with.
Run runOf(Vec2 from, Vec2 to, float y) {
    const Vec2 d = to - from;
    const Vec2 mid = (from + to) * 0.5f;
    return {{mid.x, y, mid.y}, glm::length(d), glm::degrees(std::atan2(d.x, d.y))};
}
}  // namespace

// The slab is 0.5 thick and centred at -0.25, so its top lies exactly at y = 0, the level the
// other pieces stand on. The corners must come in ascending order, or the size turns negative.
GameObject& ground(Scene& s, GameObject* parent, float x0, float z0, float x1, float z1, engine::Color color) {
    return block(s, "Ground", parent, {(x0 + x1) * 0.5f, -0.25f, (z0 + z1) * 0.5f}, {x1 - x0, 0.5f, z1 - z0}, color);
}

// Lies on y = 0 and rises to lift, so overlapping plates need different lifts to keep their tops
// from sharing a plane.
GameObject& plate(Scene& s, const std::string& name, GameObject* parent, float x0, float z0, float x1, float z1,
                  engine::Color color, float lift) {
    return block(s, name, parent, {(x0 + x1) * 0.5f, lift * 0.5f, (z0 + z1) * 0.5f}, {x1 - x0, lift, z1 - z0}, color, false);
}

GameObject& gardenPath(Scene& s, const std::string& name, GameObject* parent, Vec2 from, Vec2 to, float width) {
    const Run r = runOf(from, to, 0.0f);
    GameObject& g = group(s, name, parent, r.center, r.yaw);
    // At least one stone, however short the path. A 5 m path gives 5 / 0.7 = 7 stones, spaced
    // 0.714 m apart; as each is 0.55 long, about 0.16 m of ground shows between them.
    const int stones = std::max(1, static_cast<int>(r.length / 0.7f));
    const engine::Quat turn = engine::math::fromEuler({0, r.yaw, 0});
    for (int i = 0; i < stones; ++i) {
        const float along = -r.length * 0.5f + (static_cast<float>(i) + 0.5f) * r.length / static_cast<float>(stones);
        // Stones step 6 cm left and right in turn, and below their yaw cycles through -4, 0 and 4
        // degrees. Both come from the index, so the path looks the same on every build.
        const float wobble = (i % 2 ? 0.06f : -0.06f);
        tilted(s, name + "_stone" + std::to_string(i), &g, MeshShape::Box, r.center + turn * Vec3(wobble, 0.012f, along),
               {width * 0.8f, 0.024f, 0.55f}, {0, r.yaw + (i % 3 - 1) * 4.0f, 0}, palette::pavement);
    }
    return g;
}

GameObject& hedge(Scene& s, const std::string& name, GameObject* parent, Vec2 from, Vec2 to, float height) {
    const Run r = runOf(from, to, height * 0.5f);
    // The box runs 0.35 past both ends, half its own thickness, so two hedges that share an end
    // point fill the corner between them.
    GameObject& g = tilted(s, name, parent, MeshShape::Box, r.center, {0.7f, height, r.length + 0.7f}, {0, r.yaw, 0},
                           palette::hedge, true);
    // Tufts along the top and leafy bulges on both faces, staggered, so a hedge seen face on
    // reads as foliage rather than a green slab.
    const int tufts = std::max(2, static_cast<int>(r.length / 1.5f) + 1);
    // Spreads the tufts over slightly more than the line: 6 m gives 5 tufts at 6.4 / 5 = 1.28 m,
    // the first centred 2.56 m before the middle. Their lengths are multiples of the pitch above
    // 1, so neighbours overlap at any hedge length.
    const float pitch = (r.length + 0.4f) / static_cast<float>(tufts);
    const engine::Quat turn = engine::math::fromEuler({0, r.yaw, 0});
    for (int i = 0; i < tufts; ++i) {
        const float along = -(r.length + 0.4f) * 0.5f + (static_cast<float>(i) + 0.5f) * pitch;
        const std::string n = name + "_tuft" + std::to_string(i);
        tilted(s, n, &g, MeshShape::Sphere, r.center + turn * Vec3(0, height * 0.5f, along), {0.8f, 0.5f, pitch * 1.25f},
               {0, r.yaw, 0}, i % 2 ? palette::hedge : palette::leaf, false);
        for (const float side : {-1.0f, 1.0f}) {
            // The two faces shift opposite ways by a quarter pitch, and the direction swaps with
            // each tuft, so bulges on one face never sit straight across from those on the other.
            const float shift = (side > 0) == (i % 2 == 0) ? 0.25f : -0.25f;
            tilted(s, n + (side > 0 ? "_front" : "_back"), &g, MeshShape::Sphere,
                   r.center + turn * Vec3(side * 0.3f, height * (0.02f + 0.06f * static_cast<float>(i % 3)), along + shift * pitch),
                   {0.3f, height * 0.75f, pitch * 1.05f}, {0, r.yaw, 0}, i % 2 ? palette::leaf : palette::hedge, false);
        }
    }
    return g;
}

// The gap is given as distances in metres along the line from its start; gapTo not greater than
// gapFrom means an unbroken fence. The values are not clamped, so gapFrom must not exceed the
// fence's length.
GameObject& picketFence(Scene& s, const std::string& name, GameObject* parent, Vec2 from, Vec2 to, float gapFrom,
                        float gapTo) {
    const Run whole = runOf(from, to, 0);
    GameObject& g = group(s, name, parent, whole.center, whole.yaw);
    // The fallback direction avoids dividing by zero when both ends coincide; section then drops
    // the empty stretch.
    const Vec2 dir = whole.length > 0 ? (to - from) / whole.length : Vec2(1, 0);
    auto section = [&](float a, float b, int index) {
        // Drops slivers and empty stretches, which lets a gap begin at 0 or reach the very end
        // without special handling.
        if (b - a < 0.1f) return;
        const Vec2 p0 = from + dir * a, p1 = from + dir * b;
        const Run r = runOf(p0, p1, 0);
        const std::string n = name + "_part" + std::to_string(index);
        for (float h : {0.35f, 0.75f})
            tilted(s, n + "_rail" + std::to_string(static_cast<int>(h * 100)), &g, MeshShape::Box, r.center + Vec3(0, h, 0),
                   {0.05f, 0.08f, r.length}, {0, r.yaw, 0}, palette::trim, true);
        // This counts the spaces, not the pickets: the loop includes both ends, so 4 m gives 12
        // spaces of 0.333 m and 13 pickets.
        const int pickets = std::max(2, static_cast<int>(r.length / 0.32f));
        for (int i = 0; i <= pickets; ++i) {
            const Vec2 p = p0 + (p1 - p0) * (static_cast<float>(i) / static_cast<float>(pickets));
            tilted(s, n + "_picket" + std::to_string(i), &g, MeshShape::Box, {p.x, 0.5f, p.y}, {0.04f, 1.0f, 0.14f},
                   {0, r.yaw, 0}, palette::trim);
        }
    };
    if (gapTo > gapFrom) {
        section(0, gapFrom, 0);
        section(gapTo, whole.length, 1);
    } else {
        section(0, whole.length, 0);
    }
    return g;
}

GameObject& tree(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float height) {
    GameObject& g = group(s, name, parent, at);
    GameObject& trunk = block(s, name + "_trunk", &g, at + Vec3(0, height * 0.3f, 0), {0.3f, height * 0.6f, 0.3f},
                              palette::walnut);
    trunk.getComponent<engine::MeshRenderer>()->shape = MeshShape::Cylinder;
    // The y value is half of what block was given. The trunk still reaches from the ground to 0.6
    // of the height, inside the crown, as long as the cylinder mesh is two units tall.
    trunk.getComponent<engine::MeshRenderer>()->size = {0.3f, height * 0.3f, 0.3f};
    mesh(s, name + "_crown", &g, MeshShape::Sphere, at + Vec3(0, height * 0.68f, 0), {height * 0.55f, height * 0.5f, height * 0.55f},
         palette::leaf);
    mesh(s, name + "_crown2", &g, MeshShape::Sphere, at + Vec3(height * 0.12f, height * 0.86f, -height * 0.05f),
         {height * 0.38f, height * 0.34f, height * 0.38f}, palette::grassDark);
    return g;
}

GameObject& bush(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float size) {
    // The centre sits at half the body's height, so its base rests on at. Only the renderer's
    // shape is changed afterwards; whatever else block set up keeps the box's dimensions.
    GameObject& g = block(s, name, parent, at + Vec3(0, size * 0.35f, 0), {size * 0.8f, size * 0.7f, size * 0.8f}, palette::hedge);
    g.getComponent<engine::MeshRenderer>()->shape = MeshShape::Sphere;
    mesh(s, name + "_top", &g, MeshShape::Sphere, at + Vec3(size * 0.15f, size * 0.6f, 0.05f), {size * 0.6f, size * 0.5f, size * 0.6f},
         palette::leaf);
    return g;
}

GameObject& flowerBed(Scene& s, const std::string& name, GameObject* parent, Vec3 at, Vec2 size) {
    GameObject& g = block(s, name, parent, at + Vec3(0, 0.08f, 0), {size.x, 0.16f, size.y}, palette::soil, false);
    static const engine::Color blooms[] = {palette::curtain, palette::butter, palette::lilac, palette::white};
    int i = 0;
    // Blooms stand on a 0.5 m grid starting 0.25 in from the edge: a 2 by 1 bed gets 4 by 2, eight
    // in all. A bed 0.35 or less across either way gets none. The count runs on across rows, which
    // keeps names unique and rotates the colours.
    for (float x = -size.x * 0.5f + 0.25f; x < size.x * 0.5f - 0.1f; x += 0.5f)
        for (float z = -size.y * 0.5f + 0.25f; z < size.y * 0.5f - 0.1f; z += 0.5f, ++i)
            mesh(s, name + "_bloom" + std::to_string(i), &g, MeshShape::Sphere, at + Vec3(x, 0.26f, z), {0.26f, 0.2f, 0.26f},
                 blooms[i % 4]);
    return g;
}

GameObject& letterbox(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    GameObject& g = group(s, name, parent, at, yaw);
    block(s, name + "_post", &g, at + Vec3(0, 0.5f, 0), {0.08f, 1.0f, 0.08f}, palette::walnut);
    tilted(s, name + "_box", &g, MeshShape::Box, at + Vec3(0, 1.1f, 0), {0.26f, 0.24f, 0.45f}, {0, yaw, 0}, palette::uiRed);
    tilted(s, name + "_flag", &g, MeshShape::Box, at + Vec3(0.15f, 1.22f, 0.05f), {0.02f, 0.16f, 0.06f}, {0, yaw, 0},
           palette::gold);
    return g;
}

GameObject& backdropHouse(Scene& s, const std::string& name, GameObject* parent, Vec3 at, Vec2 size, float height,
                          engine::Color walls, engine::Color roof) {
    // Seen from across the street only: a body, a door, windows as panes on its face and a
    // roof, without colliders (nobody reaches it) and with as few parts as will read as a house.
    GameObject& g = group(s, name, parent, at);
    // The face towards -z is the front, and there is no yaw, so the house must stand on the +z
    // side of whoever sees it. The extra 0.01 makes the door and panes stand 0.04 proud of the
    // wall. Their heights are measured from y = 0, so at.y is expected to be 0.
    const float front = at.z - size.y * 0.5f - 0.01f;
    mesh(s, name + "_body", &g, MeshShape::Box, at + Vec3(0, height * 0.5f, 0), {size.x, height, size.y}, walls);
    mesh(s, name + "_door", &g, MeshShape::Box, {at.x, 1.1f, front}, {1.1f, 2.2f, 0.06f}, palette::walnut);
    int w = 0;
    // Lower panes are left out where they would crowd the door: a house 3 wide puts them at 0.9
    // from the middle, under the limit of 1, and keeps just the upper pair.
    for (float x : {-size.x * 0.3f, size.x * 0.3f})
        for (float y : {1.5f, height - 1.5f})
            if (!(y < 2.0f && std::abs(x) < 1.0f))
                mesh(s, name + "_pane" + std::to_string(w++), &g, MeshShape::Box, {at.x + x, y, front}, {1.3f, 1.2f, 0.06f},
                     palette::windowTint);
    // Rise is tied to depth, so the pitch is about 31 degrees for any house. A depth of 6 gives a
    // rise of 1.8 and a slab of 3.5 + 0.4 = 3.9, the extra being shared between eaves and ridge.
    const float rise = size.y * 0.3f;
    const float slope = std::atan2(rise, size.y * 0.5f);
    const float length = std::sqrt(rise * rise + size.y * size.y * 0.25f) + 0.4f;
    for (int side : {-1, 1})
        tilted(s, name + (side < 0 ? "_roof_front" : "_roof_back"), &g, MeshShape::Box,
               at + Vec3(0, height + rise * 0.5f + 0.08f, side * size.y * 0.25f), {size.x + 0.6f, 0.16f, length},
               {side < 0 ? -glm::degrees(slope) : glm::degrees(slope), 0, 0}, roof);
    // Two wedges fill each end under the roof, the second turned by 180 degrees to mirror the
    // first about the ridge. Adding 1 to end keeps a minus sign out of the names.
    for (int end : {-1, 1})
        for (int half : {0, 1})
            tilted(s, name + "_gable" + std::to_string(end + 1) + std::to_string(half), &g, MeshShape::Wedge,
                   at + Vec3(end * size.x * 0.5f, height + rise * 0.5f, (half ? 0.25f : -0.25f) * size.y),
                   {0.1f, rise, size.y * 0.5f}, {0, half ? 180.0f : 0.0f, 0}, walls);
    return g;
}

GameObject& bench(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    GameObject& g = group(s, name, parent, at, yaw);
    const engine::Quat turn = engine::math::fromEuler({0, yaw, 0});
    // Offsets are turned as well as the parts themselves, so the bench holds together at any yaw.
    // The back is at local -z, so a sitter faces local +z.
    auto part = [&](const std::string& n, Vec3 c, Vec3 size, engine::Color col, bool solid) {
        tilted(s, name + "_" + n, &g, MeshShape::Box, at + turn * c, size, {0, yaw, 0}, col, solid);
    };
    // The seat alone is solid; the back and legs are for show.
    part("seat", {0, 0.45f, 0}, {1.6f, 0.06f, 0.45f}, palette::oak, true);
    part("back", {0, 0.8f, -0.2f}, {1.6f, 0.35f, 0.05f}, palette::oak, false);
    for (int side : {-1, 1}) part(side < 0 ? "leg_l" : "leg_r", {side * 0.7f, 0.22f, 0}, {0.06f, 0.44f, 0.4f}, palette::darkMetal, false);
    return g;
}

}  // namespace scenes::kit::outdoors
