#pragma once
// The three kinds of door, the peek point and the door-closing volumes, with the layers the look
// probes read: inner doors (layer 10, an Animator on the leaf whose open and close controllers
// swing it about its hinge), lockable doors (a parent carrying `Door` and an Animator over a
// layer-19 "Leaf"), the main door (layer-11 leaf and frame under a parent with an Animator) and
// peek points (a layer-13 window with curtains that draw apart when their Animator is switched on,
// and a marker sparkle). A door is built in a wall opening and swings to the `across` side of it
// when `swingAcross`, else to the other side.
#include <array>
#include <string>

#include "engine/core/Math.h"
#include "game/Names.h"
#include "scenes/kit/WallOpening.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit::doors {

using engine::GameObject;
using engine::Scene;

inline constexpr int kInnerDoorLayer = game::layers::InnerDoor;
inline constexpr int kMainDoorLayer = game::layers::MainDoor;
inline constexpr int kPeekLayer = game::layers::Peek;
inline constexpr int kLockableLeafLayer = game::layers::LockableLeaf;

// The leaf of an inner door, its origin on the hinge, its Animator switched off.
GameObject& inner(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool swingAcross,
                  engine::Color color);
// A lockable door: the returned parent carries `Door` (locked or not) and the Animator that swings
// its layer-19 child "Leaf" open.
GameObject& lockable(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool swingAcross,
                     bool locked, engine::Color color);
// The main door: the returned parent carries the Animator; its "Leaf" and frame are on layer 11.
// Its porch (canopy, mat, lamp) stands on the side of `street`, a point outside the house (where
// the day starts), whichever way the leaf swings.
GameObject& main(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool swingAcross,
                 engine::Color color, engine::Vec3 street);

struct PeekPoint {
    GameObject* window = nullptr;    // the layer-13 glass the main-door probe finds
    GameObject* curtains = nullptr;  // Objectto_peekthrough: its Animator draws them apart
    GameObject* marker = nullptr;    // particle_effectsoverPeekpoint, outside the window
};
// A window to peek through; the curtains hang on the `across` side when `insideAcross`.
PeekPoint peekPoint(Scene& s, const std::string& name, GameObject* parent, const WallOpening& at, bool insideAcross);

// A trigger slab across a doorway, `distance` metres from the wall to the `across` side (negative:
// the other side), as wide as the doorway and as tall as a person.
struct Slab {
    engine::Vec3 center{0, 0, 0};
    engine::Vec3 size{1, 2, 0.3f};
};
Slab besideDoorway(const WallOpening& at, float distance, float depth = 0.3f);

// The group `close_colliders` (switched off) holding the closing volumes "Door0", "Door01",
// "Door02" and "Door03".
GameObject& closeColliders(Scene& s, GameObject* parent, const std::array<Slab, 4>& volumes);

}  // namespace scenes::kit::doors
