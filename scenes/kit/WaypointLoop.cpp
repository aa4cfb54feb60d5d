/*
 * Builds closed loops of points, measures them and places them in a scene; around works out
 * corners and passes them to flat.
 */
#include "scenes/kit/WaypointLoop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "scenes/kit/Shapes.h"

namespace scenes::kit {

WaypointLoop WaypointLoop::flat(std::initializer_list<engine::Vec2> xz, float y) {
    std::vector<engine::Vec3> points;
    for (const engine::Vec2& p : xz) points.emplace_back(p.x, y, p.y);
    return WaypointLoop(std::move(points));
}

// An inset of 1 on a rectangle from 0 to 10 gives corners at 1 and 9.
WaypointLoop WaypointLoop::around(float x0, float z0, float x1, float z1, float y, float inset) {
    return flat({{x0 + inset, z0 + inset}, {x1 - inset, z0 + inset}, {x1 - inset, z1 - inset}, {x0 + inset, z1 - inset}}, y);
}

float WaypointLoop::length() const {
    float total = 0;
    // The index wraps, so the last pass measures from the last point to the first. An empty loop
    // gives 0.
    for (std::size_t i = 0; i < points_.size(); ++i) total += glm::length(points_[(i + 1) % points_.size()] - points_[i]);
    return total;
}

std::vector<engine::GameObject*> WaypointLoop::place(engine::Scene& s, const std::string& name,
                                                     engine::GameObject* parent) const {
    engine::GameObject& root = group(s, name, parent);
    std::vector<engine::GameObject*> out;
    for (std::size_t i = 0; i < points_.size(); ++i)
        out.push_back(&group(s, name + "_" + std::to_string(i), &root, points_[i]));
    return out;
}

}  // namespace scenes::kit
