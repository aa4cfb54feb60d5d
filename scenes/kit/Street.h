#pragma once
// The street in front of every house: asphalt with edge lines and a dashed centre line, a zebra
// crossing, pavements on both sides with kerbs, a railing along the house-side kerb that leaves the
// crossing open (crossing is a choice, not an accident), street lamps, and the vehicles that pass:
// buses tagged "Bus" and tuk-tuks tagged "Tuk_Tuk", each a kinematic body with a trigger the
// player's body reports, driving a loop of waypoints as a Vehicle: east in the house-side lane,
// round past the end of the stretch, west in the far lane and round again.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Vehicle;
}

namespace scenes::kit {

class Street {
public:
    struct Plan {
        float x0 = -45.0f, x1 = 45.0f;  // the stretch built
        float kerb = -9.0f;             // z of the house-side kerb
        float roadWidth = 7.0f;         // the road runs from the kerb away from the houses
        bool housesTowardPlusZ = true;  // the houses stand on the +Z side of the road (else on its -Z side)
        float pavement = 3.0f;          // on each side
        float crossingX = 7.0f;         // middle of the zebra crossing
        float crossingWidth = 3.0f;
    };

    engine::GameObject* root = nullptr;
    float nearLane = 0;  // z of the middle of the house-side lane
    float farLane = 0;

    static Street build(engine::Scene& s, const Plan& plan);
    // The vehicles' loop, starting `metres` along it from the west end of the near lane: east
    // along the near lane to `turnOut` past the stretch's east end, across to the far lane, west
    // to `turnOut` past its west end and back across. The first point is where the vehicle starts.
    std::vector<engine::Vec3> loop(float metres) const;

    // A bus (tag "Bus") or a tuk-tuk (tag "Tuk_Tuk") driving round `path` (world points; it
    // starts on the first, heading for the second) at `speed` metres a second. The waypoints are
    // placed as "<name>_path_0", ... under the vehicle's parent.
    static game::Vehicle& bus(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                              const std::vector<engine::Vec3>& path, float speed);
    static game::Vehicle& tukTuk(engine::Scene& s, const std::string& name, engine::GameObject* parent,
                                 const std::vector<engine::Vec3>& path, float speed);

    Plan plan;
    static constexpr float kTurnOut = 6.0f;
};

}  // namespace scenes::kit
