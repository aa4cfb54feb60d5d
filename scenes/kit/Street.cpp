/*
 * Builds a street out of plates and blocks measured from a plan, and the vehicles that drive round
 * it. The build step works out the lane positions and returns them with a copy of the plan; the
 * loop is then computed from those, and its points can be passed on as a bus's or tuk-tuk's path.
 * Both vehicles share one helper for the moving root, trigger, engine sound and waypoints, and
 * then hang their visible parts under that root. A sign for the side the houses stand on mirrors
 * the layout across the road.
 */
#include "scenes/kit/Street.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/scenery/Vehicle.h"
#include "scenes/kit/Outdoors.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Shapes.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "scenes/kit/VehicleBrake.h"
#include "scenes/kit/WaypointLoop.h"
#include "scenes/kit/SoundCaptions.h"
#include "game/Names.h"

namespace scenes::kit {

using engine::GameObject;
using engine::MeshShape;
using engine::Vec3;

namespace {

void streetLamp(engine::Scene& s, const std::string& name, GameObject* parent, Vec3 at, float facing) {
    GameObject& g = group(s, name, parent, at);
    GameObject& pole = block(s, name + "_pole", &g, at + Vec3(0, 2.2f, 0), {0.14f, 4.4f, 0.14f}, palette::darkMetal);
    // A cylinder's y size counts as half its height, so the 4.4 tall pole gets 2.2 here.
    pole.getComponent<engine::MeshRenderer>()->shape = MeshShape::Cylinder;
    pole.getComponent<engine::MeshRenderer>()->size = {0.14f, 2.2f, 0.14f};
    // `facing` is +1 or -1 along z. The arm is 0.9 long and centred 0.45 out, so it starts at the
    // pole's axis and ends 0.9 away, over the lamp head.
    mesh(s, name + "_arm", &g, MeshShape::Box, at + Vec3(0, 4.35f, facing * 0.45f), {0.08f, 0.08f, 0.9f}, palette::darkMetal);
    GameObject& head = mesh(s, name + "_head", &g, MeshShape::Box, at + Vec3(0, 4.25f, facing * 0.85f), {0.3f, 0.14f, 0.5f},
                            palette::lampShade);
    head.getComponent<engine::MeshRenderer>()->emissive = true;
}

// Parts of a vehicle, in its own frame (+Z the way it drives), placed under `g`.
struct Body {
    engine::Scene& s;
    GameObject& g;
    void part(const std::string& name, MeshShape shape, Vec3 c, Vec3 size, engine::Color color, Vec3 euler = {}) {
        GameObject& p = s.createObject(g.name() + "_" + name, &g);
        p.transform().setLocalPosition(c);
        p.transform().setLocalEulerAngles(euler);
        auto& m = p.addComponent<engine::MeshRenderer>();
        m.shape = shape;
        // Callers give full heights; cylinders and capsules take half in y. A wheel asked for with
        // 0.3 becomes 0.15.
        m.size = (shape == MeshShape::Cylinder || shape == MeshShape::Capsule) ? Vec3(size.x, size.y * 0.5f, size.z) : size;
        m.color = color;
    }
    // The quarter turn about z lays each cylinder's axis across the vehicle, and a centre at
    // `radius` height rests it on the ground. The front pair becomes wheel0 and wheel1, the back
    // pair wheel2 and wheel3.
    void wheels(float halfTrack, float front, float back, float radius) {
        int i = 0;
        for (float z : {front, back})
            for (float x : {-halfTrack, halfTrack})
                part("wheel" + std::to_string(i++), MeshShape::Cylinder, {x, radius, z}, {radius * 2, 0.3f, radius * 2},
                     palette::tyre, {0, 0, 90});
    }
};

game::Vehicle& vehicle(engine::Scene& s, const std::string& name, const std::string& tag, GameObject* parent,
                       const std::vector<Vec3>& path, float speed, Vec3 size) {
    const Vec3 start = path.empty() ? Vec3(0) : path.front();
    GameObject& g = group(s, name, parent, start);
    // A path of one point, or one whose first two points coincide, gives no direction to look in,
    // so the vehicle keeps its default heading.
    if (path.size() > 1 && glm::length(path[1] - start) > 0)
        g.transform().setRotation(engine::math::lookRotation(path[1] - start));
    g.setTag(tag);
    auto& body = g.addComponent<engine::Rigidbody>();
    // Physics forces must not push the vehicle: its motion comes from the waypoints, and the
    // trigger only reports overlaps.
    body.isKinematic = true;
    body.useGravity = false;
    auto& box = g.addComponent<engine::BoxCollider>();
    box.isTrigger = true;
    box.size = size;
    // The object's origin is at ground level, so the box is raised by half its height: a 3.0 high
    // bus has its centre at 1.5.
    box.center = {0, size.y * 0.5f, 0};
    // Its engine, heard from where it is.
    auto& hum = g.addComponent<engine::AudioSource>();
    hum.clip = engine::AudioLibrary::get("engine_hum");
    hum.loop = true;
    hum.playOnAwake = true;
    hum.spatial = true;
    hum.volume = 0.8f;
    hum.caption = tag == game::tags::TukTuk ? "Tuk-tuk" : tag == game::tags::Bus ? "Bus" : SoundCaptions::forClip("engine_hum");
    auto& mover = g.addComponent<game::Vehicle>();
    mover.Speed = speed;
    g.addComponent<VehicleBrake>();
    // The waypoints go under the vehicle's parent, not the vehicle itself; as its children they
    // would move along with it and never be reached.
    for (GameObject* w : WaypointLoop(path).place(s, name + "_path", parent)) mover.Dino_Path.emplace_back(w);
    return mover;
}

}  // namespace

Street Street::build(engine::Scene& s, const Plan& p) {
    Street out;
    out.plan = p;
    GameObject& root = group(s, "Street", nullptr);
    out.root = &root;
    // `d` points from the road toward the houses.
    const float d = p.housesTowardPlusZ ? 1.0f : -1.0f;
    // With the default plan d is 1, the kerb is at -9 and the far edge at -16. The lanes' middles
    // lie a quarter and three quarters of the way across, at -10.75 and -14.25.
    const float near = p.kerb, far = p.kerb - d * p.roadWidth;
    out.nearLane = near - d * p.roadWidth * 0.25f;
    out.farLane = near - d * p.roadWidth * 0.75f;
    auto plate = [&](const std::string& n, float za, float zb, engine::Color c, float lift) {
        // With the houses on the -Z side the far edge has the larger z, so the bounds are sorted
        // here.
        outdoors::plate(s, n, &root, p.x0, std::min(za, zb), p.x1, std::max(za, zb), c, lift);
    };
    // The layers sit at different heights so that their faces don't flicker through each other:
    // asphalt at 0.01, painted lines topping out at 0.014, the zebra at 0.015, pavements at 0.03.
    plate("Road", far, near, palette::asphalt, 0.01f);
    plate("Pavement_near", near, near + d * p.pavement, palette::pavement, 0.03f);
    plate("Pavement_far", far - d * p.pavement, far, palette::pavement, 0.03f);
    for (int side : {0, 1}) {
        const float z = side ? far : near;
        block(s, side ? "Kerb_far" : "Kerb_near", &root, {(p.x0 + p.x1) * 0.5f, 0.04f, z}, {p.x1 - p.x0, 0.08f, 0.18f},
              palette::kerb, false);
        block(s, side ? "Edge_line_far" : "Edge_line_near", &root, {(p.x0 + p.x1) * 0.5f, 0.012f, z + d * (side ? 0.35f : -0.35f)},
              {p.x1 - p.x0, 0.004f, 0.12f}, palette::roadLine, false);
    }
    // The dashed centre line, broken by the crossing.
    const float mid = (near + far) * 0.5f;
    int dash = 0;
    // Each dash is 2 long and starts 4 after the last, leaving gaps of 2.
    for (float x = p.x0 + 1.0f; x < p.x1 - 1.0f; x += 4.0f) {
        // The test uses the dash's middle: 1.5 is half a dash plus 0.5 of clear road. By default
        // the dashes starting at 4 and 8 are dropped, their middles being 2 from the crossing at
        // 7. `dash` counts only those built, so the names stay consecutive.
        if (std::abs(x + 1.0f - p.crossingX) < p.crossingWidth * 0.5f + 1.5f) continue;
        block(s, "Centre_line" + std::to_string(dash++), &root, {x + 1.0f, 0.012f, mid}, {2.0f, 0.004f, 0.14f},
              palette::roadYellow, false);
    }
    // The zebra crossing.
    int stripe = 0;
    // Stripes 0.5 deep repeat every 0.9 across the road; by default the first covers -15.6 to
    // -15.1.
    for (float z = std::min(far, near) + 0.4f; z < std::max(far, near) - 0.3f; z += 0.9f)
        block(s, "Zebra" + std::to_string(stripe++), &root, {p.crossingX, 0.013f, z + 0.25f}, {p.crossingWidth, 0.004f, 0.5f},
              palette::roadLine, false);
    // The railing along the house-side kerb, open at the crossing.
    const float gap0 = p.crossingX - p.crossingWidth * 0.5f, gap1 = p.crossingX + p.crossingWidth * 0.5f;
    auto railing = [&](const std::string& n, float x0, float x1) {
        // A crossing at or beyond an end of the stretch leaves a tiny or negative length here, and
        // that side gets no railing.
        if (x1 - x0 < 0.2f) return;
        const float z = near + d * 0.3f;
        block(s, n + "_top", &root, {(x0 + x1) * 0.5f, 0.95f, z}, {x1 - x0, 0.06f, 0.06f}, palette::silver);
        block(s, n + "_low", &root, {(x0 + x1) * 0.5f, 0.45f, z}, {x1 - x0, 0.05f, 0.05f}, palette::silver);
        // The 0.01 keeps a post at the very end despite rounding. Posts are counted from x0, so
        // the default left railing has its last one at 3 and ends at the bollard at 5.5.
        for (float x = x0; x <= x1 + 0.01f; x += 4.0f)
            block(s, n + "_post" + std::to_string(static_cast<int>(x * 10)), &root, {x, 0.5f, z}, {0.07f, 1.0f, 0.07f},
                  palette::darkMetal, false);
    };
    railing("Railing_left", p.x0, gap0);
    railing("Railing_right", gap1, p.x1);
    // Bollards mark the crossing's ends.
    for (float x : {gap0, gap1}) {
        GameObject& b = block(s, "Bollard" + std::to_string(static_cast<int>(x * 10)), &root, {x, 0.45f, near + d * 0.3f},
                              {0.22f, 0.9f, 0.22f}, palette::uiAccent);
        b.getComponent<engine::MeshRenderer>()->shape = MeshShape::Cylinder;
        b.getComponent<engine::MeshRenderer>()->size = {0.22f, 0.45f, 0.22f};
    }
    int lamp = 0;
    // The two pavements' lamps are staggered by 12: by default near ones start at -35 and far ones
    // at -23. The facing signs turn every arm toward the road.
    for (float x = p.x0 + 10.0f; x < p.x1; x += 24.0f) {
        streetLamp(s, "Street_lamp" + std::to_string(lamp++), &root, {x, 0, near + d * (p.pavement - 0.4f)}, -d);
        streetLamp(s, "Street_lamp" + std::to_string(lamp++), &root, {x + 12.0f, 0, far - d * (p.pavement - 0.4f)}, d);
    }
    return out;
}

std::vector<Vec3> Street::loop(float metres) const {
    const float west = plan.x0 - kTurnOut, east = plan.x1 + kTurnOut;
    const std::vector<Vec3> corners{{west, 0, nearLane}, {east, 0, nearLane}, {east, 0, farLane}, {west, 0, farLane}};
    WaypointLoop round(corners);
    const float length = round.length();
    // A position that isn't finite starts at the first corner. fmod keeps the sign of its input,
    // hence the correction below: on the default loop of 211, -10 becomes 201.
    float along = length > 0 && std::isfinite(metres) ? std::fmod(metres, length) : 0.0f;
    if (along < 0) along += length;
    // Walk the corners to the side `along` falls on; start there and go on round.
    std::vector<Vec3> out;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Vec3 a = corners[i], b = corners[(i + 1) % corners.size()];
        const float side = glm::length(b - a);
        // The strict comparison passes over a side of no length, so the division is never by zero.
        // For 103 on the default plan, the first side uses up 102 and the start lies 1 along the
        // east end, at z -11.75; the four corners follow, ending with the one before the start, so
        // closing the loop finishes the side it began on.
        if (out.empty() && along < side) {
            out.push_back(a + (b - a) * (along / side));
            for (std::size_t k = 1; k <= corners.size(); ++k) out.push_back(corners[(i + k) % corners.size()]);
            break;
        }
        along -= side;
    }
    // Rounding can leave `along` just beyond the last side; the plain corners then serve as the
    // path.
    if (out.empty()) out = corners;
    return out;
}

