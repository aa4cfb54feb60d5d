/*
 * Runs the patrol searches and finishes the day once enough objects have been counted outside the
 * house.
 */
#include "game/levels/Level7_manager.h"

#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/OutSideHouse.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

const SearchPoints Level7_manager::kSearchPoints{{11, 23, 29}, {6, 18}};

void Level7_manager::Update() {
    patrolSearches(kSearchPoints, Neighbour_Controls, Player_search, CalledOnce);
    OutSideHouse* thrown = need(Outside_Throwing, "Outside_Throwing");
    // The test is at least five, so a count that jumps from 4 to 6 still wins. It stays true on
    // later frames, and Call_Once is the latch handed over for that.
    if (thrown && thrown->Counting_objects >= kThrowsNeeded) finishOnce(Call_Once, Game_Controls, kFinishWait);
}

void Level7_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_search", Player_search);
    r.field("Outside_Throwing", Outside_Throwing);
    r.field("CalledOnce", CalledOnce);
    r.field("Call_Once", Call_Once);
}

}  // namespace game
