#pragma once
// The throw counter round a house: a trigger volume outside it that counts the objects thrown out
// (layer 9) and shows on `text`, when given, how many are still to go. Places are world points.
#include <string>

#include "engine/core/Math.h"

namespace engine {
class GameObject;
class Scene;
class Text;
}  // namespace engine

namespace game {
class OutSideHouse;
}

namespace scenes::kit {

struct ThrowCounterRig {
    struct Params {
        engine::Vec3 middle{0, 0, 0};     // the middle of the volume's foot, on the ground
        engine::Vec3 size{4.0f, 3.0f, 2.0f};
        int objects = 5;                  // Number_Objectstothrow
        engine::Text* text = nullptr;     // Objectsto_ThrowText, may be empty
    };
    engine::GameObject* volume = nullptr;
    game::OutSideHouse* counter = nullptr;

    static ThrowCounterRig build(engine::Scene& s, engine::GameObject* parent, const Params& p);
    // Something to throw out: a tin can on layer 9 with a light rigid body, standing at `at`.
    static engine::GameObject& throwable(engine::Scene& s, engine::GameObject* parent, const std::string& name,
                                         engine::Vec3 at);
    static constexpr int kThrowableLayer = 9;
};

}  // namespace scenes::kit
