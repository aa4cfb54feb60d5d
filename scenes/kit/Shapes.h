#pragma once
// The smallest pieces of the kit: groups, solid blocks, decorative meshes, trigger volumes and
// marker sparkles. Every position and turn is in world space; a parent only groups the object
// (its world place and turn are kept). Sizes are full extents in metres; objects keep a unit
// scale, so children never inherit a stretch.
#include <string>

#include "engine/core/Math.h"
#include "engine/visual/MeshRenderer.h"

namespace engine {
class GameObject;
class ParticleEffect;
class Scene;
}  // namespace engine

namespace scenes::kit {

// Eye height of the player above the floor he stands on: the look probes run level at this height.
inline constexpr float kEyeHeight = 1.6f;

// An empty object at a world position and yaw (degrees about +Y).
engine::GameObject& group(engine::Scene& s, std::string name, engine::GameObject* parent = nullptr,
                          engine::Vec3 position = {0, 0, 0}, float yaw = 0.0f);

// A box mesh centred on `center`, with a box collider of the same size when `solid`.
engine::GameObject& block(engine::Scene& s, std::string name, engine::GameObject* parent, engine::Vec3 center,
                          engine::Vec3 size, engine::Color color, bool solid = true);

// A mesh of any primitive shape centred on `center`, without a collider. `size` is the full
// extent (a cylinder of size {0.4, 1, 0.4} is 0.4 across and 1 tall).
engine::GameObject& mesh(engine::Scene& s, std::string name, engine::GameObject* parent, engine::MeshShape shape,
                         engine::Vec3 center, engine::Vec3 size, engine::Color color);

// A mesh placed in its parent's own frame (the limbs of a figure, which its clips turn), without
// a collider; `size` is the full extent, as for mesh().
engine::GameObject& limb(engine::Scene& s, engine::GameObject& parent, std::string name, engine::MeshShape shape,
                         engine::Vec3 local, engine::Vec3 size, engine::Color color);

// The same with a rotation (Euler degrees), for roofs, ramps and tilted parts.
engine::GameObject& tilted(engine::Scene& s, std::string name, engine::GameObject* parent, engine::MeshShape shape,
                           engine::Vec3 center, engine::Vec3 size, engine::Vec3 eulerDegrees, engine::Color color,
                           bool solid = false);

// A trigger box centred on `center` (no mesh): rays pass through it, contacts report it.
engine::GameObject& volume(engine::Scene& s, std::string name, engine::GameObject* parent, engine::Vec3 center,
                           engine::Vec3 size);

// A looping sparkle that marks something the player should find.
engine::ParticleEffect& sparkle(engine::Scene& s, std::string name, engine::GameObject* parent, engine::Vec3 position,
                                engine::Color color);

// A warm point light (a lamp's glow).
engine::GameObject& lamp(engine::Scene& s, std::string name, engine::GameObject* parent, engine::Vec3 position,
                         float range = 7.0f, float intensity = 1.0f);

}  // namespace scenes::kit
