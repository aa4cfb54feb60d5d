/*
 * Assembles people and parcels from coloured boxes. A figure has a root placed and turned in the
 * scene, and under it a body that carries the scale, and the lying pose if there is one; the
 * pieces hang from the body with fixed measurements for a height of 1.9 m. Callers can therefore
 * move the root without knowing about scale or pose. The figures get no collider here; the parcel
 * does.
 */
#include "scenes/kit/Figures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/visual/MeshRenderer.h"
#include "game/levels/Level_cleared.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit {

using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

namespace {

// The position is local to the owner, so a piece follows the owner's scale and tilt. Its name is
// prefixed with the owner's.
GameObject& piece(engine::Scene& s, GameObject& owner, const std::string& name, MeshShape shape, Vec3 c, Vec3 size,
                  engine::Color color) {
    GameObject& p = s.createObject(owner.name() + "_" + name, &owner);
    p.transform().setLocalPosition(c);
    auto& m = p.addComponent<engine::MeshRenderer>();
    m.shape = shape;
    m.size = size;
    m.color = color;
    return p;
}

const engine::Color kSkin = engine::Color::rgb(0xe9b48f);
const engine::Color kHair = engine::Color::rgb(0x5a4030);
const engine::Color kTrousers = engine::Color::rgb(0x3b3f4a);

}  // namespace

GameObject& figure(engine::Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float height,
                   bool lying, engine::Color shirt) {
    GameObject& g = group(s, name, parent, at, yaw);
    // Built standing, 1.9 m tall with its feet at the origin, in a body that is scaled and laid down.
    GameObject& body = s.createObject(name + "_body", &g);
    // A height of 1.71 gives 0.9, which shrinks every piece and its distance from the feet alike.
    const float k = height / 1.9f;
    body.transform().setLocalScale({k, k, k});
    if (lying) {
        // Turning by -90 about x sends the head towards -z and the face up. The body then reaches
        // from its feet to 1.9 * k, so moving it by 0.95 * k puts its middle on the root; the lift
        // of 0.18 does not shrink with the height.
        body.transform().setLocalEulerAngles({-90, 0, 0});
        body.transform().setLocalPosition({0, 0.18f, 0.95f * k});
    }
    // Legs fill 0 to 0.94 and the shirt 0.94 to 1.66; the head starts at 1.61, overlapping the
    // shirt so that no gap shows at the neck.
    piece(s, body, "legs", MeshShape::Box, {0, 0.47f, 0}, {0.46f, 0.94f, 0.24f}, kTrousers);
    piece(s, body, "shirt", MeshShape::Box, {0, 1.3f, 0}, {0.56f, 0.72f, 0.3f}, shirt);
    piece(s, body, "arm_l", MeshShape::Box, {-0.36f, 1.3f, 0}, {0.15f, 0.66f, 0.17f}, shirt);
    piece(s, body, "arm_r", MeshShape::Box, {0.36f, 1.3f, 0}, {0.15f, 0.66f, 0.17f}, shirt);
    piece(s, body, "head", MeshShape::Box, {0, 1.78f, 0}, {0.32f, 0.34f, 0.32f}, kSkin);
    piece(s, body, "hair", MeshShape::Box, {0, 1.94f, -0.03f}, {0.34f, 0.07f, 0.3f}, kHair);
    return g;
}

GameObject& seatedFigure(engine::Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw,
                         float height, engine::Color shirt) {
    GameObject& g = group(s, name, parent, at, yaw);
    // The standing figure's proportions, its hips on a seat 0.47 m up and its thighs forward
    // (+z); the seat's front edge is at the origin, so the hips sit 0.45 m behind it.
    GameObject& body = s.createObject(name + "_body", &g);
    const float k = height / 1.9f;
    body.transform().setLocalScale({k, k, k});
    const float back = -0.45f;
    // With the back offset, the thighs run from z = -0.46 to 0.06 and the shins from -0.08 to
    // 0.12, so the knees come just over the seat's front edge. The shirt begins at 0.61, the top
    // of the thighs.
    piece(s, body, "thighs", MeshShape::Box, {0, 0.52f, back + 0.25f}, {0.46f, 0.18f, 0.52f}, kTrousers);
    piece(s, body, "shins", MeshShape::Box, {0, 0.26f, back + 0.47f}, {0.46f, 0.52f, 0.2f}, kTrousers);
    piece(s, body, "shirt", MeshShape::Box, {0, 0.97f, back}, {0.56f, 0.72f, 0.3f}, shirt);
    piece(s, body, "arm_l", MeshShape::Box, {-0.36f, 0.9f, back + 0.16f}, {0.15f, 0.17f, 0.5f}, shirt);
    piece(s, body, "arm_r", MeshShape::Box, {0.36f, 0.9f, back + 0.16f}, {0.15f, 0.17f, 0.5f}, shirt);
    piece(s, body, "book", MeshShape::Box, {0, 0.92f, back + 0.42f}, {0.5f, 0.3f, 0.05f}, engine::Color::rgb(0xa0342c));
    piece(s, body, "head", MeshShape::Box, {0, 1.45f, back}, {0.32f, 0.34f, 0.32f}, kSkin);
    piece(s, body, "hair", MeshShape::Box, {0, 1.61f, back - 0.03f}, {0.34f, 0.07f, 0.3f}, kHair);
    return g;
}

GameObject& parcel(engine::Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, bool hidden) {
    GameObject& g = group(s, name, parent, at, yaw);
    // The tag and the collider are both on the root, so a ray that hits the parcel reaches the
    // tagged object directly.
    g.setTag(game::Level_cleared::kClearTag);
    auto& box = g.addComponent<engine::BoxCollider>();
    // Same size as the visible box and centred on the root, so the parcel's middle is at the given
    // point and its underside 0.225 below.
    box.size = {0.6f, 0.45f, 0.5f};
    piece(s, g, "box", MeshShape::Box, {0, 0, 0}, {0.6f, 0.45f, 0.5f}, engine::Color::rgb(0xc9955b));
    // Each tape band is 2 cm larger than the box in the two directions it wraps, which leaves it 1
    // cm proud and keeps its faces from coinciding with the cardboard.
    piece(s, g, "tape", MeshShape::Box, {0, 0, 0}, {0.62f, 0.47f, 0.1f}, palette::butter);
    piece(s, g, "tape2", MeshShape::Box, {0, 0, 0}, {0.1f, 0.47f, 0.52f}, palette::butter);
    // Switching off the root comes last and hides box, tape and collider together.
    if (hidden) g.setActive(false);
    return g;
}

}  // namespace scenes::kit
