/*
 * Makes the corners of each primitive, either listed by hand or by turning a profile about the Y
 * axis. The faces all pass through addTriangle(), which settles winding and normal from a point
 * inside the shape, so the corner lists may run either way round. build() gives the plain triangle
 * list and buildIndexed() merges its equal corners. halfExtents() is written by hand and has to
 * change together with the corners.
 */
#include "engine/render/MeshLibrary.h"

#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979f;

// `inside` must lie strictly on the inner side of the face's plane; a normal that points towards
// it is turned round, and two corners are swapped to match.
void addTriangle(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, const Vec3& inside) {
    Vec3 n = glm::cross(b - a, c - a);
    const float len = glm::length(n);
    if (len < 1e-7f) return;  // degenerate (a pole of a surface of revolution)
    n /= len;
    const Vec3 centroid = (a + b + c) / 3.0f;
    if (glm::dot(n, centroid - inside) < 0) {
        std::swap(b, c);
        n = -n;
    }
    out.push_back({a, n});
    out.push_back({b, n});
    out.push_back({c, n});
}

// Corners go round the edge in either direction; the cut runs from a to c.
void addQuad(std::vector<MeshVertex>& out, Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Vec3& inside) {
    addTriangle(out, a, b, c, inside);
    addTriangle(out, a, c, d, inside);
}

// A surface of revolution about Y from a profile of (radius, y) points, bottom to top.
std::vector<MeshVertex> revolve(const std::vector<Vec2>& profile, int sides) {
    std::vector<MeshVertex> out;
    auto at = [&](std::size_t k, int s) {
        // The modulo brings the last side back to angle 0 exactly; the sine of a rounded full turn
        // is not quite 0 and would leave a hairline gap at the seam.
        const float a = 2.0f * kPi * static_cast<float>(s % sides) / static_cast<float>(sides);
        return Vec3(profile[k].x * std::sin(a), profile[k].y, profile[k].x * std::cos(a));
    };
    // Each pair of neighbouring profile points makes one band of quads. Where a radius is 0, one
    // triangle of each quad has no area and addTriangle() drops it. Passing the origin as the
    // inner point requires a convex shape around it.
    for (std::size_t k = 0; k + 1 < profile.size(); ++k)
        for (int s = 0; s < sides; ++s) {
            addQuad(out, at(k, s), at(k, s + 1), at(k + 1, s + 1), at(k + 1, s), Vec3(0));  // convex
        }
    return out;
}

std::vector<MeshVertex> box() {
    std::vector<MeshVertex> out;
    const float h = 0.5f;
    const Vec3 o(0);
    addQuad(out, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, o);      // +Z
    addQuad(out, {-h, -h, -h}, {-h, h, -h}, {h, h, -h}, {h, -h, -h}, o);  // -Z
    addQuad(out, {h, -h, -h}, {h, h, -h}, {h, h, h}, {h, -h, h}, o);      // +X
    addQuad(out, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, {-h, h, -h}, o);  // -X
    addQuad(out, {-h, h, -h}, {-h, h, h}, {h, h, h}, {h, h, -h}, o);      // +Y
    addQuad(out, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, o);  // -Y
    return out;
}

std::vector<MeshVertex> wedge() {
    std::vector<MeshVertex> out;
    const float h = 0.5f;
    // The slope is the plane y = z, which runs through the origin, so the origin could not tell
    // its two sides apart; this point lies beneath it.
    const Vec3 inside(0, -0.2f, 0.2f);
    addQuad(out, {-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}, inside);  // floor
    addQuad(out, {-h, -h, h}, {h, -h, h}, {h, h, h}, {-h, h, h}, inside);      // tall end (+Z)
    addQuad(out, {-h, -h, -h}, {-h, h, h}, {h, h, h}, {h, -h, -h}, inside);    // slope
    addTriangle(out, {-h, -h, -h}, {-h, -h, h}, {-h, h, h}, inside);           // sides
    addTriangle(out, {h, -h, -h}, {h, -h, h}, {h, h, h}, inside);
    return out;
}

std::vector<MeshVertex> plane() {
    std::vector<MeshVertex> out;
    const float h = 0.5f;
    // Both quads have the same corners; the inner point below or above decides which way each one
    // faces.
    addQuad(out, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, -1, 0});  // facing up
    addQuad(out, {-h, 0, -h}, {-h, 0, h}, {h, 0, h}, {h, 0, -h}, {0, 1, 0});   // facing down
    return out;
}

std::vector<MeshVertex> capsule() {
    std::vector<Vec2> profile;
    constexpr int bands = 2;
    for (int k = 0; k <= bands; ++k) {
        const float t = -kPi / 2 + (kPi / 2) * static_cast<float>(k) / bands;
        profile.push_back({0.5f * std::cos(t), -0.5f + 0.5f * std::sin(t)});
    }
    // The lower arc ends at (0.5, -0.5) and this one starts at (0.5, 0.5), so revolve() joins them
    // with the straight wall: six points, five bands.
    for (int k = 0; k <= bands; ++k) {
        const float t = (kPi / 2) * static_cast<float>(k) / bands;
        profile.push_back({0.5f * std::cos(t), 0.5f + 0.5f * std::sin(t)});
    }
    return revolve(profile, 8);
}

std::vector<MeshVertex> sphere() {
    std::vector<Vec2> profile;
    constexpr int bands = 6;
    for (int k = 0; k <= bands; ++k) {
        const float t = -kPi / 2 + kPi * static_cast<float>(k) / bands;
        profile.push_back({0.5f * std::cos(t), 0.5f * std::sin(t)});
    }
    return revolve(profile, 10);
}

}  // namespace

std::vector<MeshVertex> MeshLibrary::build(MeshShape shape) {
    switch (shape) {
        case MeshShape::Box: return box();
        case MeshShape::Capsule: return capsule();
        // The points at radius 0 close the ends: three bands of ten quads, less the 20 empty
        // triangles at the axis, leave 40.
        case MeshShape::Cylinder: return revolve({{0, -1}, {0.5f, -1}, {0.5f, 1}, {0, 1}}, 10);
        case MeshShape::Sphere: return sphere();
        case MeshShape::Plane: return plane();
        case MeshShape::Wedge: return wedge();
    }
    return box();
}

MeshLibrary::Indexed MeshLibrary::buildIndexed(MeshShape shape) {
    Indexed out;
    // Position and normal must both match exactly, so corners merge within a flat face while edges
    // stay hard: a box goes from 36 corners to 24. The largest list, the sphere's 300 corners,
    // fits the short indices and keeps the linear search cheap.
    for (const MeshVertex& v : build(shape)) {
        std::size_t i = 0;
        while (i < out.vertices.size() &&
               !(out.vertices[i].position == v.position && out.vertices[i].normal == v.normal))
            ++i;
        if (i == out.vertices.size()) out.vertices.push_back(v);
        out.indices.push_back(static_cast<unsigned short>(i));
    }
    return out;
}

// MeshBatch takes its bounding radius from these, so a shape that outgrew them would get too small
// a sphere.
Vec3 MeshLibrary::halfExtents(MeshShape shape) {
    switch (shape) {
        case MeshShape::Capsule:
        case MeshShape::Cylinder: return {0.5f, 1.0f, 0.5f};
        case MeshShape::Plane: return {0.5f, 0.0f, 0.5f};
        default: return {0.5f, 0.5f, 0.5f};
    }
}

}  // namespace engine
