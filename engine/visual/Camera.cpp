#include "engine/visual/Camera.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {
// Cameras between OnEnable and OnDisable, in the order they were enabled. Unloading a scene calls
// OnDisable of everything in it, so the list never holds a destroyed camera.
std::vector<Camera*>& enabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}
}  // namespace

Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : enabledCameras()) {
        if (c->isMain) return c;
        if (!first) first = c;
    }
    return first;
}

Camera::~Camera() { std::erase(enabledCameras(), this); }

void Camera::OnEnable() { enabledCameras().push_back(this); }
void Camera::OnDisable() { std::erase(enabledCameras(), this); }

void Camera::reflect(Reflector& r) {
    r.field("fieldOfView", fieldOfView);
    r.field("isMain", isMain);
}

}  // namespace engine
