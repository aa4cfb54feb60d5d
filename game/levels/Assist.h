#pragma once
// The assist: more room for a first-time player without changing the shape of a day. Applied
// once, when a day is built: the neighbour's search distances (the closeness that starts a
// search, the distance a check finds the player at, which is also his sight line, and the one he
// turns at) are scaled by kDistance, and the countdowns that end the day when they run out (the
// day's timer, the controller's deadline, the slip-or-fail countdown) by kTime. Countdowns the
// player must wait out to clear a day are left as they are, and nothing of the saved progress
// changes.
namespace engine {
class Scene;
}

namespace game {

class Assist {
public:
    static constexpr float kDistance = 0.8f;
    static constexpr float kTime = 1.25f;

    // Scales the scene's watchers and countdowns, as above.
    static void apply(engine::Scene& scene);
};

}  // namespace game
