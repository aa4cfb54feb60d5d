#pragma once
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// A view into the scene. The main camera is the first active one with isMain set (or, failing
// that, the first active camera).
class Camera : public Component {
    TT_COMPONENT(Camera)
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClip = 0.05f;
    float farClip = 200.0f;
    bool isMain = true;
    static Camera* main();
    void reflect(Reflector& r) override;
};

// A lamp of the scene (point light); the sun is in the scene's render settings.
class Light : public Component {
    TT_COMPONENT(Light)
public:
    Color color{1, 0.9f, 0.7f, 1};
    float range = 6.0f;
    float intensity = 1.0f;
    void reflect(Reflector& r) override;
};

}  // namespace engine
