#pragma once
// A waypoint loop: positions walked in order and then from the first again (the neighbour's and
// the cat's rounds, the scenery movers' paths). Built from points or round a rectangle, and placed
// in a scene as empty objects named "<name>_0", "<name>_1", ... for the walkers that take them.
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit {

class WaypointLoop {
public:
    WaypointLoop() = default;
    explicit WaypointLoop(std::vector<engine::Vec3> points) : points_(std::move(points)) {}
    // Points given by x and z, all at height y.
    static WaypointLoop flat(std::initializer_list<engine::Vec2> xz, float y);
    // The four corners of a rectangle, inset by `inset`, walked anticlockwise seen from above.
    static WaypointLoop around(float x0, float z0, float x1, float z1, float y, float inset = 0.0f);

    const std::vector<engine::Vec3>& points() const { return points_; }
    std::size_t size() const { return points_.size(); }
    // The loop's length, back to the first point included.
    float length() const;

    // Empty objects at the points, under a group named `name`.
    std::vector<engine::GameObject*> place(engine::Scene& s, const std::string& name,
                                           engine::GameObject* parent = nullptr) const;

private:
    std::vector<engine::Vec3> points_;
};

}  // namespace scenes::kit