game::Vehicle& Street::bus(engine::Scene& s, const std::string& name, GameObject* parent, const std::vector<Vec3>& path,
                           float speed) {
    const Vec3 size{2.5f, 3.0f, 9.0f};
    game::Vehicle& mover = vehicle(s, name, std::string(game::tags::Bus), parent, path, speed, size);
    Body b{s, mover.gameObject()};
    b.part("body", MeshShape::Box, {0, 1.75f, 0}, {2.5f, 2.5f, 9.0f}, palette::busRed);
    // Slightly larger than the body, so the stripe stands 0.02 proud instead of sharing its faces.
    b.part("stripe", MeshShape::Box, {0, 1.05f, 0}, {2.54f, 0.25f, 9.04f}, palette::busCream);
    b.part("windows_l", MeshShape::Box, {-1.26f, 2.2f, 0.3f}, {0.04f, 0.9f, 7.6f}, palette::windowTint);
    b.part("windows_r", MeshShape::Box, {1.26f, 2.2f, 0.3f}, {0.04f, 0.9f, 7.6f}, palette::windowTint);
    b.part("windscreen", MeshShape::Box, {0, 2.1f, 4.51f}, {2.2f, 1.2f, 0.04f}, palette::windowTint);
    b.part("roof", MeshShape::Box, {0, 3.03f, 0}, {2.3f, 0.06f, 8.6f}, palette::busCream);
    b.part("bumper", MeshShape::Box, {0, 0.6f, 4.55f}, {2.4f, 0.25f, 0.12f}, palette::darkMetal);
    for (int side : {-1, 1})
        b.part(side < 0 ? "light_l" : "light_r", MeshShape::Box, {side * 0.9f, 0.95f, 4.52f}, {0.3f, 0.18f, 0.04f},
               palette::lampShade);
    // At 0.3 wide, the wheels reach 1.25 from the middle, flush with the body's sides.
    b.wheels(1.1f, 3.0f, -3.0f, 0.5f);
    return mover;
}

