#pragma once
// A wall-mounted security camera: the camera on its bracket, looking down at a patch of floor it
// watches, the patch drawn faintly so the player can learn where it looks, and over the patch the
// watched volume with its alarm. Places are in the house's frame.
#include "engine/core/Math.h"
#include "scenes/kit/NeighbourRig.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class cctvDetector;
}

namespace scenes::kit {

class House;

struct CameraRig {
    struct Params {
        NeighbourRig::Spot mount;        // under the camera, on the floor
        float mountHeight = 2.6f;
        NeighbourRig::Spot watched;      // the middle of the floor patch it watches
        engine::Vec2 patch{3.0f, 3.0f};  // its size along x and z
    };
    engine::GameObject* camera = nullptr;
    engine::GameObject* watched = nullptr;  // the volume with the detector and the alarm
    game::cctvDetector* detector = nullptr;

    static CameraRig build(engine::Scene& s, const House& house, const Params& p);
};

}  // namespace scenes::kit
