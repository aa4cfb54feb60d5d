#pragma once
// The things a player takes in a house: collectables of the forty kinds (layer 18, with a
// `CollectableScript`, a kinematic rigid body and a collider that crosses eye height, since the
// reach probe is a level ray from the eyes), the food, keys, a case that opens, a banana and an
// explosive to carry, a rope, a figure to tie up, and the oil slick a banana may leave.
#include <string>

#include "engine/core/Math.h"
#include "game/Names.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit::valuables {

using engine::GameObject;
using engine::Scene;
using engine::Vec3;

inline constexpr int kCollectableLayer = game::layers::Collectable;

// A collectable of catalogue kind `itemNo`, named after the kind unless `name` is given, worth the
// kind's price unless `price` is 0 or more. Standing kinds stand with the middle of their base on
// `at`; hung kinds (pictures, clocks) hang with their middle on `at`, facing yaw. `floorY` is the
// world height of the floor the player looks from: the collider reaches across his eye height.
GameObject& collectable(Scene& s, GameObject* parent, int itemNo, Vec3 at, float floorY, float yaw = 0.0f,
                        const std::string& name = {}, int price = -1);

// A pie on a plate (the food to eat).
GameObject& food(Scene& s, const std::string& name, GameObject* parent, Vec3 at);
// A big brass key lying flat.
GameObject& key(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);

struct CaseParts {
    GameObject* box = nullptr;                  // carries the Animator that opens the lid
    engine::AudioSource* opening = nullptr;     // Box_OpeningAudiosource: plays when enabled
};
CaseParts caseBox(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);

// A banana (tag "Banana") with a dynamic body, to carry and drop.
GameObject& banana(Scene& s, const std::string& name, GameObject* parent, Vec3 at);

struct ExplosiveParts {
    GameObject* root = nullptr;       // tag "Explosivee", dynamic body: the thing carried
    GameObject* model = nullptr;      // Dynamite: hidden when it goes off
    GameObject* explosion = nullptr;  // Dynamite_Explosion: shown when it goes off
    engine::AudioSource* sound = nullptr;  // ExplosionAudioSource (not on the explosive: it outlives it)
};
ExplosiveParts explosive(Scene& s, const std::string& name, GameObject* parent, Vec3 at);

// A coil of rope hanging on a hook (taken with the rope button).
GameObject& rope(Scene& s, const std::string& name, GameObject* parent, Vec3 at);

struct TieParts {
    GameObject* figure = nullptr;  // carries the Animator of the tying
    GameObject* rope = nullptr;    // Rope_Tobetied: hidden until the tie
    engine::AudioSource* thud = nullptr;  // Hitted_HeadSoundSource: plays when enabled
};
// A straw training figure on a stand, for practising the tie.
TieParts trainingFigure(Scene& s, const std::string& name, GameObject* parent, Vec3 at, float yaw);
// What a tie needs on someone to be tied up: `holder` gets the tying animation (switched off) and
// the hit-head sound (switched off), and under it "Rope_Tobetied", hidden: three loops of rope in
// its frame from `lowest` up, `girth` across (x) and deep (z).
TieParts tieOn(Scene& s, GameObject& holder, float lowest, engine::Vec2 girth);

// An oil slick (tag "Oil"), switched off until laid.
GameObject& oilSlick(Scene& s, const std::string& name, GameObject* parent, Vec3 at);

}  // namespace scenes::kit::valuables
