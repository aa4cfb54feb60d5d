/*
 * Builds household furniture out of boxes, cylinders and spheres. Each builder sets up a
 * short-lived Piece, which creates the root group and then turns local part positions into world
 * ones, and returns that root; the Piece itself is gone afterwards. Looks and collision are mostly
 * separate: parts are visual by default, and one simple collider stands in for the whole, either
 * from solid() or from a box with its solid flag set. Shelves, rugs, pictures and ceiling lamps
 * get no collider, so they block nothing.
 */
#include "scenes/kit/Furniture.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit::furniture {

using engine::Color;
using engine::MeshShape;

namespace {

// A piece under construction: parts are placed in its own frame (x right, y up, z front) and
// land in the world turned by its yaw.
class Piece {
public:
    // Creates the root at once, so a Piece always has a parent for its parts. The turn is worked
    // out here once and reused for every part.
    Piece(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw)
        : s_(s), name_(name), g_(group(s, name, parent, at, yaw)), at_(at), yaw_(yaw),
          turn_(engine::math::fromEuler({0, yaw, 0})) {}

    GameObject& root() { return g_; }
    // With at = (2,0,3) and a yaw of 90, the local point (0,0,1) in front of the piece lands at
    // (3,0,3).
    Vec3 world(Vec3 local) const { return at_ + turn_ * local; }

    // Takes a centre and a full size, both in the piece's frame. The yaw has to be passed along
    // with the turned centre, or the parts would sit in the right places but face the wrong way.
    GameObject& box(const std::string& part, Vec3 center, Vec3 size, Color color, bool solid = false) {
        return tilted(s_, name_ + "_" + part, &g_, MeshShape::Box, world(center), size, {0, yaw_, 0}, color, solid);
    }
    // The part's own y angle is added to the piece's yaw, while x and z go through unchanged.
    // Parts made this way are given no solid flag, so a piece using them needs solid() if it is to
    // block anything.
    GameObject& shape(MeshShape shape, const std::string& part, Vec3 center, Vec3 size, Color color, Vec3 euler = {}) {
        return tilted(s_, name_ + "_" + part, &g_, shape, world(center), size, {euler.x, yaw_ + euler.y, euler.z}, color);
    }
    // A collider only, without a mesh.
    GameObject& solid(const std::string& part, Vec3 center, Vec3 size) {
        // The collider gets its own turned child object, so the box lines up with a rotated piece.
        GameObject& c = group(s_, name_ + "_" + part, &g_, world(center), yaw_);
        c.addComponent<engine::BoxCollider>().size = size;
        return c;
    }
    // The span is measured between the centres of the legs, not their outer faces, and the legs
    // stand on the floor and end at the given height. The counter runs across both loops so that
    // the four names differ.
    void legs(Vec2 span, float height, float thickness, Color color) {
        int i = 0;
        for (float x : {-span.x * 0.5f, span.x * 0.5f})
            for (float z : {-span.y * 0.5f, span.y * 0.5f})
                box("leg" + std::to_string(i++), {x, height * 0.5f, z}, {thickness, height, thickness}, color);
    }

private:
    Scene& s_;
    std::string name_;
    GameObject& g_;
    Vec3 at_;
    float yaw_;
    engine::Quat turn_;
};

}  // namespace

// The given height is that of the table's upper surface: at 0.75 the top fills 0.69 to 0.75 and
// the legs end at 0.69. The legs' outer faces are 2.5 cm in from the edge.
GameObject& table(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec2 top, float height) {
    Piece p(s, name, parent, at, yaw);
    p.box("top", {0, height - 0.03f, 0}, {top.x, 0.06f, top.y}, palette::oak);
    p.legs({top.x - 0.12f, top.y - 0.12f}, height - 0.06f, 0.07f, palette::walnut);
    // One block from floor to top, so the space between the legs is closed to movement too.
    p.solid("body", {0, height * 0.5f, 0}, {top.x, height, top.y});
    return p.root();
}

