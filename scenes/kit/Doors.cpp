/*
 * Builds doors, peek windows and door-closing volumes into a WallOpening. For a door, frameFor
 * turns the opening into a hinge position and yaw, leafParts builds the slab from that hinge along
 * local +x, and swingOf records the area the leaf sweeps. The builders then add an Animator with a
 * controller from DoorAnimations and leave it disabled, so things start shut. Leaf, curtain and
 * layer choices here must agree with the child names and end angles those controllers use.
 */
#include "scenes/kit/Doors.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/visual/MeshRenderer.h"
#include "game/player/Door.h"
#include "game/player/DoorSwing.h"
#include "scenes/kit/DoorAnimations.h"
#include "scenes/kit/DoorwayPlane.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "game/Names.h"

namespace scenes::kit::doors {

using engine::MeshRenderer;
using engine::MeshShape;
using engine::Vec3;

namespace {

// Placement of a door leaf: where its hinge stands, which way the leaf runs from it, and the yaw
// that turns the leaf's own frame to match.
struct Frame {
    Vec3 hinge;
    Vec3 right;  // along the leaf, from the hinge
    Vec3 facing;
    float yaw;
};

// Where the hinge goes for a leaf `leafWidth` wide, centred in the opening, swinging to `facing`.
Frame frameFor(const WallOpening& at, bool swingAcross, float leafWidth) {
    // Swinging to the other side reverses both vectors, so the hinge changes ends as well. With
    // along = (1,0,0), the bottom at x = 5 and a leaf 0.86 wide, the hinge is at x = 4.57 when
    // swingAcross is set and at x = 5.43 when it is not.
    Frame f;
    f.facing = swingAcross ? at.across : -at.across;
    f.right = swingAcross ? at.along : -at.along;
    f.yaw = at.yaw(swingAcross);
    f.hinge = at.bottom - f.right * (leafWidth * 0.5f);
    return f;
}

// Puts the mesh on the object itself, with an offset, so that geometry can be shifted without
// moving the origin the object turns about.
MeshRenderer& meshOn(GameObject& g, MeshShape shape, Vec3 offset, Vec3 size, engine::Color color) {
    auto& m = g.addComponent<MeshRenderer>();
    m.shape = shape;
    m.offset = offset;
    m.size = size;
    m.color = color;
    return m;
}

// A door leaf on `g` (its origin on the hinge): the slab with its collider, panels and a handle.
void leafParts(Scene& s, GameObject& g, float width, float height, engine::Color color, int layer) {
    // The slab and its collider are both shifted by half the width and height, which leaves the
    // origin at the bottom of the hinge edge. Centred on the origin instead, the leaf would turn
    // about its middle and sink into the floor.
    g.setLayer(layer);
    meshOn(g, MeshShape::Box, {width * 0.5f, height * 0.5f, 0}, {width, height, 0.05f}, color);
    auto& box = g.addComponent<engine::BoxCollider>();
    box.center = {width * 0.5f, height * 0.5f, 0};
    box.size = {width, height, 0.05f};
    // Panels take the door's colour darkened by 12 percent, so they stand out whatever colour the
    // caller picks.
    const engine::Color panel{color.r * 0.88f, color.g * 0.88f, color.b * 0.88f, 1};
    // The slab reaches 0.025 from its middle and a panel spans 0.023 to 0.033, so each panel is
    // sunk 2 mm into the slab and stands 8 mm proud. The lower row covers 10 to 44 percent of the
    // height and the upper row 50 to 86 percent.
    for (int side : {-1, 1}) {
        for (int row = 0; row < 2; ++row) {
            GameObject& p = s.createObject(g.name() + (side < 0 ? "_panel_in" : "_panel_out") + std::to_string(row), &g);
            p.transform().setLocalPosition({width * 0.5f, height * (row ? 0.68f : 0.27f), side * 0.028f});
            meshOn(p, MeshShape::Box, {0, 0, 0}, {width * 0.62f, height * (row ? 0.36f : 0.34f), 0.01f}, panel);
        }
        // The knob sits 10 cm from the free edge and 1 m above the floor, however tall the door
        // is.
        GameObject& knob = s.createObject(g.name() + (side < 0 ? "_knob_in" : "_knob_out"), &g);
        knob.transform().setLocalPosition({width - 0.1f, 1.0f, side * 0.05f});
        meshOn(knob, MeshShape::Sphere, {0, 0, 0}, {0.07f, 0.07f, 0.07f}, palette::gold);
    }
}

// What the leaf sweeps as it opens: kept clear of the player, and the leaf never shoves him.
void swingOf(GameObject& leaf, float width, float openYaw) {
    // openYaw has to equal the end angle of the controller the door opens with, or the recorded
    // sweep would not be the one the leaf makes.
    auto& swing = leaf.addComponent<game::DoorSwing>();
    swing.width = width;
    swing.openYaw = openYaw;
}

}  // namespace

GameObject& inner(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool swingAcross,
                  engine::Color color) {
    // Leaves 2 cm free at each side: an opening 0.9 wide gets a leaf of 0.86. The 2 cm taken off
    // the height below all falls at the top, as the leaf starts at the floor.
    const float width = at.width - 0.04f;
    const Frame f = frameFor(at, swingAcross, width);
    GameObject& leaf = group(s, name, parent, f.hinge, f.yaw);
    leafParts(s, leaf, width, at.height - 0.02f, color, kInnerDoorLayer);
    // Matches the -90 degrees at which innerOpen and innerOpenDoor3 end.
    swingOf(leaf, width, -90.0f);
    auto& anim = leaf.addComponent<engine::Animator>();
    anim.setController(DoorAnimations::innerOpen());
    // Kept off so the door starts shut; the opening controller is already in place for when the
    // Animator is enabled.
    anim.setEnabled(false);
    return leaf;
}

GameObject& lockable(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool swingAcross,
                     bool locked, engine::Color color) {
    const float width = at.width - 0.04f;
    const Frame f = frameFor(at, swingAcross, width);
    // The parent stands on the hinge and stays still, while the child "Leaf" turns. The Door
    // record and the Animator are therefore on the parent, and the collider and the sweep on the
    // leaf.
    GameObject& door = group(s, name, parent, f.hinge, f.yaw);
    auto& record = door.addComponent<game::Door>();
    record.locked = locked;
    auto& anim = door.addComponent<engine::Animator>();
    anim.setController(DoorAnimations::leafOpen(1.0f));
    anim.setEnabled(false);
    // The name must stay exactly "Leaf", as the leafOpen controller looks for its moving child
    // under it.
    GameObject& leaf = s.createObject("Leaf", &door);
    leafParts(s, leaf, width, at.height - 0.02f, color, kLockableLeafLayer);
    // Matches the -95 degrees at which leafOpen ends, 5 more than an inner door.
    swingOf(leaf, width, -95.0f);
    // A brass lock plate shows it can be locked.
    GameObject& plate = s.createObject(name + "_lock", &leaf);
    // At 0.07 deep against the leaf's 0.05, the plate shows 1 cm on both faces. It spans 0.81 to
    // 0.95 in height, just under the knob.
    plate.transform().setLocalPosition({width - 0.1f, 0.88f, 0});
    meshOn(plate, MeshShape::Box, {0, 0, 0}, {0.07f, 0.14f, 0.07f}, palette::gold);
    return door;
}

GameObject& main(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool swingAcross,
                 engine::Color color, engine::Vec3 street) {
    const float post = 0.09f;
    // Makes room for a post at each side plus a 1 cm gap beside each: an opening 1.2 wide gets a
    // leaf of 1.0.
    const float width = at.width - 2 * post - 0.02f;
    const Frame f = frameFor(at, swingAcross, width);
    GameObject& door = group(s, name, parent, f.hinge, f.yaw);
    auto& anim = door.addComponent<engine::Animator>();
    anim.setController(DoorAnimations::leafOpen(1.2f));
    anim.setEnabled(false);
    GameObject& leaf = s.createObject("Leaf", &door);
    leafParts(s, leaf, width, at.height - post - 0.02f, color, kMainDoorLayer);
    swingOf(leaf, width, -95.0f);
    GameObject& glassPane = s.createObject(name + "_window", &leaf);
    // Being thicker than the leaf, the one pane shows on both of its faces without a hole being
    // cut.
    glassPane.transform().setLocalPosition({width * 0.5f, at.height * 0.78f, 0});
    meshOn(glassPane, MeshShape::Box, {0, 0, 0}, {width * 0.4f, 0.3f, 0.07f}, palette::glass);

    // The frame: two posts and a head, solid and on the main door's layer too.
    const float depth = at.thickness + 0.08f;
    // Sizes below are picked by whether the wall runs along world x or z. Walls are taken to
    // follow one of those two axes; a slanted wall has no case of its own.
    const bool xWall = std::abs(at.along.x) > 0.5f;
    auto sized = [&](float along, float height) { return xWall ? Vec3(along, height, depth) : Vec3(depth, height, along); };
    for (int side : {-1, 1}) {
        // A post's centre is half of (width - post) from the middle, so its outer face meets the
        // edge of the opening: for a width of 1.2 the centres are at 0.555 and the outer faces at
        // 0.6.
        GameObject& p = block(s, name + (side < 0 ? "_post_l" : "_post_r"), &door,
                              at.bottom + at.along * (side * (at.width - post) * 0.5f) + Vec3(0, at.height * 0.5f, 0),
                              sized(post, at.height), palette::trim);
        p.setLayer(kMainDoorLayer);
    }
    GameObject& head = block(s, name + "_head", &door, at.bottom + Vec3(0, at.height - post * 0.5f, 0),
                             sized(at.width, post), palette::trim);
    head.setLayer(kMainDoorLayer);
    // A little canopy over the door, a step and a mat outside, a lamp beside it.
    Vec3 toStreet = street - at.bottom;
    // Height is dropped so that only the horizontal direction to the street point decides the
    // side.
    toStreet.y = 0;
    // The porch side comes from the street point and not from swingAcross. A point exactly in the
    // wall's plane gives 0 and so counts as the across side.
    const Vec3 outside = glm::dot(toStreet, at.across) >= 0 ? at.across : -at.across;
    // Either direction across the wall would serve here, because DoorwayPlane only compares the
    // signs of two points.
    auto& plane = door.addComponent<DoorwayPlane>();
    plane.sill = at.bottom;
    plane.across = at.across;
    const float canopyDepth = 0.8f;
    // The sign follows the outside direction so that the outer edge of the canopy is the one that
    // slopes down. A wall along x needs a turn about x, a wall along z a turn about z.
    const float tilt = xWall ? (outside.z < 0 ? -14.0f : 14.0f) : 0.0f;
    const float roll = xWall ? 0.0f : (outside.x < 0 ? 14.0f : -14.0f);
    tilted(s, name + "_canopy", &door, MeshShape::Box,
           at.bottom + outside * (at.thickness * 0.5f + canopyDepth * 0.5f) + Vec3(0, at.height + 0.35f, 0),
           xWall ? Vec3(at.width + 0.7f, 0.08f, canopyDepth) : Vec3(canopyDepth, 0.08f, at.width + 0.7f), {tilt, 0, roll},
           palette::terracotta);
    // The brackets stand 0.25 beyond the opening at each side, inside the canopy's overhang of
    // 0.35, with their tops 5 cm below its middle.
    for (int side : {-1, 1})
        mesh(s, name + (side < 0 ? "_bracket_l" : "_bracket_r"), &door, MeshShape::Box,
             at.bottom + outside * (at.thickness * 0.5f + 0.25f) + at.along * (side * (at.width * 0.5f + 0.25f)) +
                 Vec3(0, at.height + 0.15f, 0),
             xWall ? Vec3(0.06f, 0.3f, 0.5f) : Vec3(0.5f, 0.3f, 0.06f), palette::trim);
    // The mat is 2 cm thick and raised by 1 cm, so it rests on the floor. Through sized it gets
    // the same depth across the wall as the door frame.
    block(s, name + "_mat", &door, at.bottom + outside * 0.55f + Vec3(0, 0.01f, 0), sized(at.width * 0.8f, 0.02f),
          palette::rug, false);
    GameObject& light = mesh(s, name + "_lamp", &door, MeshShape::Sphere,
                             at.bottom + outside * 0.2f + at.along * (at.width * 0.5f + 0.3f) + Vec3(0, at.height + 0.15f, 0),
                             {0.18f, 0.18f, 0.18f}, palette::lampShade);
    // Relies on mesh having put a MeshRenderer on the object it returned; the pointer is used
    // unchecked.
    light.getComponent<MeshRenderer>()->emissive = true;
    return door;
}

// Builds the window first, then what hangs on either side of it, and returns pointers to the three
// objects that other code needs to find. insideAcross picks the side for the curtains; the flower
// box and marker go to the opposite one.
PeekPoint peekPoint(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool insideAcross) {
    PeekPoint p;
    GameObject& root = group(s, name, parent, at.center(), at.yaw(true));
    const bool xWall = std::abs(at.along.x) > 0.5f;
    auto sized = [&](float along, float height, float depth) {
        return xWall ? Vec3(along, height, depth) : Vec3(depth, height, along);
    };
    const Vec3 c = at.center();
    // Only the pane is moved to the peek layer; the trim around it keeps the layer it was created
    // with.
    GameObject& glass = block(s, name + "_glass", &root, c, sized(at.width, at.height, 0.05f), palette::glass);
    glass.setLayer(kPeekLayer);
    p.window = &glass;
    const float depth = at.thickness + 0.06f;
    block(s, name + "_head", &root, c + Vec3(0, at.height * 0.5f, 0), sized(at.width + 0.16f, 0.08f, depth), palette::trim, false);
    block(s, name + "_sill", &root, c - Vec3(0, at.height * 0.5f + 0.03f, 0), sized(at.width + 0.3f, 0.08f, at.thickness + 0.24f),
          palette::trim, false);
    for (int side : {-1, 1})
        block(s, name + (side < 0 ? "_jamb_a" : "_jamb_b"), &root, c + at.along * (side * at.width * 0.5f),
              sized(0.08f, at.height, depth), palette::trim, false);
    // A flower box under it, outside.
    const Vec3 inside = insideAcross ? at.across : -at.across;
    block(s, name + "_flowerbox", &root, c - inside * (at.thickness * 0.5f + 0.15f) - Vec3(0, at.height * 0.5f + 0.14f, 0),
          sized(at.width * 0.9f, 0.2f, 0.22f), palette::pot, false);
    // The offsets -1.5, -0.5, 0.5 and 1.5 spread four flowers evenly about the middle: for a
    // window 1 m wide they stand at -0.33, -0.11, 0.11 and 0.33, within the box's half width of
    // 0.45. Each dips 2 cm below the rim of the box.
    for (int i = 0; i < 4; ++i)
        mesh(s, name + "_flower" + std::to_string(i), &root, MeshShape::Sphere,
             c - inside * (at.thickness * 0.5f + 0.15f) - Vec3(0, at.height * 0.5f - 0.02f, 0) +
                 at.along * ((static_cast<float>(i) - 1.5f) * at.width * 0.22f),
             {0.16f, 0.16f, 0.16f}, i % 2 ? palette::curtain : palette::butter);

    // The curtains, inside, closed: two halves drawn apart by the Animator.
    GameObject& curtains = group(s, name + "_curtains", &root, c + inside * (at.thickness * 0.5f + 0.08f), at.yaw(true));
    auto& anim = curtains.addComponent<engine::Animator>();
    anim.setController(DoorAnimations::curtainsOpen());
    anim.setEnabled(false);
    for (int side : {-1, 1}) {
        // curtainsOpen moves its children by these two names, "Left" towards -x and "Right"
        // towards +x, so the names must match the sides.
        GameObject& half = s.createObject(side < 0 ? "Left" : "Right", &curtains);
        // Each half is 0.52 of the width and centred at 0.26, so the halves meet exactly in the
        // middle and reach 2 percent of the width past the opening at either side.
        half.transform().setLocalPosition({side * at.width * 0.26f, 0.05f, 0});
        meshOn(half, MeshShape::Box, {0, 0, 0}, {at.width * 0.52f, at.height + 0.2f, 0.04f}, palette::curtain);
    }
    // The rod shares the curtains' frame, but its name is not one the controller moves, so it
    // stays put as the halves part.
    GameObject& rod = s.createObject(name + "_rod", &curtains);
    rod.transform().setLocalPosition({0, at.height * 0.5f + 0.14f, 0});
    meshOn(rod, MeshShape::Box, {0, 0, 0}, {at.width + 0.4f, 0.04f, 0.04f}, palette::darkMetal);
    p.curtains = &curtains;

    engine::ParticleEffect& marker = sparkle(s, name + "_marker", &root, c - inside * 0.45f - Vec3(0, 0.2f, 0), palette::gold);
    marker.spread = 0.45f;
    p.marker = &marker.gameObject();
    return p;
}

// The distance counts from at.bottom, not from the wall's face. The slab is centred 1 m up and 2 m
// tall, so it stands on the floor: with across = (0,0,1) and a distance of -0.5, its middle is
// half a metre towards -z at height 1.
Slab besideDoorway(const WallOpening& at, float distance, float depth) {
    Slab slab;
    slab.center = at.bottom + at.across * distance + Vec3(0, 1.0f, 0);
    const bool xWall = std::abs(at.along.x) > 0.5f;
    slab.size = xWall ? Vec3(at.width, 2.0f, depth) : Vec3(depth, 2.0f, at.width);
    return slab;
}

GameObject& closeColliders(Scene& s, GameObject* parent, const std::array<Slab, 4>& volumes) {
    GameObject& g = group(s, std::string(game::objects::CloseColliders), parent);
    static const char* names[4] = {"Door0", "Door01", "Door02", "Door03"};
    // The position in the array decides the name: volumes[0] becomes "Door0" and volumes[3]
    // becomes "Door03". Reordering the caller's array changes which doorway each name stands for.
    for (int i = 0; i < 4; ++i) volume(s, names[i], &g, volumes[i].center, volumes[i].size);
    g.setActive(false);
    return g;
}

}  // namespace scenes::kit::doors
