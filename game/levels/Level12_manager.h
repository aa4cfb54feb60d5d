#pragma once
// Day 12: when the player controller's level countdown runs out, the food must have been eaten
// and the key held: then the day clears 3 s later, otherwise it fails 3 s later. Finishing both
// earlier does not end the day earlier; a scene that never starts the countdown fails at once.
// Searches at points 11, 23, 29 / 6, 18.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"
#include "game/levels/SearchPoints.h"

namespace game {

class Level_failed;

class Level12_manager : public Level_script {
    TT_COMPONENT(Level12_manager)
public:
    static constexpr double kFinishWait = 3.0;
    static constexpr float kFailWait = 3.0f;
    static const SearchPoints kSearchPoints;  // 11, 23, 29 / 6, 18

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<Neighbour_controller> Neighbour_Controls;
    engine::Ref<Searching_forPlayer> Player_search;
    engine::Ref<Level_failed> Level_Fails;
    bool Call_Once = false;   // shared by both outcomes
    bool CalledOnce = false;  // alternation flag of the search points

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
