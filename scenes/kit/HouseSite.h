#pragma once
// What the things of a house file are built into, shared by every thing while the file is read:
// the scene, the level rig, the house's shell and the street once they stand, the house frame's
// heights, and what the file has declared so far (object names, wall openings). A file is read
// twice: first only checked (`building` false, no scene touched), then, when nothing was wrong,
// built.
#include <map>
#include <string>

#include "engine/core/Math.h"
#include "scenes/kit/House.h"
#include "scenes/kit/HouseProblems.h"
#include "scenes/kit/Street.h"

namespace engine {
class Scene;
}

namespace scenes::kit {

class LevelRig;

struct HouseSite {
    explicit HouseSite(HouseProblems& p) : problems(p) {}

    HouseProblems& problems;
    bool building = false;
    engine::Scene* scene = nullptr;
    LevelRig* level = nullptr;
    House* house = nullptr;
    Street* street = nullptr;
    Street::Plan streetPlan;
    // Set once the file's [house] or [street] section has been read (in both readings).
    bool houseStands = false;
    bool streetStands = false;

    // The house frame: world x and z; heights from the floor of a storey, storey 0 being the
    // ground outside (world height 0) and storey 1 the ground floor, `lift` above it.
    float lift = 0.0f;
    float storeyHeight = 3.0f;
    int storeys = 1;
    float floorY(int storey) const {
        return storey <= 0 ? 0.0f : lift + static_cast<float>(storey - 1) * storeyHeight;
    }

    // A wall's opening as declared, found by "Wall_name.opening_name".
    struct Opening {
        engine::Vec2 from{0, 0}, to{1, 0};
        int storey = 1;
        House::Opening cut;
    };
    std::map<std::string, Opening, std::less<>> openings;
    // The opening each door stands in, by the door's name.
    std::map<std::string, Opening, std::less<>> doors;
    // Every object name the file gives, with its line.
    std::map<std::string, int, std::less<>> names;
};

}  // namespace scenes::kit
