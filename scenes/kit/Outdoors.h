#pragma once
// What lies round a house: the ground, lawns, garden paths, hedges, picket fences, trees, bushes,
// flower beds, a letterbox and a bench. The ground is one solid slab whose top is at y = 0; lawns,
// paths and road markings lie on it as thin plates without colliders.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit::outdoors {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

// The solid ground over [x0, x1] x [z0, z1], its top at y = 0.
GameObject& ground(Scene& s, GameObject* parent, float x0, float z0, float x1, float z1, engine::Color color);
// A thin plate lying on the ground (lawn, path, road, marking); `lift` keeps plates apart.
GameObject& plate(Scene& s, const std::string& name, GameObject* parent, float x0, float z0, float x1, float z1,
                  engine::Color color, float lift = 0.01f);
// Stepping stones from `from` to `to`.
GameObject& gardenPath(Scene& s, const std::string& name, GameObject* parent, Vec2 from, Vec2 to, float width);
// A clipped hedge along a line, solid.
GameObject& hedge(Scene& s, const std::string& name, GameObject* parent, Vec2 from, Vec2 to, float height = 1.1f);
// A white picket fence along a line with an opening (a gate left open) between `gapFrom` and
// `gapTo` metres from its start (none when they are equal).
GameObject& picketFence(Scene& s, const std::string& name, GameObject* parent, Vec2 from, Vec2 to, float gapFrom = 0,
                        float gapTo = 0);
GameObject& tree(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float height = 4.5f);
GameObject& bush(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float size = 0.9f);
GameObject& flowerBed(Scene& s, const std::string& name, GameObject* parent, Vec3 at, Vec2 size);
GameObject& letterbox(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
GameObject& bench(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
// A house of the street's far side, seen only from afar: `at` is the middle of its footprint on
// the ground, `size` its width and depth; it faces -Z.
GameObject& backdropHouse(Scene& s, const std::string& name, GameObject* parent, Vec3 at, Vec2 size, float height,
                          engine::Color walls, engine::Color roof);

}  // namespace scenes::kit::outdoors
