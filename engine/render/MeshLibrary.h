#pragma once
// The low-poly primitives the world is drawn with, built once on the CPU as flat-shaded triangle
// lists (three vertices per face, each carrying the face normal). In object units:
//   Box       a unit cube centred on the origin
//   Capsule   height 2 along Y, radius 0.5 (hemispherical ends), 8 sides
//   Cylinder  height 2 along Y, radius 0.5, 10 sides
//   Sphere    radius 0.5, 10 sides x 6 bands
//   Plane     1 x 1 in the XZ plane at y = 0, seen from above and below
//   Wedge     a ramp on the unit cube's footprint: full height (y = +0.5) at z = +0.5, falling to
//             the floor (y = -0.5) at z = -0.5; walking +Z goes uphill
// Triangles wind so that (b - a) x (c - a) points out of the shape.
#include <vector>

#include "engine/core/Math.h"
#include "engine/visual/MeshRenderer.h"

namespace engine {

struct MeshVertex {
    Vec3 position;
    Vec3 normal;
};

class MeshLibrary {
public:
    static constexpr int kShapeCount = 6;
    static std::vector<MeshVertex> build(MeshShape shape);
    // The same triangles over shared vertices (a face's corners once each), for indexed drawing:
    // fewer vertices to shade.
    struct Indexed {
        std::vector<MeshVertex> vertices;
        std::vector<unsigned short> indices;
    };
    static Indexed buildIndexed(MeshShape shape);
    // Half extents of the shape's bounding box in object units.
    static Vec3 halfExtents(MeshShape shape);
};

}  // namespace engine
