#pragma once
// A wall-mounted security camera: the camera on its bracket, looking down at a patch of floor it
// watches, the patch drawn faintly so the player can learn where it looks, and over the patch the
// watched volume with its alarm. Places are world points.
#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class cctvDetector;
}

namespace scenes::kit {

struct CameraRig {
    struct Params {
        engine::Vec3 mount{0, 2.6f, 0};    // the camera itself
        engine::Vec3 watched{0, 0, 0};     // the middle of the floor patch it watches
        engine::Vec2 patch{3.0f, 3.0f};  // its size along x and z
    };
    engine::GameObject* camera = nullptr;
    engine::GameObject* watched = nullptr;  // the volume with the detector and the alarm
    game::cctvDetector* detector = nullptr;

    static CameraRig build(engine::Scene& s, engine::GameObject* parent, const Params& p);
};

}  // namespace scenes::kit
