/*
 * Runs the patrol searches every frame and judges the day once, when the player controller's
 * Time_Based is off. Food eaten and key picked lead to finishOnce, anything else to the failure
 * routine.
 */
#include "game/levels/Level12_manager.h"

#include "game/levels/Level_failed.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

const SearchPoints Level12_manager::kSearchPoints{{11, 23, 29}, {6, 18}};

void Level12_manager::Update() {
    patrolSearches(kSearchPoints, Neighbour_Controls, Player_search, CalledOnce);
    Game_controller* player = need(Game_Controls, "Game_Controls");
    // Time_Based still being on means the countdown is running, so no verdict yet; Call_Once stops
    // a second one.
    if (!player || player->Time_Based || Call_Once) return;
    if (player->Eated_Food && player->Key_Picked) {
        finishOnce(Call_Once, Game_Controls, kFinishWait);
    } else {
        // Taken before the failure starts, so food or key gained during the 3 s wait cannot turn
        // it into a clear.
        Call_Once = true;
        if (Level_failed* failed = need(Level_Fails, "Level_Fails"))
            startRoutine(failed->MissionFailed(kFailWait, FailCause::OutOfTime));
    }
}

void Level12_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_search", Player_search);
    r.field("Level_Fails", Level_Fails);
    r.field("Call_Once", Call_Once);
    r.field("CalledOnce", CalledOnce);
}

}  // namespace game