game::Vehicle& Street::tukTuk(engine::Scene& s, const std::string& name, GameObject* parent,
                              const std::vector<Vec3>& path, float speed) {
    const Vec3 size{1.5f, 1.9f, 2.8f};
    game::Vehicle& mover = vehicle(s, name, std::string(game::tags::TukTuk), parent, path, speed, size);
    Body b{s, mover.gameObject()};
    b.part("cabin", MeshShape::Box, {0, 1.0f, -0.2f}, {1.4f, 1.1f, 2.0f}, palette::tukGreen);
    b.part("nose", MeshShape::Wedge, {0, 0.85f, 1.1f}, {1.0f, 0.9f, 0.7f}, palette::tukGreen, {0, 180, 0});
    b.part("canopy", MeshShape::Box, {0, 1.75f, -0.1f}, {1.5f, 0.12f, 2.4f}, palette::tukYellow);
    b.part("windscreen", MeshShape::Box, {0, 1.35f, 0.78f}, {1.2f, 0.6f, 0.04f}, palette::windowTint);
    b.part("seat", MeshShape::Box, {0, 0.9f, -0.6f}, {1.2f, 0.2f, 0.6f}, palette::busCream);
    // A single wheel in front and a pair behind, so they are placed one by one: the shared wheel
    // helper makes two pairs.
    b.part("wheel_front", MeshShape::Cylinder, {0, 0.3f, 1.1f}, {0.6f, 0.2f, 0.6f}, palette::tyre, {0, 0, 90});
    for (int side : {-1, 1})
        b.part(side < 0 ? "wheel_l" : "wheel_r", MeshShape::Cylinder, {side * 0.65f, 0.3f, -0.8f}, {0.6f, 0.2f, 0.6f},
               palette::tyre, {0, 0, 90});
    return mover;
}

}  // namespace scenes::kit
