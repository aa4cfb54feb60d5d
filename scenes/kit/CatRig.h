#pragma once
// A cat (or, with `isCat` false, another small animal) walking a loop of waypoints with its walking
// clip. Places are world points on the floor it walks.
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class Cat;
}

namespace scenes::kit {

struct CatRig {
    struct Params {
        std::string name = "Cat";
        std::vector<engine::Vec3> route;
        float speed = 0.9f;
        bool isCat = true;
    };
    engine::GameObject* body = nullptr;
    game::Cat* controller = nullptr;

    static CatRig build(engine::Scene& s, engine::GameObject* parent, const Params& p);
};

}  // namespace scenes::kit
