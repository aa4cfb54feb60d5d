#pragma once
// Day 6: take both keys; the first one alone leaves the player holding no key, the second clears
// the day 3 s later. Searches at points 11, 23, 29 / 6, 18.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"
#include "game/levels/SearchPoints.h"

namespace game {

class Level6_manager : public Level_script {
    TT_COMPONENT(Level6_manager)
public:
    static constexpr double kFinishWait = 3.0;
    static constexpr int kKeysNeeded = 2;
    static const SearchPoints kSearchPoints;  // 11, 23, 29 / 6, 18

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<Neighbour_controller> Neighbour_Controls;
    engine::Ref<Searching_forPlayer> Player_search;
    bool CalledOnce = false;  // alternation flag of the search points
    bool Call_Once = false;
    bool Only_OnePicked = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
