#pragma once
// Day 7: throw five things out of the house; the day clears 3 s after the fifth is counted.
// Searches at points 11, 23, 29 / 6, 18.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"
#include "game/levels/SearchPoints.h"

namespace game {

class OutSideHouse;

class Level7_manager : public Level_script {
    TT_COMPONENT(Level7_manager)
public:
    static constexpr double kFinishWait = 3.0;
    static constexpr int kThrowsNeeded = 5;
    static const SearchPoints kSearchPoints;  // 11, 23, 29 / 6, 18

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<Neighbour_controller> Neighbour_Controls;
    engine::Ref<Searching_forPlayer> Player_search;
    engine::Ref<OutSideHouse> Outside_Throwing;
    bool CalledOnce = false;  // alternation flag of the search points
    bool Call_Once = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
