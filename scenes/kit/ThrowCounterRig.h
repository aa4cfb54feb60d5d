#pragma once
// The throw counter round a house: a trigger volume outside it that counts the objects thrown out
// (layer 9) and shows on `text`, when given, how many are still to go. Places are in the house's
// frame.
#include "engine/core/Math.h"
#include "scenes/kit/NeighbourRig.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {
class OutSideHouse;
}

namespace scenes::kit {

class House;

struct ThrowCounterRig {
    struct Params {
        NeighbourRig::Spot middle;        // the middle of the volume, on the ground
        engine::Vec3 size{4.0f, 3.0f, 2.0f};
        int objects = 5;                  // Number_Objectstothrow
        engine::Text* text = nullptr;     // Objectsto_ThrowText, may be empty
    };
    engine::GameObject* volume = nullptr;
    game::OutSideHouse* counter = nullptr;

    static ThrowCounterRig build(engine::Scene& s, const House& house, const Params& p);
};

}  // namespace scenes::kit