// The backrest is at -z, so somebody seated looks along +z. The legs reach 5 mm into the seat,
// which hides the joint.
GameObject& chair(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    Piece p(s, name, parent, at, yaw);
    p.box("seat", {0, 0.45f, 0}, {0.44f, 0.05f, 0.44f}, palette::pine);
    p.legs({0.36f, 0.36f}, 0.43f, 0.05f, palette::walnut);
    p.box("back", {0, 0.72f, -0.2f}, {0.44f, 0.5f, 0.05f}, palette::pine);
    p.solid("body", {0, 0.45f, 0}, {0.44f, 0.9f, 0.44f});
    return p.root();
}

// The head end is at -z, with headboard and pillows. The blanket covers z from -0.3 to 1.0, which
// leaves the mattress bare between it and the pillows, whose near edge is at -0.555.
GameObject& bed(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width) {
    Piece p(s, name, parent, at, yaw);
    const float length = 2.05f;
    p.box("frame", {0, 0.2f, 0}, {width + 0.08f, 0.3f, length}, palette::walnut);
    p.box("mattress", {0, 0.45f, 0.05f}, {width, 0.22f, length - 0.1f}, palette::bedding);
    p.box("blanket", {0, 0.57f, 0.35f}, {width + 0.04f, 0.06f, length - 0.75f}, palette::blanket);
    p.box("headboard", {0, 0.6f, -length * 0.5f}, {width + 0.12f, 1.0f, 0.08f}, palette::darkWood);
    for (int side : {-1, 1})
        p.box(side < 0 ? "pillow_l" : "pillow_r", {side * width * 0.24f, 0.62f, -length * 0.5f + 0.3f},
              {width * 0.4f, 0.12f, 0.34f}, palette::white);
    // Ends at 0.6, level with the top of the blanket; pillows and headboard rise above it.
    p.solid("body", {0, 0.3f, 0}, {width + 0.1f, 0.6f, length});
    return p.root();
}

GameObject& sofa(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width) {
    Piece p(s, name, parent, at, yaw);
    const float depth = 0.9f;
    p.box("base", {0, 0.22f, 0}, {width, 0.3f, depth}, palette::sofaBlue);
    p.box("back", {0, 0.6f, -depth * 0.5f + 0.12f}, {width, 0.55f, 0.24f}, palette::sofaBlue);
    for (int side : {-1, 1})
        p.box(side < 0 ? "arm_l" : "arm_r", {side * (width * 0.5f - 0.12f), 0.47f, 0}, {0.24f, 0.28f, depth},
              palette::sofaBlue);
    // A width of exactly 1.6 still gets two seats. The 0.5 taken off leaves 0.25 at each end for
    // the arms, so a sofa 2 m wide has three seats of 0.5.
    const int seats = width > 1.6f ? 3 : 2;
    const float seatW = (width - 0.5f) / static_cast<float>(seats);
    for (int i = 0; i < seats; ++i) {
        // Adding a half step gives the middle of each seat: for that 2 m sofa the centres are
        // -0.5, 0 and 0.5. Each cushion is made 4 cm narrower than its share, which leaves a
        // visible seam.
        const float x = -width * 0.5f + 0.25f + seatW * (static_cast<float>(i) + 0.5f);
        p.box("seat" + std::to_string(i), {x, 0.43f, 0.06f}, {seatW - 0.04f, 0.13f, depth - 0.3f},
              Color::rgb(0x6a8fb8));
    }
    p.box("cushion", {-width * 0.5f + 0.45f, 0.62f, -0.18f}, {0.36f, 0.3f, 0.12f}, palette::cushion);
    p.solid("body", {0, 0.42f, 0}, {width, 0.84f, depth});
    return p.root();
}

GameObject& armchair(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    Piece p(s, name, parent, at, yaw);
    p.box("base", {0, 0.22f, 0}, {0.9f, 0.3f, 0.85f}, palette::rugGreen);
    p.box("back", {0, 0.62f, -0.32f}, {0.9f, 0.6f, 0.2f}, palette::rugGreen);
    for (int side : {-1, 1})
        p.box(side < 0 ? "arm_l" : "arm_r", {side * 0.36f, 0.47f, 0.02f}, {0.18f, 0.26f, 0.8f}, palette::rugGreen);
    // The arms' inner faces are 0.27 from the middle and the seat reaches 0.28, so it is tucked 1
    // cm into each arm.
    p.box("seat", {0, 0.42f, 0.06f}, {0.56f, 0.12f, 0.6f}, Color::rgb(0x82b294));
    p.solid("body", {0, 0.45f, 0}, {0.9f, 0.9f, 0.85f});
    return p.root();
}

