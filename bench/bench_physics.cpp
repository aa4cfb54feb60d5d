// One headless frame of a house-sized scene on the physics world: about 300 static colliders
// (floors, walls, furniture, door leaves, two of them swinging), floor-marker and doorway trigger
// volumes, a walking capsule body whose velocity is set every frame, and four rays per frame like
// the player's probes. With argument 1 the house also holds 20 collectables (dynamic bodies, most
// of them asleep on the furniture) and a kinematic watcher with a capsule and a sight volume
// walking a beat through three rooms. The frame is the engine's whole tick at 60 frames a second, so 5 frames in 6
// run a physics step; the median of the per-frame times is reported as median_us, and its ratio to
// the 50 us frame budget as budget_ratio.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

int gColliders = 0;
bool gLoot = false;

GameObject& solid(Scene& s, const std::string& name, GameObject* parent, const Vec3& local, const Vec3& size,
                  int layer = 0) {
    GameObject& g = s.createObject(name, parent);
    g.transform().setLocalPosition(local);
    g.setLayer(layer);
    g.addComponent<BoxCollider>().size = size;
    ++gColliders;
    return g;
}

void trigger(Scene& s, const std::string& name, GameObject* parent, const Vec3& local, const Vec3& size) {
    GameObject& g = s.createObject(name, parent);
    g.transform().setLocalPosition(local);
    auto& c = g.addComponent<BoxCollider>();
    c.size = size;
    c.isTrigger = true;
    ++gColliders;
}

// A 3 x 3 grid of 6 m rooms on two storeys; every room has a floor, four wall pieces on two sides
// around a doorway, a hinged door leaf, and furniture.
void house(Scene& s) {
    gColliders = 0;
    GameObject& root = s.createObject("House");
    for (int storey = 0; storey < 2; ++storey) {
        GameObject& level = s.createObject("Storey" + std::to_string(storey), &root);
        level.transform().setLocalPosition({0, storey * 3.0f, 0});
        trigger(s, "Floor_" + std::to_string(storey + 1), &level, {9, 1.5f, 9}, {18, 3, 18});
        for (int rx = 0; rx < 3; ++rx)
            for (int rz = 0; rz < 3; ++rz) {
                const std::string id = std::to_string(storey) + std::to_string(rx) + std::to_string(rz);
                GameObject& room = s.createObject("Room" + id, &level);
                room.transform().setLocalPosition({rx * 6.0f, 0, rz * 6.0f});
                solid(s, "Floor" + id, &room, {3, -0.1f, 3}, {6, 0.2f, 6});
                // West wall with a doorway, south wall with a doorway.
                solid(s, "WallW1" + id, &room, {0, 1.5f, 1.25f}, {0.2f, 3, 2.5f});
                solid(s, "WallW2" + id, &room, {0, 1.5f, 4.75f}, {0.2f, 3, 2.5f});
                solid(s, "WallS1" + id, &room, {1.25f, 1.5f, 0}, {2.5f, 3, 0.2f});
                solid(s, "WallS2" + id, &room, {4.75f, 1.5f, 0}, {2.5f, 3, 0.2f});
                GameObject& hinge = s.createObject("Hinge" + id, &room);
                hinge.transform().setLocalPosition({2.5f, 0, 0});
                solid(s, "Door" + id, &hinge, {0.5f, 1.0f, 0}, {1.0f, 2.0f, 0.08f}, 10);
                trigger(s, "Door0" + id, &room, {3, 1, 0.6f}, {1, 2, 0.5f});
                solid(s, "Table" + id, &room, {3, 0.4f, 3}, {1.6f, 0.8f, 0.9f}, 18);
                solid(s, "Chair" + id, &room, {3, 0.25f, 4.2f}, {0.5f, 0.5f, 0.5f});
                solid(s, "Shelf" + id, &room, {5.6f, 1, 5}, {0.5f, 2, 1.5f});
                solid(s, "Bed" + id, &room, {1.2f, 0.3f, 4.5f}, {1.5f, 0.6f, 2.2f});
                solid(s, "Lamp" + id, &room, {5.5f, 0.8f, 0.6f}, {0.3f, 1.6f, 0.3f});
                solid(s, "Crate" + id, &room, {4.5f, 0.3f, 2}, {0.6f, 0.6f, 0.6f}, 9);
                solid(s, "Peek" + id, &room, {0.2f, 1.6f, 3}, {0.1f, 0.6f, 0.6f}, 13);
                solid(s, "Rug" + id, &room, {2, 0.01f, 2}, {1.5f, 0.02f, 1}, 0);
                solid(s, "Cupboard" + id, &room, {0.5f, 0.9f, 0.6f}, {0.6f, 1.8f, 0.8f});
            }
        // Outer walls of the storey.
        solid(s, "OuterE" + std::to_string(storey), &level, {18, 1.5f, 9}, {0.2f, 3, 18});
        solid(s, "OuterN" + std::to_string(storey), &level, {9, 1.5f, 18}, {18, 3, 0.2f});
    }
    GameObject& stairs = s.createObject("Stairs", &root);
    stairs.transform().setLocalPosition({16, 0, 1});
    for (int i = 0; i < 5; ++i)
        solid(s, "Step" + std::to_string(i), &stairs, {0, 0.3f * i + 0.15f, 0.4f * i}, {1.5f, 0.3f, 0.4f});
    if (gLoot) {
        for (int i = 0; i < 20; ++i) {
            const int storey = i / 10, rx = i % 3, rz = (i / 3) % 3;
            const std::string id = std::to_string(storey) + std::to_string(rx) + std::to_string(rz);
            GameObject* room = s.findAny("Room" + id);
            GameObject& item = solid(s, "Item" + std::to_string(i), room, {3 + 0.3f * (i % 2), 0.95f, 3}, {0.2f, 0.2f, 0.2f}, 18);
            item.addComponent<Rigidbody>();
        }
        GameObject& watcher = s.createObject("Watcher");
        watcher.transform().setPosition({1.5f, 0.9f, 9});
        auto& body = watcher.addComponent<CapsuleCollider>();
        body.radius = 0.35f;
        body.height = 1.8f;
        auto& sight = watcher.addComponent<BoxCollider>();
        sight.size = {1, 1.8f, 1.5f};
        sight.center = {0, 0, 0.75f};
        sight.isTrigger = true;
        watcher.addComponent<Rigidbody>().isKinematic = true;
        gColliders += 2;
    }
    GameObject& player = s.createObject("Player");
    player.transform().setPosition({3, 0.91f, 3});
    auto& cap = player.addComponent<CapsuleCollider>();
    cap.radius = 0.4f;
    cap.height = 1.8f;
    auto& rb = player.addComponent<Rigidbody>();
    rb.constraints = FreezeRotation;
    ++gColliders;
}

