/*
 * Builds pick-up props and tie-up gear as small object trees: a group at the given place holds
 * mesh parts, and the root takes whatever collider, body or tag the prop needs. part() makes the
 * meshes, and model() picks a catalogue kind's shapes and hands back an extent from which
 * collectable() sizes its collider. Animators, sounds, the blast, the tying loops and the oil
 * slick start switched off, and the returned structs or references are the handles for switching
 * them on. trainingFigure() ends in tieOn(), which can equip other holders the same way.
 */
#include "scenes/kit/Valuables.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/visual/MeshRenderer.h"
#include "game/Names.h"
#include "game/player/CollectableScript.h"
#include "scenes/kit/DoorAnimations.h"
#include "scenes/kit/ItemCatalog.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/SoundCaptions.h"

namespace scenes::kit::valuables {

using engine::Color;
using engine::MeshRenderer;
using engine::MeshShape;

namespace {

// A mesh child in the local frame of `root`.
GameObject& part(Scene& s, GameObject& root, const std::string& name, MeshShape shape, Vec3 center, Vec3 size, Color color,
                 Vec3 euler = {}) {
    GameObject& g = s.createObject(root.name() + "_" + name, &root);
    g.transform().setLocalPosition(center);
    g.transform().setLocalEulerAngles(euler);
    auto& m = g.addComponent<MeshRenderer>();
    m.shape = shape;
    // Callers give full heights. Cylinders and capsules take half of that here, so the vase foot's
    // 0.05 becomes 0.025 and still spans 0 to 0.05 round its centre at 0.025.
    m.size = (shape == MeshShape::Cylinder || shape == MeshShape::Capsule) ? Vec3(size.x, size.y * 0.5f, size.z) : size;
    m.color = color;
    return g;
}

using Look = ItemCatalog::Look;

// Hung kinds have their origin at their middle and their front towards +Z; standing kinds have it
// under their base. model() must return an extent to match, so a new hung look has to be added
// here as well as there.
bool hung(Look look) { return look == Look::Picture || look == Look::WallClock; }

// Builds the kind's model under `root` and gives its extent: local y from `bottom` to `top`,
// and its footprint.
struct Extent {
    float bottom, top;
    Vec3 footprint;
};

// Adds the parts for k.look in the kind's two colours. The extents are written by hand beside the
// shapes, not measured, so resizing a part means updating the return value too: the vase's rim
// tops out at 0.41 + 0.015 = 0.425, returned as 0.43.
Extent model(Scene& s, GameObject& root, const ItemCatalog::Kind& k) {
    const Color a = k.main, b = k.accent;
    switch (k.look) {
        case Look::Vase:
            part(s, root, "foot", MeshShape::Cylinder, {0, 0.025f, 0}, {0.14f, 0.05f, 0.14f}, b);
            part(s, root, "belly", MeshShape::Sphere, {0, 0.17f, 0}, {0.26f, 0.26f, 0.26f}, a);
            part(s, root, "neck", MeshShape::Cylinder, {0, 0.34f, 0}, {0.1f, 0.14f, 0.1f}, a);
            part(s, root, "rim", MeshShape::Cylinder, {0, 0.41f, 0}, {0.14f, 0.03f, 0.14f}, b);
            part(s, root, "band", MeshShape::Cylinder, {0, 0.17f, 0}, {0.265f, 0.04f, 0.265f}, b);
            return {0, 0.43f, {0.3f, 0, 0.3f}};
        case Look::Picture:
            part(s, root, "frame", MeshShape::Box, {0, 0, 0}, {0.72f, 0.56f, 0.05f}, b);
            // The layers step forward to stay visible: the frame's front is at 0.025, the canvas's
            // at 0.031 and the motif's at 0.035.
            part(s, root, "canvas", MeshShape::Box, {0, 0, 0.026f}, {0.6f, 0.44f, 0.01f}, a);
            part(s, root, "motif", MeshShape::Sphere, {-0.1f, 0.02f, 0.03f}, {0.2f, 0.24f, 0.01f}, b);
            return {-0.28f, 0.28f, {0.72f, 0, 0.12f}};
        case Look::WallClock:
            // A quarter turn about x lays the cylinder's axis along z, so its y size becomes the
            // depth of the clock.
            part(s, root, "case", MeshShape::Cylinder, {0, 0, 0}, {0.42f, 0.07f, 0.42f}, b, {90, 0, 0});
            part(s, root, "face", MeshShape::Cylinder, {0, 0, 0.036f}, {0.36f, 0.01f, 0.36f}, a, {90, 0, 0});
            part(s, root, "hour", MeshShape::Box, {0, 0.05f, 0.045f}, {0.02f, 0.1f, 0.01f}, palette::black);
            part(s, root, "minute", MeshShape::Box, {0.05f, 0, 0.047f}, {0.14f, 0.015f, 0.01f}, palette::black, {0, 0, 30});
            return {-0.21f, 0.21f, {0.42f, 0, 0.12f}};
        case Look::Trophy:
            part(s, root, "base", MeshShape::Box, {0, 0.04f, 0}, {0.16f, 0.08f, 0.16f}, b);
            part(s, root, "stem", MeshShape::Cylinder, {0, 0.13f, 0}, {0.04f, 0.1f, 0.04f}, a);
            part(s, root, "cup", MeshShape::Cylinder, {0, 0.26f, 0}, {0.18f, 0.16f, 0.18f}, a);
            // The two sides mirror one handle across x = 0. Each reaches 0.11 + 0.03 = 0.14 out,
            // so it is the 0.3 footprint, not the 0.16 base, that covers them.
            for (int side : {-1, 1})
                part(s, root, side < 0 ? "handle_l" : "handle_r", MeshShape::Sphere, {side * 0.11f, 0.27f, 0},
                     {0.06f, 0.1f, 0.03f}, a);
            return {0, 0.34f, {0.3f, 0, 0.3f}};
        case Look::Device:
            part(s, root, "base", MeshShape::Box, {0, 0.015f, 0}, {0.36f, 0.03f, 0.25f}, a);
            part(s, root, "lid", MeshShape::Box, {0, 0.13f, -0.13f}, {0.36f, 0.24f, 0.02f}, a, {-12, 0, 0});
            {
                // Leans by the same -12 degrees as the lid and lies 0.012 in front of it, so the
                // two stay parallel and the screen is not buried.
                GameObject& screen = part(s, root, "screen", MeshShape::Box, {0, 0.13f, -0.118f}, {0.32f, 0.2f, 0.005f}, b,
                                          {-12, 0, 0});
                screen.getComponent<MeshRenderer>()->emissive = true;
            }
            return {0, 0.26f, {0.36f, 0, 0.3f}};
        case Look::Casket:
            part(s, root, "body", MeshShape::Box, {0, 0.07f, 0}, {0.26f, 0.14f, 0.18f}, a);
            part(s, root, "lid", MeshShape::Box, {0, 0.16f, 0}, {0.28f, 0.05f, 0.2f}, b);
            part(s, root, "clasp", MeshShape::Box, {0, 0.12f, 0.095f}, {0.04f, 0.05f, 0.01f}, palette::gold);
            return {0, 0.19f, {0.3f, 0, 0.3f}};
        case Look::Globe:
            part(s, root, "stand", MeshShape::Cylinder, {0, 0.02f, 0}, {0.16f, 0.04f, 0.16f}, palette::darkWood);
            part(s, root, "post", MeshShape::Cylinder, {0, 0.09f, 0}, {0.03f, 0.12f, 0.03f}, palette::darkWood);
            part(s, root, "ball", MeshShape::Sphere, {0, 0.26f, 0}, {0.28f, 0.28f, 0.28f}, a);
            part(s, root, "land", MeshShape::Sphere, {0.04f, 0.3f, 0.06f}, {0.16f, 0.12f, 0.2f}, b);
            return {0, 0.4f, {0.3f, 0, 0.3f}};
        case Look::Figure:
            part(s, root, "plinth", MeshShape::Box, {0, 0.04f, 0}, {0.18f, 0.08f, 0.18f}, b);
            part(s, root, "body", MeshShape::Capsule, {0, 0.24f, 0}, {0.14f, 0.3f, 0.12f}, a);
            part(s, root, "head", MeshShape::Sphere, {0, 0.45f, 0}, {0.12f, 0.13f, 0.12f}, a);
            return {0, 0.52f, {0.3f, 0, 0.3f}};
        case Look::Instrument:
            part(s, root, "body", MeshShape::Sphere, {0, 0.16f, 0}, {0.3f, 0.32f, 0.1f}, a);
            part(s, root, "waist", MeshShape::Sphere, {0, 0.34f, 0}, {0.22f, 0.22f, 0.09f}, a);
            part(s, root, "neck", MeshShape::Box, {0, 0.58f, 0}, {0.05f, 0.4f, 0.04f}, b);
            part(s, root, "head", MeshShape::Box, {0, 0.8f, 0}, {0.08f, 0.1f, 0.04f}, b);
            return {0, 0.85f, {0.32f, 0, 0.3f}};
        case Look::Bottle:
        // A look with no case of its own is drawn as a bottle, so there is an extent to return for
        // it too.
        default:
            part(s, root, "foot", MeshShape::Cylinder, {0, 0.02f, 0}, {0.12f, 0.04f, 0.12f}, b);
            part(s, root, "body", MeshShape::Cylinder, {0, 0.15f, 0}, {0.09f, 0.24f, 0.09f}, a);
            part(s, root, "top", MeshShape::Sphere, {0, 0.3f, 0}, {0.07f, 0.08f, 0.07f}, b);
            return {0, 0.34f, {0.3f, 0, 0.3f}};
    }
}

// Adds a source with the named clip. The callers here pass true for playOnEnable and switch the
// source off straight after, so enabling it later is what starts the clip.
engine::AudioSource& soundOn(GameObject& g, const char* clip, bool playOnEnable) {
    auto& a = g.addComponent<engine::AudioSource>();
    a.clip = engine::AudioLibrary::get(clip);
    a.playOnAwake = playOnEnable;
    a.spatial = true;
    return a;
}

}  // namespace

GameObject& collectable(Scene& s, GameObject* parent, int itemNo, Vec3 at, float floorY, float yaw, const std::string& name,
                        int price) {
    const ItemCatalog::Kind& k = ItemCatalog::kind(itemNo);
    GameObject& root = group(s, name.empty() ? std::string(k.name) : name, parent, at, yaw);
    root.setLayer(kCollectableLayer);
    auto& script = root.addComponent<game::CollectableScript>();
    script.itemNo = k.number;
    // Zero is a real price, worth nothing; only a negative value, such as the default -1, falls
    // back to the catalogue.
    script.priceReward = price >= 0 ? price : k.price;
    auto& body = root.addComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the item stays where it was put, even on a wall, until
    // code moves it.
    body.isKinematic = true;
    body.useGravity = false;

    const Extent e = model(s, root, k);
    // The collider spans the model and, if need be, reaches across the eyes of a player on this
    // floor, so the level reach probe meets it.
    const float eye = floorY + kEyeHeight - at.y;
    // `eye` is in the root's frame, which holds only if at.y is a world height like floorY. With
    // eye at 0.8 the vase, 0 to 0.43, gets lo = min(0, 0.65) = 0 and hi = max(0.43, 0.95) = 0.95.
    // A picture with eye at 0.1 keeps -0.28 to 0.28, since -0.05 to 0.25 already lies inside.
    const float lo = std::min(e.bottom, eye - 0.15f), hi = std::max(e.top, eye + 0.15f);
    auto& box = root.addComponent<engine::BoxCollider>();
    box.size = {std::max(e.footprint.x, 0.3f), hi - lo, std::max(e.footprint.z, hung(k.look) ? 0.12f : 0.3f)};
    // With a depth of 0.12, a hung item's box runs from z = -0.03 to 0.09, so most of it is on the
    // front side.
    box.center = {0, (lo + hi) * 0.5f, hung(k.look) ? 0.03f : 0.0f};
    return root;
}

GameObject& food(Scene& s, const std::string& name, GameObject* parent, Vec3 at) {
    GameObject& root = group(s, name, parent, at);
    part(s, root, "plate", MeshShape::Cylinder, {0, 0.01f, 0}, {0.36f, 0.02f, 0.36f}, palette::white);
    part(s, root, "crust", MeshShape::Cylinder, {0, 0.05f, 0}, {0.28f, 0.07f, 0.28f}, Color::rgb(0xd9a05b));
    part(s, root, "top", MeshShape::Cylinder, {0, 0.09f, 0}, {0.25f, 0.02f, 0.25f}, Color::rgb(0xe8bd78));
    // Steps of 2.1 radians, about 120 degrees, spread the three berries evenly on a circle of
    // radius 0.06.
    for (int i = 0; i < 3; ++i)
        part(s, root, "berry" + std::to_string(i), MeshShape::Sphere,
             {0.06f * std::cos(i * 2.1f), 0.105f, 0.06f * std::sin(i * 2.1f)}, {0.05f, 0.04f, 0.05f}, palette::ruby);
    return root;
}

GameObject& key(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    GameObject& root = group(s, name, parent, at, yaw);
    part(s, root, "bow", MeshShape::Cylinder, {-0.08f, 0.01f, 0}, {0.09f, 0.02f, 0.09f}, palette::gold);
    part(s, root, "shank", MeshShape::Box, {0.03f, 0.01f, 0}, {0.16f, 0.02f, 0.025f}, palette::gold);
    part(s, root, "bit", MeshShape::Box, {0.09f, 0.01f, 0.025f}, {0.03f, 0.02f, 0.04f}, palette::gold);
    return root;
}

CaseParts caseBox(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    CaseParts c;
    GameObject& root = group(s, name, parent, at, yaw);
    part(s, root, "body", MeshShape::Box, {0, 0.12f, 0}, {0.6f, 0.24f, 0.4f}, palette::darkWood);
    part(s, root, "band", MeshShape::Box, {0, 0.12f, 0}, {0.62f, 0.04f, 0.42f}, palette::gold);
    // The lid turns about its back edge: its origin sits on the hinge.
    GameObject& lid = s.createObject("Lid", &root);
    // The hinge is at the top of the body (0.24) and its back face (-0.2). The lid's parts are
    // placed from there: z = 0.2 brings the top back over the middle of the case.
    lid.transform().setLocalPosition({0, 0.24f, -0.2f});
    part(s, lid, "top", MeshShape::Box, {0, 0.04f, 0.2f}, {0.62f, 0.08f, 0.42f}, palette::walnut);
    part(s, lid, "lock", MeshShape::Box, {0, 0.0f, 0.415f}, {0.08f, 0.1f, 0.02f}, palette::gold);
    part(s, root, "gold", MeshShape::Box, {0, 0.22f, 0}, {0.5f, 0.04f, 0.3f}, palette::gold);
    auto& anim = root.addComponent<engine::Animator>();
    anim.setController(DoorAnimations::lidOpen());
    // Enabling the Animator is what opens the lid, so it has to be off while the case is shut.
    anim.setEnabled(false);
    engine::AudioSource& creak = soundOn(root, "case_open", true);
    creak.setEnabled(false);
    c.box = &root;
    c.opening = &creak;
    return c;
}

GameObject& banana(Scene& s, const std::string& name, GameObject* parent, Vec3 at) {
    GameObject& root = group(s, name, parent, at);
    root.setTag(std::string(game::tags::Banana));
    const Color yellow = Color::rgb(0xf4d03f);
    // The middle lies flat along x, while the left and right pieces are turned 30 degrees less and
    // more, so both outer ends point up and the three capsules form a curve.
    part(s, root, "middle", MeshShape::Capsule, {0, 0.04f, 0}, {0.06f, 0.12f, 0.06f}, yellow, {0, 0, 90});
    part(s, root, "left", MeshShape::Capsule, {-0.09f, 0.06f, 0}, {0.055f, 0.1f, 0.055f}, yellow, {0, 0, 60});
    part(s, root, "right", MeshShape::Capsule, {0.09f, 0.06f, 0}, {0.055f, 0.1f, 0.055f}, yellow, {0, 0, 120});
    part(s, root, "tip", MeshShape::Sphere, {0.13f, 0.09f, 0}, {0.03f, 0.03f, 0.03f}, palette::darkWood);
    auto& box = root.addComponent<engine::BoxCollider>();
    // One box stands in for the curve. Centred at 0.05, it reaches down to y = 0, level with the
    // root's origin.
    box.size = {0.28f, 0.1f, 0.08f};
    box.center = {0, 0.05f, 0};
    auto& body = root.addComponent<engine::Rigidbody>();
    body.mass = 0.3f;
    return root;
}

ExplosiveParts explosive(Scene& s, const std::string& name, GameObject* parent, Vec3 at) {
    ExplosiveParts e;
    GameObject& root = group(s, name, parent, at);
    root.setTag(std::string(game::tags::Explosive));
    auto& box = root.addComponent<engine::BoxCollider>();
    box.size = {0.26f, 0.3f, 0.16f};
    box.center = {0, 0.15f, 0};
    auto& body = root.addComponent<engine::Rigidbody>();
    body.mass = 0.8f;

    // Model and blast are separate children of the root, so hiding the sticks leaves the blast
    // free to show. This local also hides the model() function for the rest of the function.
    GameObject& model = s.createObject("Dynamite", &root);
    for (int i = 0; i < 3; ++i)
        part(s, model, "stick" + std::to_string(i), MeshShape::Cylinder, {(static_cast<float>(i) - 1) * 0.075f, 0.14f, 0},
             {0.07f, 0.28f, 0.07f}, palette::uiRed);
    part(s, model, "tape", MeshShape::Box, {0, 0.14f, 0}, {0.24f, 0.05f, 0.08f}, palette::black);
    part(s, model, "fuse", MeshShape::Cylinder, {0, 0.31f, 0}, {0.015f, 0.08f, 0.015f}, palette::darkWood);
    GameObject& spark = part(s, model, "spark", MeshShape::Sphere, {0, 0.36f, 0}, {0.04f, 0.04f, 0.04f}, palette::butter);
    spark.getComponent<MeshRenderer>()->emissive = true;
    e.model = &model;

    GameObject& blast = s.createObject("Dynamite_Explosion", &root);
    blast.transform().setLocalPosition({0, 0.3f, 0});
    auto& fx = blast.addComponent<engine::ParticleEffect>();
    fx.loop = false;
    fx.duration = 1.2f;
    fx.rate = 260.0f;
    fx.lifetime = 1.3f;
    fx.speed = 3.5f;
    fx.size = 0.28f;
    fx.spread = 0.4f;
    fx.color = Color::rgb(0xf47b20);
    blast.setActive(false);
    e.explosion = &blast;

    // The bang outlives the explosive, which is destroyed as it goes off.
    GameObject& bang = group(s, name + "_bang", parent, at);
    // Switched off below so that enabling it plays the bang. The caption is looked up by the same
    // clip name, so change both strings together.
    e.sound = &soundOn(bang, "explosion", true);
    e.sound->caption = SoundCaptions::forClip("explosion");
    e.sound->setEnabled(false);
    e.root = &root;
    return e;
}

GameObject& rope(Scene& s, const std::string& name, GameObject* parent, Vec3 at) {
    GameObject& root = group(s, name, parent, at);
    const Color hemp = Color::rgb(0xc8a46a);
    // Each coil is 0.03 narrower, 0.02 lower and 0.01 further forward than the one before: 0.34,
    // 0.31, 0.28 and 0.25 across. The steps keep the separate rings visible.
    for (int i = 0; i < 4; ++i)
        part(s, root, "coil" + std::to_string(i), MeshShape::Cylinder, {0, -0.02f * static_cast<float>(i), 0.01f * static_cast<float>(i)},
             {0.34f - 0.03f * static_cast<float>(i), 0.05f, 0.34f - 0.03f * static_cast<float>(i)}, hemp, {90, 0, 0});
    // Its front at z = 0.06 is just ahead of the last coil's at 0.055, so the dark disc shows as
    // the empty middle.
    part(s, root, "hole", MeshShape::Cylinder, {0, -0.03f, 0.03f}, {0.18f, 0.06f, 0.18f}, palette::darkWood, {90, 0, 0});
    part(s, root, "hook", MeshShape::Box, {0, 0.17f, -0.02f}, {0.04f, 0.08f, 0.08f}, palette::darkMetal);
    return root;
}

TieParts trainingFigure(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw) {
    GameObject& root = group(s, name, parent, at, yaw);
    const Color straw = Color::rgb(0xd9b65f), sack = Color::rgb(0xb08d57);
    part(s, root, "stand", MeshShape::Cylinder, {0, 0.03f, 0}, {0.6f, 0.06f, 0.6f}, palette::darkWood);
    part(s, root, "pole", MeshShape::Cylinder, {0, 0.5f, 0}, {0.08f, 1.0f, 0.08f}, palette::walnut);
    part(s, root, "body", MeshShape::Capsule, {0, 1.15f, 0}, {0.5f, 0.8f, 0.36f}, sack);
    part(s, root, "head", MeshShape::Sphere, {0, 1.72f, 0}, {0.32f, 0.34f, 0.32f}, straw);
    part(s, root, "hat", MeshShape::Cylinder, {0, 1.92f, 0}, {0.4f, 0.06f, 0.4f}, palette::darkWood);
    part(s, root, "arms", MeshShape::Cylinder, {0, 1.3f, 0}, {0.08f, 1.1f, 0.08f}, palette::walnut, {0, 0, 90});
    for (int side : {-1, 1})
        part(s, root, side < 0 ? "eye_l" : "eye_r", MeshShape::Sphere, {side * 0.07f, 1.76f, 0.15f}, {0.05f, 0.05f, 0.02f},
             palette::black);
    auto& box = root.addComponent<engine::BoxCollider>();
    box.size = {0.6f, 2.0f, 0.5f};
    box.center = {0, 1.0f, 0};
    // Loops at 0.95, 1.13 and 1.31 fall on the body, which spans 0.75 to 1.55. The girth is 0.06
    // more than the body's 0.5 by 0.36, which leaves the rope 0.03 outside the sack at the sides,
    // front and back.
    return tieOn(s, root, 0.95f, {0.56f, 0.42f});
}

// Adds its components and rope without looking for earlier ones, so call it once per holder.
TieParts tieOn(Scene& s, GameObject& holder, float lowest, engine::Vec2 girth) {
    TieParts t;
    auto& anim = holder.addComponent<engine::Animator>();
    anim.setController(DoorAnimations::struggle());
    anim.setEnabled(false);

    GameObject& tied = s.createObject("Rope_Tobetied", &holder);
    const Color hemp = Color::rgb(0xc8a46a);
    for (int i = 0; i < 3; ++i)
        part(s, tied, "loop" + std::to_string(i), MeshShape::Cylinder, {0, lowest + 0.18f * static_cast<float>(i), 0},
             {girth.x, 0.05f, girth.y}, hemp);
    tied.setActive(false);
    t.figure = &holder;
    t.rope = &tied;
    t.thud = &soundOn(holder, "hit_head", true);
    t.thud->setEnabled(false);
    return t;
}

GameObject& oilSlick(Scene& s, const std::string& name, GameObject* parent, Vec3 at) {
    GameObject& root = group(s, name, parent, at);
    root.setTag(std::string(game::tags::Oil));
    part(s, root, "pool", MeshShape::Cylinder, {0, 0.01f, 0}, {1.1f, 0.015f, 0.8f}, Color::rgb(0x2d2a1e, 0.85f));
    part(s, root, "sheen", MeshShape::Cylinder, {0.12f, 0.018f, -0.05f}, {0.4f, 0.01f, 0.25f}, Color::rgb(0x6a5d8a, 0.7f));
    auto& box = root.addComponent<engine::BoxCollider>();
    // A trigger reports overlap but blocks nothing, so the slick can be walked into. While the
    // root is inactive, neither pool nor trigger takes effect.
    box.isTrigger = true;
    box.size = {1.1f, 0.2f, 0.8f};
    box.center = {0, 0.1f, 0};
    root.setActive(false);
    return root;
}

}  // namespace scenes::kit::valuables
