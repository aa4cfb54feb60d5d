/*
 * Builds a small box-bodied animal, gives it a procedural walking clip and hands its route to the
 * Cat controller. The clip finds the legs and tail by object name, and the controller finds the
 * clip by its name, so these strings must agree. The waypoints become scene objects that the
 * controller refers to.
 */
#include "scenes/kit/CatRig.h"

#include <numbers>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/visual/MeshRenderer.h"
#include "game/watchers/Cat.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "scenes/kit/WaypointLoop.h"

namespace scenes::kit {

using engine::Color;
using engine::GameObject;
using engine::MeshShape;
using engine::MotionChannel;
using engine::Vec3;

namespace {
GameObject& piece(engine::Scene& s, GameObject& parent, const std::string& name, Vec3 local, Vec3 size, Color color) {
    return limb(s, parent, name, MeshShape::Box, local, size, color);
}
}  // namespace

CatRig CatRig::build(engine::Scene& s, GameObject* parent, const Params& p) {
    CatRig r;
    const std::vector<Vec3>& points = p.route;
    // An empty route leaves the animal at the origin; otherwise it starts on its first waypoint.
    const Vec3 start = points.empty() ? Vec3(0, 0, 0) : points.front();
    GameObject& body = group(s, p.name, parent, start);
    r.body = &body;
    const Color fur = p.isCat ? Color::rgb(0xe08a3c) : Color::rgb(0x8f8f86);
    piece(s, body, p.name + "_body", {0, 0.2f, 0}, {0.18f, 0.16f, 0.42f}, fur);
    piece(s, body, p.name + "_head", {0, 0.3f, 0.25f}, {0.16f, 0.14f, 0.14f}, fur);
    for (int side : {-1, 1})
        piece(s, body, p.name + (side < 0 ? "_ear_l" : "_ear_r"), {side * 0.05f, 0.4f, 0.25f}, {0.04f, 0.06f, 0.03f}, fur);
    const char* legs[] = {"Leg_FL", "Leg_FR", "Leg_BL", "Leg_BR"};
    for (int i = 0; i < 4; ++i) {
        GameObject& hip = s.createObject(legs[i], &body);
        // Odd indices go to +x and the first two to the front, so i = 3, Leg_BR, lands at (0.06,
        // -0.15). The pivot is 0.14 up and the leg hangs its full 0.14 below it, so it swings from
        // the hip and its foot touches the floor.
        hip.transform().setLocalPosition({(i % 2 ? 0.06f : -0.06f), 0.14f, (i < 2 ? 0.15f : -0.15f)});
        piece(s, hip, p.name + "_" + legs[i], {0, -0.07f, 0}, {0.05f, 0.14f, 0.05f}, fur);
    }
    GameObject& tail = s.createObject("Tail", &body);
    tail.transform().setLocalPosition({0, 0.26f, -0.21f});
    piece(s, tail, p.name + "_tail", {0, 0.12f, -0.04f}, {0.04f, 0.26f, 0.04f}, fur);

    const float pi = std::numbers::pi_v<float>;
    auto leg = [](const char* n, float phase) {
        return MotionChannel{.target = n, .rotation = true, .amplitude = {30, 0, 0}, .frequency = 1, .phase = phase};
    };
    auto& clips = body.addComponent<engine::ClipPlayer>();
    // Diagonal legs share a phase and the other pair runs half a cycle, pi, behind, which gives a
    // trot-like step.
    clips.clips = {engine::AnimClip{.name = "walk", .length = 1.0f,
                                    .channels = {leg("Leg_FL", 0), leg("Leg_BR", 0), leg("Leg_FR", pi), leg("Leg_BL", pi),
                                                 MotionChannel{.target = "Tail", .rotation = true, .amplitude = {0, 0, 20},
                                                               .frequency = 0.5f}}}};

    WaypointLoop loop(points);
    auto& cat = body.addComponent<game::Cat>();
    r.controller = &cat;
    cat.Walk = "walk";
    // The waypoints hang under the parent and not under the body, which would carry them along as
    // it walks.
    for (GameObject* m : loop.place(s, p.name + "_route", parent)) cat.Dino_Path.emplace_back(m);
    cat.Speed = p.speed;
    cat.IsCat = p.isCat;
    return r;
}

}  // namespace scenes::kit
