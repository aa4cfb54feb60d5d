#pragma once
// The neighbour as a level holds him: the body "Neighbour" (tag "Neighbour", a kinematic capsule
// whose origin rides 0.1 m above the floor, so his door ray clears it), a blocky figure posed by a
// clip player holding his clips by name (walk, run, idle, phone, point, kick, punch) with a phone
// that comes out while he talks, five positional sound sources (voice, feet, doors, phone, punch),
// his movement, body animation and search with every reference set, and his waypoint loop. Places
// are world points on the floor he walks (the house file's places). On a day he is to be tied up,
// his figure carries the rope round him (hidden) and the tying animation, an offer zone follows a
// step behind him (the tie is offered there once the rope is taken), and a hold stops him once the
// rope is on.
#include <string>
#include <vector>

#include "engine/anim/ClipPlayer.h"
#include "engine/core/Math.h"

namespace engine {
class AudioSource;
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Neighbour_animationController;
class Neighbour_controller;
class Searching_forPlayer;
}  // namespace game

namespace scenes::kit {

class LevelRig;

struct NeighbourRig {
    struct Params {
        std::string name = "Neighbour";
        std::vector<engine::Vec3> route;  // his loop, walked from the first point; he starts on it
        int floor = 1;                    // the storey he starts on (Neighbour_On_Floor)
        float speed = 1.6f;
        bool followPath = true;
        bool onPhone = false;      // he starts standing on the phone until the peek
        float phoneTalk = 4.0f;    // time_forPhonetalk
        bool opensDoors = true;
        float punchedFor = 4.0f;   // Let_himPunched_forT
        // His figure "<name>_figure" is shown from the start; false hides it for a day that shows
        // him by a figure of its own (reading in his chair) until its script shows him.
        bool shown = true;
        // A figure "<name>_slipped" lying at his feet, hidden, for a day's script to show where he
        // has slipped (it moves with him).
        bool slippedFigure = false;
        // The search.
        float searchInterval = 0.5f;
        float foundDistance = 11.0f;
        float turnDistance = 8.0f;
        float searchTime = 5.0f;
        bool closenessSearches = true;
        float closeness = 3.5f;
        // Tying him up: the rope to take first (none: he cannot be tied), and how far behind
        // him the middle of the tie's offer stands.
        engine::GameObject* tieAfter = nullptr;
        float tieBehind = 2.4f;
    };

    engine::GameObject* body = nullptr;
    engine::ClipPlayer* figure = nullptr;
    game::Neighbour_controller* controller = nullptr;
    game::Neighbour_animationController* animation = nullptr;
    game::Searching_forPlayer* search = nullptr;
    std::vector<engine::AudioSource*> sources;  // voice, feet, doors, phone, punch
    engine::GameObject* waypoints = nullptr;
    engine::GameObject* tieOffer = nullptr;  // the tie's offer zone, which follows behind him

    // Height of his origin above the floor he walks on.
    static constexpr float kRide = 0.1f;

    // His clips: walk, run, idle, phone, point, kick, punch.
    static std::vector<engine::AnimClip> clips();
    // Builds him into `level`'s scene under `parent`; `closers` is his group of closing volumes.
    static NeighbourRig build(engine::Scene& s, engine::GameObject* parent, LevelRig& level, engine::GameObject& closers,
                              const Params& p);

private:
    static void tieUp(engine::Scene& s, NeighbourRig& r, LevelRig& level, engine::GameObject& rope, const Params& p);
};

}  // namespace scenes::kit
