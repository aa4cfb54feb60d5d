#pragma once
// Day 9: open the case and throw at least one thing out of the house, in either order; the day
// clears 3 s after both are done.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"

namespace game {

class OutSideHouse;

class Level9_Manager : public Level_script {
    TT_COMPONENT(Level9_Manager)
public:
    static constexpr double kFinishWait = 3.0;

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<OutSideHouse> Outside_Throwing;
    bool Call_Once = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