void BM_HouseFrame(benchmark::State& state) {
    Engine::reset();
    gLoot = state.range(0) != 0;
    Scene& scene = Engine::get().loadFixture(house);
    GameObject* watcher = scene.find("Watcher");
    GameObject& player = *scene.find("Player");
    Rigidbody& rb = *player.getComponent<Rigidbody>();
    Transform* doors[2] = {&scene.find("Hinge000")->transform(), &scene.find("Hinge011")->transform()};
    Engine::get().runFrames(30, 1.0f / 60.0f);  // settle on the floor

    PhysicsWorld& world = scene.system<PhysicsWorld>();
    std::vector<double> micros, stepping, idle;
    micros.reserve(1 << 17);
    stepping.reserve(1 << 17);
    idle.reserve(1 << 17);
    float heading = 0;
    int hits = 0;
    for (auto _ : state) {
        const auto stepsBefore = world.stepCount();
        const auto start = std::chrono::steady_clock::now();
        // The joystick: a walk that keeps turning, so the body meets walls and furniture.
        heading += 0.01f;
        const Vec3 forward{std::sin(heading), 0, std::cos(heading)};
        const Vec3 v = rb.velocity();
        rb.setVelocity({forward.x * 3, v.y, forward.z * 3});
        player.transform().setRotation(math::lookRotation(forward));
        for (Transform* d : doors) d->setLocalEulerAngles({0, 45 + 45 * std::sin(heading * 3), 0});
        if (watcher) watcher->transform().setPosition({1.5f + 7.5f * (1 + std::sin(heading * 0.5f)), 0.9f, 9});
        Engine::get().tick(1.0f / 60.0f);
        // The probes: from the eye along the body's forward.
        const Vec3 eye = player.transform().position() + Vec3(0, 0.7f, 0);
        RaycastHit hit;
        hits += Physics::raycast(eye, forward, hit, 1.5f);
        hits += Physics::raycast(eye, forward, hit, 3.0f);
        hits += Physics::raycast(eye, forward, hit, 3.0f);
        hits += Physics::raycast(eye, forward, hit, 4.0f);
        const auto end = std::chrono::steady_clock::now();
        const double us = std::chrono::duration<double, std::micro>(end - start).count();
        if (micros.size() < micros.capacity()) micros.push_back(us);
        std::vector<double>& kind = world.stepCount() != stepsBefore ? stepping : idle;
        if (kind.size() < kind.capacity()) kind.push_back(us);
    }
    benchmark::DoNotOptimize(hits);
    const auto median = [](std::vector<double>& v) {
        std::sort(v.begin(), v.end());
        return v.empty() ? 0.0 : v[v.size() / 2];
    };
    state.counters["median_step_us"] = median(stepping);
    state.counters["median_nostep_us"] = median(idle);
    std::sort(micros.begin(), micros.end());
    if (!micros.empty()) {
        state.counters["median_us"] = micros[micros.size() / 2];
        state.counters["budget_ratio"] = micros[micros.size() / 2] / 50.0;
        state.counters["p90_us"] = micros[micros.size() * 9 / 10];
    }
    state.counters["colliders"] = gColliders;
    state.counters["steps_per_frame"] = static_cast<double>(world.stepCount()) / static_cast<double>(Time::frameCount());
    Engine::reset();
}
BENCHMARK(BM_HouseFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The four probes alone, from the walker's eye across the same house.
void BM_FourProbes(benchmark::State& state) {
    Engine::reset();
    gLoot = false;
    Engine::get().loadFixture(house);
    Engine::get().runFrames(30, 1.0f / 60.0f);
    float heading = 0;
    int hits = 0;
    for (auto _ : state) {
        heading += 0.01f;
        const Vec3 forward{std::sin(heading), 0, std::cos(heading)};
        const Vec3 eye{3 + 2 * std::sin(heading * 0.3f), 1.6f, 3};
        RaycastHit hit;
        hits += Physics::raycast(eye, forward, hit, 1.5f);
        hits += Physics::raycast(eye, forward, hit, 3.0f);
        hits += Physics::raycast(eye, forward, hit, 3.0f);
        hits += Physics::raycast(eye, forward, hit, 4.0f);
    }
    benchmark::DoNotOptimize(hits);
    Engine::reset();
}
BENCHMARK(BM_FourProbes)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
