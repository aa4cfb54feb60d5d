/*
 * Names the reflected fields of meshes, cameras and lights, and picks the main camera by searching
 * the scene on each call.
 */
#include "engine/core/Engine.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"

namespace engine {

void MeshRenderer::reflect(Reflector& r) {
    r.field("shape", shape);
    r.field("size", size);
    r.field("emissive", emissive);
}

// The first active camera with isMain wins at once; failing that, the first active one, or null if
// there is none.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : scene::findObjectsOfType<Camera>()) {
        if (!c->isActiveAndEnabled()) continue;
        if (c->isMain) return c;
        if (!first) first = c;
    }
    return first;
}

void Camera::reflect(Reflector& r) {
    r.field("fieldOfView", fieldOfView);
    r.field("isMain", isMain);
}

void Light::reflect(Reflector& r) {
    r.field("range", range);
    r.field("intensity", intensity);
}

}  // namespace engine