// Board and book positions follow from the width, the height and the loop counters alone, so the
// same arguments give the same bookcase every time.
GameObject& bookcase(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width, float height) {
    Piece p(s, name, parent, at, yaw);
    const float depth = 0.36f;
    p.box("back", {0, height * 0.5f, -depth * 0.5f + 0.02f}, {width, height, 0.04f}, palette::darkWood);
    for (int side : {-1, 1})
        p.box(side < 0 ? "side_l" : "side_r", {side * (width * 0.5f - 0.02f), height * 0.5f, 0}, {0.04f, height, depth},
              palette::walnut);
    const int boards = 5;
    static const Color spines[] = {Color::rgb(0xc0504d), Color::rgb(0x4f81bd), Color::rgb(0x9bbb59),
                                   Color::rgb(0xf79646), Color::rgb(0x8064a2), Color::rgb(0xe6c35c)};
    for (int i = 0; i < boards; ++i) {
        // Dividing by one less than the number of boards puts the first at the floor and the last
        // at full height: a case 2 m tall has them at 0, 0.5, 1, 1.5 and 2.
        const float y = height * static_cast<float>(i) / static_cast<float>(boards - 1);
        // Boards hang with their upper face at y. The lower limit applies to the first one, which
        // would otherwise lie under the floor.
        p.box("board" + std::to_string(i), {0, std::max(y - 0.02f, 0.02f), 0}, {width - 0.04f, 0.04f, depth}, palette::walnut);
        if (i == boards - 1) break;
        // A row of books on every board but the top one.
        float x = -width * 0.5f + 0.08f;
        // Counts the books on this board; it makes their names unique and drives the variation in
        // size and colour.
        int k = 0;
        // A case no wider than 0.22 gets no books, since the starting point is then already at the
        // limit.
        while (x < width * 0.5f - 0.14f) {
            // Remainders of the two counters stand in for chance: widths are 0.09, 0.12 or 0.15.
            // The first book on the second board (i = 1, k = 0) is 0.12 wide, 0.28 tall and takes
            // the fourth colour.
            const float bw = 0.09f + 0.03f * static_cast<float>((i + k) % 3);
            // Heights run from 0.2 to 0.32. The tallest fits under the next board, which is 4 cm
            // thick, only when the case is at least 1.44 m high.
            const float bh = 0.2f + 0.04f * static_cast<float>((i * 2 + k) % 4);
            p.box("book" + std::to_string(i) + "_" + std::to_string(k), {x + bw * 0.5f, y + bh * 0.5f, 0.01f},
                  {bw, bh, depth - 0.1f}, spines[(i * 3 + k) % 6]);
            // Moves past the book and a 1 cm gap. This step is what ends the loop, so it must stay
            // positive.
            x += bw + 0.01f;
            ++k;
        }
    }
    // Solid up to waist height only: the look probes pass over it.
    p.solid("body", {0, 0.5f, 0}, {width, 1.0f, depth});
    return p.root();
}

// The height is that of the board's upper face above the given point, so things to be placed on
// the shelf go exactly there. The brackets meet its underside, 5 cm lower.
GameObject& wallShelf(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width, float height) {
    Piece p(s, name, parent, at, yaw);
    p.box("board", {0, height - 0.025f, 0}, {width, 0.05f, 0.3f}, palette::walnut);
    for (int side : {-1, 1})
        p.box(side < 0 ? "bracket_l" : "bracket_r", {side * width * 0.35f, height - 0.16f, -0.1f}, {0.04f, 0.22f, 0.1f},
              palette::darkMetal);
    return p.root();
}

