#pragma once
// What the client draws for an object: a flat-shaded primitive of a colour, sized by the object's
// scale (a unit box, a capsule/cylinder of height 2 and radius 0.5, a sphere of radius 0.5).
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

enum class MeshShape { Box, Capsule, Cylinder, Sphere, Plane, Wedge };

class MeshRenderer : public Component {
    TT_COMPONENT(MeshRenderer)
public:
    MeshShape shape = MeshShape::Box;
    Color color{0.8f, 0.8f, 0.8f, 1};
    Vec3 size{1, 1, 1};     // multiplies the object's scale
    Vec3 offset{0, 0, 0};   // local offset of the mesh
    bool emissive = false;  // unlit (lamps, screens, markers)
    void reflect(Reflector& r) override;
};

}  // namespace engine
