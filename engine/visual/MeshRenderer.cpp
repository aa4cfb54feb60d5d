/*
 * Gives the Reflector the shape, size and emissive flag, not color or offset.
 */
#include "engine/visual/MeshRenderer.h"

namespace engine {

void MeshRenderer::reflect(Reflector& r) {
    r.field("shape", shape);
    r.field("size", size);
    r.field("emissive", emissive);
}

}  // namespace engine