// The size covers the whole piece from the floor up, though the visible body starts 10 cm above
// the floor.
GameObject& sideboard(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec3 size) {
    Piece p(s, name, parent, at, yaw);
    p.box("body", {0, size.y * 0.5f + 0.05f, 0}, {size.x, size.y - 0.1f, size.z}, palette::walnut, false);
    p.box("top", {0, size.y - 0.02f, 0}, {size.x + 0.04f, 0.04f, size.z + 0.04f}, palette::oak);
    // One door for each full half metre, but at least two: 1.6 m gives three doors and 0.8 m,
    // which would give one, gives two.
    const int doors = std::max(2, static_cast<int>(size.x / 0.5f));
    for (int i = 0; i < doors; ++i) {
        // The doors share the full width, so whatever the rounding down left over makes each door
        // wider instead of leaving a gap at the end.
        const float w = size.x / static_cast<float>(doors);
        const float x = -size.x * 0.5f + w * (static_cast<float>(i) + 0.5f);
        p.box("door" + std::to_string(i), {x, size.y * 0.5f + 0.04f, size.z * 0.5f + 0.01f}, {w - 0.03f, size.y - 0.2f, 0.02f},
              palette::oak);
        p.box("knob" + std::to_string(i), {x + w * 0.3f, size.y * 0.6f, size.z * 0.5f + 0.03f}, {0.03f, 0.03f, 0.03f},
              palette::gold);
    }
    // Named differently from the visible "body" so the two children keep separate names; elsewhere
    // "body" is often the collider itself.
    p.solid("collider", {0, size.y * 0.5f, 0}, size);
    return p.root();
}

// The column runs from 0.05 to 5 cm below the full height, so both its ends are hidden inside the
// foot and the top.
GameObject& plinth(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float height) {
    Piece p(s, name, parent, at, 0);
    p.box("foot", {0, 0.05f, 0}, {0.5f, 0.1f, 0.5f}, palette::trim);
    p.box("column", {0, height * 0.5f, 0}, {0.38f, height - 0.1f, 0.38f}, palette::tile);
    p.box("top", {0, height - 0.03f, 0}, {0.48f, 0.06f, 0.48f}, palette::trim);
    // Solid to below the top, so a valuable standing on it is what the probe finds.
    p.solid("collider", {0, (height - 0.1f) * 0.5f, 0}, {0.48f, height - 0.1f, 0.48f});
    return p.root();
}

GameObject& fridge(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    Piece p(s, name, parent, at, yaw);
    // The cabinet box carries the collider itself, so the doors and handles on its front stick out
    // of the solid part by a few centimetres.
    p.box("body", {0, 0.95f, 0}, {0.75f, 1.9f, 0.7f}, palette::white, true);
    p.box("freezer", {0, 1.55f, 0.36f}, {0.71f, 0.6f, 0.03f}, Color::rgb(0xf0f3f5));
    p.box("door", {0, 0.66f, 0.36f}, {0.71f, 1.2f, 0.03f}, Color::rgb(0xf0f3f5));
    p.box("handle_top", {0.28f, 1.45f, 0.39f}, {0.04f, 0.3f, 0.04f}, palette::metal);
    p.box("handle", {0.28f, 0.95f, 0.39f}, {0.04f, 0.45f, 0.04f}, palette::metal);
    p.box("magnet", {-0.15f, 1.1f, 0.38f}, {0.12f, 0.12f, 0.01f}, palette::ruby);
    return p.root();
}

