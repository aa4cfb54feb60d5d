#pragma once
// What the vehicles, the plane and the dinosaur share: a loop of waypoint objects travelled in
// order at `Speed` units a second of game time, turning smoothly toward the waypoint ahead, and
// from the last waypoint straight back to the first. A waypoint counts as reached within 3 units.
// `Count_Length` counts the waypoints still ahead: the target is number (waypoints - Count_Length).
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class Path_follower : public engine::Component {
public:
    static constexpr float kArrival = 3.0f;
    // Closer than this the object has no direction to turn to and keeps its rotation.
    static constexpr float kTurnEpsilon = 1e-4f;

    std::vector<engine::Ref<engine::GameObject>> Dino_Path;
    float Speed = 10.0f;
    int Count_Length = 0;

    // The index of the waypoint ahead (0 when the count is outside 1..waypoints).
    int targetIndex() const;

    void Awake() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
