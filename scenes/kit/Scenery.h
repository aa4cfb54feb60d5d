#pragma once
// The backdrop that moves: a plane flying its loop over the houses, a dinosaur walking over a
// bridge in the park and the spinning shines that stand over a day's key objects. Each mover is a
// group of low-poly parts driven by its scenery component; the waypoints are placed as
// "<name>_path_0", ... beside it.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Dino_MovethroughBridge;
class Plane_movement;
class ShineRotation;
}  // namespace game

namespace scenes::kit {

// A light plane on a loop of world points (it starts on the first, heading for the second), at
// `speed` metres a second; held level (its pitch within 20 degrees, never rolled).
game::Plane_movement& plane(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                            const std::vector<engine::Vec3>& path, float speed, engine::Color color);

// A dinosaur, `height` metres tall, walking round `path` at `speed`; its pitch held within 20
// degrees on the bridge's slopes.
game::Dino_MovethroughBridge& dinosaur(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                       const std::vector<engine::Vec3>& path, float speed, float height,
                                       engine::Color color);

// A footbridge over a stream, along x from `from` to `to` (x and z), `rise` metres high in its middle.
engine::GameObject& footbridge(engine::Scene& s, const std::string& name, engine::GameObject* parent, engine::Vec2 from,
                               engine::Vec2 to, float rise);

// A shine: a glowing star `size` across at `at`, facing along `facing` (degrees of yaw), that
// spins about its own forward axis.
game::ShineRotation& shine(engine::Scene& s, const std::string& name, engine::GameObject* parent, engine::Vec3 at,
                           float facing, float size, engine::Color color);

}  // namespace scenes::kit