GameObject& kitchenCounter(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width) {
    Piece p(s, name, parent, at, yaw);
    p.box("cabinets", {0, 0.45f, 0}, {width, 0.86f, 0.6f}, palette::mint, false);
    p.box("top", {0, 0.9f, 0.01f}, {width + 0.04f, 0.05f, 0.64f}, palette::slate);
    // As with the sideboard, rounded down with a minimum of two: a counter 2 m wide gets three
    // doors.
    const int doors = std::max(2, static_cast<int>(width / 0.6f));
    for (int i = 0; i < doors; ++i) {
        const float w = width / static_cast<float>(doors);
        const float x = -width * 0.5f + w * (static_cast<float>(i) + 0.5f);
        p.box("handle" + std::to_string(i), {x, 0.75f, 0.31f}, {w * 0.4f, 0.03f, 0.03f}, palette::metal);
        // A thin dark strip at each door's right edge suggests the joint; the cabinet behind is a
        // single box.
        p.box("gap" + std::to_string(i), {x + w * 0.5f, 0.45f, 0.305f}, {0.01f, 0.8f, 0.01f}, palette::tileDark);
    }
    // Sink and hob are placed by fractions of the width but keep fixed sizes. They just touch at a
    // width of 1 m and overlap on anything narrower.
    p.box("sink", {-width * 0.25f, 0.91f, 0.05f}, {0.5f, 0.04f, 0.38f}, palette::metal);
    p.box("tap", {-width * 0.25f, 1.05f, -0.18f}, {0.04f, 0.25f, 0.04f}, palette::metal);
    p.box("tap_spout", {-width * 0.25f, 1.16f, -0.1f}, {0.04f, 0.04f, 0.16f}, palette::metal);
    // The lowest bit of i picks left or right and its upper half the front row, so 0 and 1 are at
    // the back and 2 and 3 in front. The rings rest at 0.925, the height of the worktop.
    for (int i = 0; i < 4; ++i)
        p.shape(MeshShape::Cylinder, "hob" + std::to_string(i),
                {width * 0.22f + (i % 2 ? 0.13f : -0.13f), 0.935f, i < 2 ? -0.1f : 0.12f}, {0.18f, 0.02f, 0.18f},
                palette::darkMetal);
    p.box("splash", {0, 1.2f, -0.29f}, {width, 0.55f, 0.02f}, palette::tile);
    // Stops just under the worktop's surface, so the tap and the splashback above are not solid.
    p.solid("collider", {0, 0.46f, 0}, {width, 0.92f, 0.62f});
    return p.root();
}

GameObject& television(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    Piece p(s, name, parent, at, yaw);
    p.box("stand", {0, 0.25f, 0}, {1.5f, 0.5f, 0.45f}, palette::darkWood, false);
    p.box("stand_front", {0, 0.25f, 0.23f}, {1.44f, 0.4f, 0.01f}, palette::walnut);
    p.box("foot", {0, 0.53f, 0}, {0.3f, 0.06f, 0.2f}, palette::black);
    p.box("neck", {0, 0.6f, -0.02f}, {0.06f, 0.14f, 0.04f}, palette::black);
    p.box("panel", {0, 0.98f, 0}, {1.2f, 0.7f, 0.06f}, palette::black);
    GameObject& glassPart = p.box("screen", {0, 0.98f, 0.035f}, {1.12f, 0.62f, 0.01f}, palette::screen);
    // Only the screen glows; the black panel behind it frames it by 4 cm on every side.
    if (auto* m = glassPart.getComponent<engine::MeshRenderer>()) m->emissive = true;
    // Covers the stand and a little above it, while the panel, which starts at 0.63, is left
    // without a collider.
    p.solid("collider", {0, 0.3f, 0}, {1.5f, 0.6f, 0.45f});
    return p.root();
}

GameObject& floorLamp(Scene& s, const std::string& name, GameObject* parent, Vec3 at) {
    Piece p(s, name, parent, at, 0);
    p.shape(MeshShape::Cylinder, "base", {0, 0.02f, 0}, {0.34f, 0.04f, 0.34f}, palette::darkMetal);
    p.shape(MeshShape::Cylinder, "pole", {0, 0.8f, 0}, {0.04f, 1.56f, 0.04f}, palette::darkMetal);
    GameObject& shade = p.shape(MeshShape::Cylinder, "shade", {0, 1.62f, 0}, {0.42f, 0.32f, 0.42f}, palette::lampShade);
    if (auto* m = shade.getComponent<engine::MeshRenderer>()) m->emissive = true;
    // The light is placed by adding to the world position directly, which works because this piece
    // has no yaw. At 1.5 it is inside the shade, which spans 1.46 to 1.78.
    kit::lamp(s, name + "_light", &p.root(), at + Vec3(0, 1.5f, 0), 4.5f, 0.45f);
    p.solid("collider", {0, 0.5f, 0}, {0.34f, 1.0f, 0.34f});
    return p.root();
}

