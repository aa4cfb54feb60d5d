#pragma once
// A cat (or, with `isCat` false, another small animal) walking a loop of waypoints with its walking
// clip. Places are in the house's frame.
#include <string>
#include <vector>

#include "scenes/kit/NeighbourRig.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Cat;
}

namespace scenes::kit {

class House;

struct CatRig {
    struct Params {
        std::string name = "Cat";
        std::vector<NeighbourRig::Spot> route;
        float speed = 0.9f;
        bool isCat = true;
    };
    engine::GameObject* body = nullptr;
    game::Cat* controller = nullptr;

    static CatRig build(engine::Scene& s, const House& house, const Params& p);
};

}  // namespace scenes::kit
