#pragma once
// Day 4: hit the neighbour with a thrown object while he has not seen you; the day clears on the
// frame the hit is seen, without the usual wait. Searches at points 11, 23, 29 / 6, 18.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"
#include "game/levels/SearchPoints.h"

namespace game {

class Level4_manager : public Level_script {
    TT_COMPONENT(Level4_manager)
public:
    static const SearchPoints kSearchPoints;  // 11, 23, 29 / 6, 18

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<Neighbour_controller> Neighbour_Controls;
    engine::Ref<Searching_forPlayer> Player_search;
    bool CalledOnce = true;  // alternation flag of the search points; the scene may clear it

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
