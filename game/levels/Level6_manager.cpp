/*
 * Runs the patrol searches and counts keys, taking the first key out of the player's hand and
 * finishing the day at two.
 */
#include "game/levels/Level6_manager.h"

#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

const SearchPoints Level6_manager::kSearchPoints{{11, 23, 29}, {6, 18}};

void Level6_manager::Update() {
    patrolSearches(kSearchPoints, Neighbour_Controls, Player_search, CalledOnce);
    Game_controller* player = need(Game_Controls, "Game_Controls");
    if (!player) return;
    // The count is tested first and Key_Picked plays no part in the win. With one key the other
    // branch clears the flag a single time, guarded by Only_OnePicked.
    if (player->Numberof_KeysPicked >= kKeysNeeded) {
        finishOnce(Call_Once, Game_Controls, kFinishWait);
    } else if (player->Key_Picked && !Only_OnePicked) {
        player->Key_Picked = false;
        Only_OnePicked = true;
    }
}

void Level6_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_search", Player_search);
    r.field("CalledOnce", CalledOnce);
    r.field("Call_Once", Call_Once);
    r.field("Only_OnePicked", Only_OnePicked);
}

}  // namespace game