// The given point is on the ceiling, and everything hangs below it at negative y. The bulb reaches
// 7 cm below the shade, so it can be seen from the room.
GameObject& ceilingLamp(Scene& s, const std::string& name, GameObject* parent, Vec3 at) {
    Piece p(s, name, parent, at, 0);
    p.shape(MeshShape::Cylinder, "cord", {0, -0.2f, 0}, {0.02f, 0.4f, 0.02f}, palette::black);
    GameObject& bulb = p.shape(MeshShape::Sphere, "bulb", {0, -0.42f, 0}, {0.16f, 0.16f, 0.16f}, palette::lampShade);
    if (auto* m = bulb.getComponent<engine::MeshRenderer>()) m->emissive = true;
    p.shape(MeshShape::Cylinder, "shade", {0, -0.36f, 0}, {0.4f, 0.14f, 0.4f}, palette::butter);
    kit::lamp(s, name + "_light", &p.root(), at + Vec3(0, -0.5f, 0), 6.5f, 0.55f);
    return p.root();
}

GameObject& plant(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float height) {
    Piece p(s, name, parent, at, 0);
    p.shape(MeshShape::Cylinder, "pot", {0, 0.18f, 0}, {0.38f, 0.36f, 0.38f}, palette::pot);
    p.shape(MeshShape::Cylinder, "soil", {0, 0.36f, 0}, {0.33f, 0.02f, 0.33f}, palette::soil);
    // The stem starts at the soil, 0.36 up, and covers 80 percent of what remains: for a height of
    // 1.2 it is 0.672 long and ends at 1.032, inside the leaves. The height must be more than
    // 0.36, or the stem's length is no longer positive.
    p.shape(MeshShape::Cylinder, "stem", {0, 0.36f + (height - 0.36f) * 0.4f, 0}, {0.05f, (height - 0.36f) * 0.8f, 0.05f},
            palette::darkWood);
    p.shape(MeshShape::Sphere, "leaves", {0, height - 0.25f, 0}, {0.62f, 0.55f, 0.62f}, palette::leaf);
    p.shape(MeshShape::Sphere, "leaves2", {0.14f, height - 0.45f, 0.1f}, {0.42f, 0.38f, 0.42f}, palette::hedge);
    // Covers only the pot and the lowest part of the stem, so one can brush past the leaves.
    p.solid("collider", {0, 0.3f, 0}, {0.4f, 0.6f, 0.4f});
    return p.root();
}

GameObject& rug(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec2 size, Color color) {
    // The cloth's surface is at 12 mm and the border's at 8 mm, so where they overlap the cloth
    // lies clearly on top, and 6 cm of border shows all round.
    Piece p(s, name, parent, at, yaw);
    p.box("cloth", {0, 0.006f, 0}, {size.x, 0.012f, size.y}, color);
    p.box("border", {0, 0.004f, 0}, {size.x + 0.12f, 0.008f, size.y + 0.12f}, palette::cushion);
    return p.root();
}

GameObject& wardrobe(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width) {
    Piece p(s, name, parent, at, yaw);
    p.box("body", {0, 1.05f, 0}, {width, 2.1f, 0.6f}, palette::walnut, true);
    for (int side : {-1, 1}) {
        // Each door takes half the width less 3 cm, which leaves a gap in the middle; the knobs
        // sit 6 cm to either side of it.
        p.box(side < 0 ? "door_l" : "door_r", {side * width * 0.25f, 1.07f, 0.305f}, {width * 0.5f - 0.03f, 1.95f, 0.02f},
              palette::oak);
        p.box(side < 0 ? "knob_l" : "knob_r", {side * 0.06f, 1.1f, 0.33f}, {0.03f, 0.12f, 0.03f}, palette::gold);
    }
    p.box("crown", {0, 2.12f, 0}, {width + 0.06f, 0.05f, 0.64f}, palette::darkWood);
    return p.root();
}

