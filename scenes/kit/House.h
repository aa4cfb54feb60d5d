#pragma once
// The shell of a house: floor slabs (with stairwells left open), walls with doorways and windows
// cut out, glazed windows, stairs between storeys, a gable roof and the floor markers that tell
// on which storey the player stands. Coordinates are metres in the house's own frame (x right,
// z back from the front wall), storeys counted from 1 at the ground.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "scenes/kit/WallOpening.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace scenes::kit {

class House {
public:
    // A hole or a cut-out, in the house frame: [x0, x1] x [z0, z1].
    struct Area {
        float x0 = 0, z0 = 0, x1 = 0, z1 = 0;
    };
    // A cut-out along a wall: from `from` to `to` metres from the wall's start, between `bottom`
    // and `top` metres above the storey's floor (bottom 0: a doorway).
    struct Opening {
        float from = 0;
        float to = 1;
        float bottom = 0;
        float top = 2.2f;
    };

    static constexpr float kSlab = 0.2f;   // floor thickness
    static constexpr float kWall = 0.2f;   // wall thickness

    House(engine::Scene& scene, std::string name, engine::Vec3 origin, float storeyHeight = 3.0f);

    engine::GameObject& root() const { return *root_; }
    engine::Scene& scene() const { return scene_; }
    float storeyHeight() const { return storeyHeight_; }
    // World height of the top of a storey's floor.
    float floorY(int storey) const;
    // A world point: house x and z, `height` metres above the storey's floor.
    engine::Vec3 at(float x, float z, int storey = 1, float height = 0.0f) const;

    // A floor slab over an area of a storey, leaving out a hole (a stairwell) when given.
    engine::GameObject& floor(const std::string& name, Area area, int storey, engine::Color color,
                              const Area* hole = nullptr);
    // An axis-aligned wall from (x0, z0) to (x1, z1) filling a storey, with openings cut out.
    engine::GameObject& wall(const std::string& name, engine::Vec2 from, engine::Vec2 to, int storey,
                             engine::Color color, const std::vector<Opening>& openings = {},
                             float height = 0.0f);
    // Where an opening of that wall lies in the world.
    WallOpening opening(engine::Vec2 from, engine::Vec2 to, int storey, const Opening& cut) const;
    // Glass, a frame and a sill in a window opening.
    engine::GameObject& window(const std::string& name, const WallOpening& at);
    // A pair of shutters beside a window, on its `across` side when `onAcrossSide`.
    engine::GameObject& shutters(const std::string& name, const WallOpening& at, bool onAcrossSide, engine::Color color);
    // A frame round a doorway (trim only).
    engine::GameObject& doorFrame(const std::string& name, const WallOpening& at);
    // A straight flight from the storey's floor to the next one: a ramp to walk on under the
    // steps, side strings and a handrail. `foot` is the middle of the bottom edge, `direction`
    // the way up (a unit vector along x or z).
    engine::GameObject& stairs(const std::string& name, engine::Vec2 foot, engine::Vec2 direction, float width,
                               float run, int fromStorey);
    // A railing round the edge of a stairwell on a storey (the side given by the edges to fence).
    engine::GameObject& railing(const std::string& name, engine::Vec2 from, engine::Vec2 to, int storey);
    // A gable roof over an area, its ridge along x, on top of the given storey.
    engine::GameObject& roof(Area area, int topStorey, float rise, float overhang, engine::Color color,
                             engine::Color gable);
    // The floor marker of a storey: a trigger named "Floor_<storey>" tagged "Floor_Number" that
    // fills the storey over the area (grown by `margin` on every side), from just under its floor
    // to 0.4 m under the next one, so a player on the stairs changes storey a third of the way up
    // or near the top on the way down, and never touches two markers standing on a floor.
    engine::GameObject& floorMarker(int storey, Area area, float margin = 0.0f);

private:
    engine::Scene& scene_;
    engine::GameObject* root_;
    engine::Vec3 origin_;
    float storeyHeight_;
};

}  // namespace scenes::kit
