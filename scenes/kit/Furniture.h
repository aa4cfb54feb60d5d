#pragma once
// Furniture that reads as furniture: tables, chairs, beds, sofas, shelves, cabinets, a kitchen, a
// fridge, a television, lamps, plants, rugs, wardrobes, desks, crates and pictures. Each piece is
// a group placed by the middle of its footprint on the floor (`at`, world) and turned by `yaw`
// degrees; its front faces the piece's +Z. Colliders keep below eye height wherever something may
// stand on or above the piece, so the look probes pass over it.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit::furniture {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;
using engine::Vec3;

GameObject& table(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec2 top = {1.4f, 0.8f},
                  float height = 0.76f);
GameObject& chair(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
GameObject& bed(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width = 1.5f);
GameObject& sofa(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width = 2.1f);
GameObject& armchair(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
// Open shelves; the top of the highest board is at `height`.
GameObject& bookcase(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width = 1.2f,
                     float height = 1.9f);
// One board on brackets against a wall, its top `height` above the floor (valuables on it cross
// eye height when it is about 1.45 up).
GameObject& wallShelf(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width = 1.0f,
                      float height = 1.45f);
GameObject& sideboard(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec3 size = {1.6f, 0.8f, 0.5f});
// A plinth (a pedestal) whose top is `height` above the floor.
GameObject& plinth(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float height = 1.3f);
GameObject& fridge(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
GameObject& kitchenCounter(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width = 2.4f);
GameObject& television(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
GameObject& floorLamp(Scene& s, const std::string& name, GameObject* parent, Vec3 at);
GameObject& ceilingLamp(Scene& s, const std::string& name, GameObject* parent, Vec3 at);
GameObject& plant(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float height = 1.1f);
GameObject& rug(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec2 size, engine::Color color);
GameObject& wardrobe(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float width = 1.4f);
GameObject& desk(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
GameObject& crate(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, float size = 0.7f);
// A framed picture on a wall: `at` is the middle of the frame, facing its +Z.
GameObject& picture(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw, Vec2 size,
                    engine::Color canvas);
GameObject& fireplace(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);

}  // namespace scenes::kit::furniture