GameObject& desk(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    Piece p(s, name, parent, at, yaw);
    p.box("top", {0, 0.74f, 0}, {1.4f, 0.05f, 0.7f}, palette::oak);
    // The drawers take the right half under the top, and the lamp stands to the left, so the space
    // for the knees is left of the middle.
    p.box("drawers", {0.45f, 0.37f, 0}, {0.45f, 0.72f, 0.66f}, palette::walnut);
    for (int i = 0; i < 3; ++i)
        p.box("pull" + std::to_string(i), {0.45f, 0.15f + 0.22f * static_cast<float>(i), 0.34f}, {0.14f, 0.03f, 0.03f},
              palette::gold);
    // The legs reach 5 mm into the top, whose underside is at 0.715.
    p.legs({1.28f, 0.58f}, 0.72f, 0.05f, palette::walnut);
    p.box("lamp_base", {-0.5f, 0.78f, -0.2f}, {0.14f, 0.03f, 0.14f}, palette::darkMetal);
    p.box("lamp_arm", {-0.5f, 0.95f, -0.2f}, {0.03f, 0.34f, 0.03f}, palette::darkMetal);
    GameObject& head = p.box("lamp_head", {-0.44f, 1.1f, -0.16f}, {0.16f, 0.08f, 0.16f}, palette::butter);
    if (auto* m = head.getComponent<engine::MeshRenderer>()) m->emissive = true;
    // A single block up to the desk's surface, so the knee space is solid as well.
    p.solid("collider", {0, 0.38f, 0}, {1.4f, 0.76f, 0.7f});
    return p.root();
}

GameObject& crate(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float size) {
    Piece p(s, name, parent, at, yaw);
    // The crate stands on the given point, and its collider is this cube alone; the slats lie
    // against its faces and add 2 cm that are not solid.
    p.box("body", {0, size * 0.5f, 0}, {size, size, size}, palette::pine, true);
    for (int side : {-1, 1}) {
        p.box(side < 0 ? "slat_front" : "slat_back", {0, size * 0.5f, side * (size * 0.5f + 0.01f)},
              {size * 0.98f, 0.08f, 0.02f}, palette::oak);
        p.box(side < 0 ? "slat_left" : "slat_right", {side * (size * 0.5f + 0.01f), size * 0.5f, 0},
              {0.02f, 0.08f, size * 0.98f}, palette::oak);
    }
    return p.root();
}

// The point given is the middle of the picture, and the painted side faces local +z.
GameObject& picture(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec2 size, Color canvas) {
    Piece p(s, name, parent, at, yaw);
    // A plain wooden frame: gold frames are the valuable paintings' own, and a decoration never
    // looks like something worth taking.
    p.box("frame", {0, 0, 0}, {size.x, size.y, 0.04f}, palette::darkWood);
    // Each layer stands a little further out than the one behind: the frame's face is at 0.020,
    // the canvas's at 0.026, and the hill's and sun's at 0.0295. At equal depth the surfaces would
    // fight for the same pixels.
    p.box("canvas", {0, 0, 0.021f}, {size.x - 0.1f, size.y - 0.1f, 0.01f}, canvas);
    p.box("hill", {0.05f, -size.y * 0.18f, 0.027f}, {size.x - 0.16f, size.y * 0.22f, 0.005f}, palette::grassDark);
    p.shape(MeshShape::Sphere, "sun", {size.x * 0.22f, size.y * 0.18f, 0.027f}, {size.y * 0.18f, size.y * 0.18f, 0.005f},
            palette::butter);
    return p.root();
}

GameObject& fireplace(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    Piece p(s, name, parent, at, yaw);
    p.box("surround", {0, 0.55f, 0}, {1.5f, 1.1f, 0.4f}, palette::brick, true);
    p.box("opening", {0, 0.38f, 0.19f}, {0.8f, 0.6f, 0.04f}, palette::black);
    // The embers stand out 2 cm beyond the black opening, whose face is at 0.21, so they are seen
    // although the surround is one solid block.
    GameObject& glow = p.box("embers", {0, 0.14f, 0.18f}, {0.6f, 0.08f, 0.1f}, Color::rgb(0xf07a2d));
    if (auto* m = glow.getComponent<engine::MeshRenderer>()) m->emissive = true;
    p.box("mantel", {0, 1.13f, 0.04f}, {1.7f, 0.07f, 0.5f}, palette::trim);
    // Goes through world() because this piece can be turned: a plain sum with the position would
    // leave the light at world +z instead of in front of the hearth. Locally it is 0.3 ahead of
    // the surround's face, outside the brick.
    kit::lamp(s, name + "_glow", &p.root(), p.world({0, 0.3f, 0.5f}), 3.5f, 0.6f);
    return p.root();
}

}  // namespace scenes::kit::furniture
