/*
 * Creates the kit's basic objects, each a thin layer over the one before: group() makes and places
 * an empty object, mesh() adds a renderer, and block() and tilted() add a turn or a collider to
 * that. Trigger volumes, sparkles and lamps start from group() too. Only limb() goes round it,
 * because it needs a place in its parent's frame. Callers give full extents, and meshScale() turns
 * them into what the renderer expects.
 */
#include "scenes/kit/Shapes.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/visual/Light.h"

namespace scenes::kit {

using engine::GameObject;
using engine::MeshRenderer;
using engine::MeshShape;
using engine::Vec3;

namespace {
// The mesh scale that gives a primitive its full extent `size` (capsules and cylinders are two
// units tall, spheres one across).
Vec3 meshScale(MeshShape shape, Vec3 size) {
    // A cylinder asked for as {0.4, 1, 0.4} gets the scale {0.4, 0.5, 0.4}, which is 1 tall again
    // once drawn.
    if (shape == MeshShape::Capsule || shape == MeshShape::Cylinder) return {size.x, size.y * 0.5f, size.z};
    return size;
}
}  // namespace

GameObject& group(engine::Scene& s, std::string name, GameObject* parent, Vec3 position, float yaw) {
    GameObject& g = s.createObject(std::move(name), parent);
    // World placement whatever the parent's: the kit works in world space throughout.
    g.transform().setPosition(position);
    g.transform().setEulerAngles({0, yaw, 0});
    return g;
}

GameObject& mesh(engine::Scene& s, std::string name, GameObject* parent, MeshShape shape, Vec3 center, Vec3 size,
                 engine::Color color) {
    GameObject& g = group(s, std::move(name), parent, center);
    auto& m = g.addComponent<MeshRenderer>();
    m.shape = shape;
    m.size = meshScale(shape, size);
    m.color = color;
    return g;
}

GameObject& limb(engine::Scene& s, GameObject& parent, std::string name, MeshShape shape, Vec3 local, Vec3 size,
                 engine::Color color) {
    GameObject& g = s.createObject(std::move(name), &parent);
    // Local, so the part keeps its place on the figure when the parent moves or turns; group()
    // would fix it in the world instead.
    g.transform().setLocalPosition(local);
    auto& m = g.addComponent<MeshRenderer>();
    m.shape = shape;
    m.size = meshScale(shape, size);
    m.color = color;
    return g;
}

GameObject& block(engine::Scene& s, std::string name, GameObject* parent, Vec3 center, Vec3 size, engine::Color color,
                  bool solid) {
    GameObject& g = mesh(s, std::move(name), parent, MeshShape::Box, center, size, color);
    // The collider takes the full extent; for a box this equals the mesh scale, so the two
    // coincide.
    if (solid) g.addComponent<engine::BoxCollider>().size = size;
    return g;
}

GameObject& tilted(engine::Scene& s, std::string name, GameObject* parent, MeshShape shape, Vec3 center, Vec3 size,
                   Vec3 eulerDegrees, engine::Color color, bool solid) {
    GameObject& g = mesh(s, std::move(name), parent, shape, center, size, color);
    // Replaces the zero turn that mesh() gave the object, and is in world space like it.
    g.transform().setEulerAngles(eulerDegrees);
    // The collider is a box whatever the shape, and takes `size` itself, not the mesh scale, which
    // is halved in height for capsules and cylinders. It turns with the object.
    if (solid) g.addComponent<engine::BoxCollider>().size = size;
    return g;
}

GameObject& volume(engine::Scene& s, std::string name, GameObject* parent, Vec3 center, Vec3 size) {
    GameObject& g = group(s, std::move(name), parent, center);
    auto& box = g.addComponent<engine::BoxCollider>();
    box.size = size;
    // Without the trigger flag this would be an invisible wall.
    box.isTrigger = true;
    return g;
}

engine::ParticleEffect& sparkle(engine::Scene& s, std::string name, GameObject* parent, Vec3 position,
                                engine::Color color) {
    GameObject& g = group(s, std::move(name), parent, position);
    auto& p = g.addComponent<engine::ParticleEffect>();
    p.loop = true;
    p.playOnAwake = true;
    p.duration = 2.0f;
    p.rate = 14.0f;
    p.lifetime = 1.1f;
    p.speed = 0.45f;
    p.size = 0.07f;
    p.spread = 0.22f;
    p.color = color;
    return p;
}

GameObject& lamp(engine::Scene& s, std::string name, GameObject* parent, Vec3 position, float range, float intensity) {
    GameObject& g = group(s, std::move(name), parent, position);
    auto& light = g.addComponent<engine::Light>();
    light.color = engine::Color::rgb(0xffe2b0);
    light.range = range;
    light.intensity = intensity;
    return g;
}

}  // namespace scenes::kit
