#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/visual/Light.h"

namespace engine {

// A view into the scene. The main camera is the first enabled one on an active object with isMain
// set (or, failing that, the first such camera at all). Enabled cameras keep themselves in a list,
// so asking for the main camera every frame costs a look at a handful of cameras, not a search of
// the scene.
class Camera : public Component {
    TT_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 200.0f;
    bool isMain = true;
    ~Camera() override;
    static Camera* main();
    void OnEnable() override;
    void OnDisable() override;
    void reflect(Reflector& r) override;
};

}  // namespace engine
