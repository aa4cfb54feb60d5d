#pragma once
// The street in front of every house: asphalt with edge lines and a dashed centre line, a zebra
// crossing, pavements on both sides with kerbs, a railing along the house-side kerb that leaves the
// crossing open (crossing is a choice, not an accident), street lamps, and the vehicles that pass:
// buses tagged "Bus" and tuk-tuks tagged "Tuk_Tuk", each a kinematic body with a trigger the
// player's body reports, moved along its lane by a VehicleMover.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit {

class VehicleMover;

class Street {
public:
    struct Plan {
        float x0 = -45.0f, x1 = 45.0f;  // the stretch built
        float kerb = -9.0f;             // z of the house-side kerb
        float roadWidth = 7.0f;         // the road runs from kerb - roadWidth to kerb
        float pavement = 3.0f;          // on each side
        float crossingX = 7.0f;         // middle of the zebra crossing
        float crossingWidth = 3.0f;
    };

    engine::GameObject* root = nullptr;
    float nearLane = 0;  // z of the middle of the house-side lane
    float farLane = 0;

    static Street build(engine::Scene& s, const Plan& plan);
    // A bus (tag "Bus") or a tuk-tuk (tag "Tuk_Tuk") driving from `from` to `to` and round again,
    // `startAt` metres into its round when the scene starts.
    static VehicleMover& bus(engine::Scene& s, const std::string& name, engine::GameObject* parent, engine::Vec3 from,
                             engine::Vec3 to, float speed, float startAt = 0.0f);
    static VehicleMover& tukTuk(engine::Scene& s, const std::string& name, engine::GameObject* parent, engine::Vec3 from,
                                engine::Vec3 to, float speed, float startAt = 0.0f);
};

}  // namespace scenes::kit
