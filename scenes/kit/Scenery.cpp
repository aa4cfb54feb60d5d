/*
 * Builds the moving backdrop and a fixed footbridge from primitive meshes. The plane and the
 * dinosaur are made the same way: moverAt() places and aims an empty group, part() hangs meshes in
 * that group's frame, and follow() adds the component that takes it along its waypoints. The shine
 * hangs its rays under a group in the same manner but gets a spinning component instead. The
 * footbridge has no mover and is laid out in world space with the kit's shapes.
 */
#include "scenes/kit/Scenery.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/visual/MeshRenderer.h"
#include "game/scenery/Dino_MovethroughBridge.h"
#include "game/scenery/Plane_movement.h"
#include "game/scenery/ShineRotation.h"
#include "game/scenery/StaticZRot.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/WaypointLoop.h"

namespace scenes::kit {

using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

namespace {

// A part in its mover's own frame (+Z the way it goes), so it moves and turns with it.
GameObject& part(engine::Scene& s, GameObject& owner, const std::string& name, MeshShape shape, Vec3 c, Vec3 size,
                 engine::Color color, Vec3 euler = {}) {
    GameObject& p = s.createObject(owner.name() + "_" + name, &owner);
    p.transform().setLocalPosition(c);
    p.transform().setLocalEulerAngles(euler);
    auto& m = p.addComponent<engine::MeshRenderer>();
    m.shape = shape;
    // The size is used as the raw mesh scale, without the halving done in Shapes.cpp. A capsule is
    // two units tall, so the plane's 3.6 gives a fuselage 7.2 long, its nose at z = 3.6 just
    // behind the propeller at 3.7.
    m.size = size;
    m.color = color;
    return p;
}

// The mover's group at the first point, facing the second.
GameObject& moverAt(engine::Scene& s, const std::string& name, GameObject* parent, const std::vector<Vec3>& path) {
    GameObject& g = group(s, name, parent, path.empty() ? Vec3(0) : path.front());
    // Two equal points give no direction to look in, so the group then keeps its zero yaw, as it
    // does for a path of one point. An empty path puts it at the world origin.
    if (path.size() > 1 && glm::length(path[1] - path[0]) > 0)
        g.transform().setRotation(engine::math::lookRotation(path[1] - path[0]));
    return g;
}

// Serves any component that has a Speed and a Dino_Path list, which both movers do.
template <class Follower>
Follower& follow(engine::Scene& s, GameObject& g, const std::string& name, GameObject* parent,
                 const std::vector<Vec3>& path, float speed) {
    auto& f = g.addComponent<Follower>();
    f.Speed = speed;
    // The waypoints go under the mover's parent and not under the mover, where they would travel
    // along with it and stay out of reach.
    for (GameObject* w : WaypointLoop(path).place(s, name + "_path", parent)) f.Dino_Path.emplace_back(w);
    g.addComponent<game::StaticZRot>();
    return f;
}

}  // namespace

game::Plane_movement& plane(engine::Scene& s, const std::string& name, GameObject* parent, const std::vector<Vec3>& path,
                            float speed, engine::Color color) {
    GameObject& g = moverAt(s, name, parent, path);
    // Capsules stand along Y; the quarter turn about X lays this one along +Z, the way the plane
    // flies.
    part(s, g, "fuselage", MeshShape::Capsule, {0, 0, 0}, {1.1f, 3.6f, 1.1f}, color, {90, 0, 0});
    part(s, g, "cockpit", MeshShape::Sphere, {0, 0.45f, 1.6f}, {0.8f, 0.6f, 1.2f}, palette::windowTint);
    part(s, g, "wings", MeshShape::Box, {0, 0.1f, 0.4f}, {9.0f, 0.12f, 1.4f}, palette::white);
    part(s, g, "tailplane", MeshShape::Box, {0, 0.2f, -3.1f}, {3.2f, 0.1f, 0.8f}, palette::white);
    part(s, g, "fin", MeshShape::Box, {0, 0.9f, -3.2f}, {0.1f, 1.4f, 0.9f}, color);
    part(s, g, "propeller", MeshShape::Box, {0, 0, 3.7f}, {2.2f, 0.18f, 0.06f}, palette::darkMetal);
    return follow<game::Plane_movement>(s, g, name, parent, path, speed);
}

game::Dino_MovethroughBridge& dinosaur(engine::Scene& s, const std::string& name, GameObject* parent,
                                       const std::vector<Vec3>& path, float speed, float height, engine::Color color) {
    GameObject& g = moverAt(s, name, parent, path);
    const float k = height / 4.0f;  // built 4 m tall, then sized
    // Scales place and size by the same factor so that the parts stay joined: for a height of 6, k
    // is 1.5 and the head's centre rises from 3.7 to 5.55.
    auto p = [&](const char* n, MeshShape shape, Vec3 c, Vec3 size, engine::Color col, Vec3 euler = {}) {
        part(s, g, n, shape, c * k, size * k, col, euler);
    };
    // Ten degrees short of lying flat, which leaves the chest a little higher than the hips.
    p("body", MeshShape::Capsule, {0, 2.0f, 0}, {1.6f, 3.2f, 1.6f}, color, {80, 0, 0});
    p("belly", MeshShape::Sphere, {0, 1.75f, 0.2f}, {1.3f, 1.2f, 2.2f}, palette::butter);
    p("neck", MeshShape::Capsule, {0, 3.0f, 1.5f}, {0.7f, 1.6f, 0.7f}, color, {35, 0, 0});
    p("head", MeshShape::Box, {0, 3.7f, 2.05f}, {0.8f, 0.7f, 1.2f}, color);
    p("eye_l", MeshShape::Sphere, {-0.4f, 3.85f, 2.3f}, {0.14f, 0.14f, 0.14f}, palette::black);
    p("eye_r", MeshShape::Sphere, {0.4f, 3.85f, 2.3f}, {0.14f, 0.14f, 0.14f}, palette::black);
    p("tail", MeshShape::Wedge, {0, 1.9f, -2.6f}, {0.7f, 0.6f, 2.6f}, color, {0, 180, 0});
    for (int side : {-1, 1}) {
        const std::string l = side < 0 ? "_l" : "_r";
        // Each leg's centre is half its length up (0.7 for 1.4, 0.8 for 1.6), so the feet end at
        // the group's origin whatever the height, and path points are given at foot level. These
        // calls bypass the helper above and so must apply k themselves.
        part(s, g, "leg_back" + l, MeshShape::Box, Vec3(side * 0.55f, 0.7f, -0.4f) * k, Vec3(0.55f, 1.4f, 0.7f) * k, color);
        part(s, g, "leg_front" + l, MeshShape::Box, Vec3(side * 0.45f, 0.8f, 0.9f) * k, Vec3(0.4f, 1.6f, 0.5f) * k, color);
    }
    return follow<game::Dino_MovethroughBridge>(s, g, name, parent, path, speed);
}

// Two equal ramps meet over the midpoint. From (0, 0) to (6, 0) with a rise of 1, half is 3, the
// yaw 90 degrees, the slope about 18.4 degrees and each ramp about 3.16 long.
GameObject& footbridge(engine::Scene& s, const std::string& name, GameObject* parent, engine::Vec2 from, engine::Vec2 to,
                       float rise) {
    GameObject& g = group(s, name, parent);
    const Vec3 a(from.x, 0, from.y), b(to.x, 0, to.y);
    const Vec3 mid = (a + b) * 0.5f + Vec3(0, rise, 0);
    const float half = glm::length(b - a) * 0.5f;
    const float yaw = glm::degrees(std::atan2(b.x - a.x, b.z - a.z));
    const float slope = glm::degrees(std::atan2(rise, std::max(half, 0.01f)));
    const float ramp = std::sqrt(half * half + rise * rise);
    // A negative pitch lifts the far end and a positive one lowers it. Each ramp is centred
    // halfway between its end on the ground and the top, and has no collider, as `solid` is left
    // at its default.
    tilted(s, name + "_up", &g, MeshShape::Box, (a + mid) * 0.5f, {2.4f, 0.25f, ramp}, {-slope, yaw, 0}, palette::oak);
    tilted(s, name + "_down", &g, MeshShape::Box, (mid + b) * 0.5f, {2.4f, 0.25f, ramp}, {slope, yaw, 0}, palette::oak);
    // The water is a 6 by 6 square along the world axes whatever the bridge's yaw, raised slightly
    // so that it does not flicker against the ground.
    block(s, name + "_stream", &g, (a + b) * 0.5f + Vec3(0, 0.015f, 0), {6.0f, 0.02f, 6.0f}, engine::Color::rgb(0x6fb3d9), false);
    return g;
}

game::ShineRotation& shine(engine::Scene& s, const std::string& name, GameObject* parent, Vec3 at, float facing, float size,
                           engine::Color color) {
    GameObject& g = group(s, name, parent, at, facing);
    for (int i = 0; i < 4; ++i) {
        // A bar looks the same after half a turn, so four bars 45 degrees apart (0, 45, 90, 135)
        // make a star of eight points.
        GameObject& ray = part(s, g, "ray" + std::to_string(i), MeshShape::Box, {0, 0, 0}, {size, size * 0.12f, 0.02f}, color,
                               {0, 0, 45.0f * static_cast<float>(i)});
        ray.getComponent<engine::MeshRenderer>()->emissive = true;
    }
    return g.addComponent<game::ShineRotation>();
}

}  // namespace scenes::kit
