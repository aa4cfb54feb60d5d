#pragma once
// Day 10: tie the neighbour up; the day clears 3 s after he is tied.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"

namespace game {

class Level10_manager : public Level_script {
    TT_COMPONENT(Level10_manager)
public:
    static constexpr double kFinishWait = 3.0;

    engine::Ref<Game_controller> Game_Controls;
    bool CalledOnce = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
