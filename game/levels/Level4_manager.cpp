/*
 * Turns a hit on an unaware neighbour into a win by setting the player's MissionAccomplished
 * directly, then runs the patrol searches.
 */
#include "game/levels/Level4_manager.h"

#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

const SearchPoints Level4_manager::kSearchPoints{{11, 23, 29}, {6, 18}};

void Level4_manager::Update() {
    Neighbour_controller* neighbour = need(Neighbour_Controls, "Neighbour_Controls");
    Searching_forPlayer* search = need(Player_search, "Player_search");
    Game_controller* player = need(Game_Controls, "Game_Controls");
    // All three references must be present for a win. The hit flag is consumed only when it wins;
    // while Spotted is set, this code leaves it untouched.
    if (neighbour && search && player && neighbour->Neighbour_Hitted && !search->Spotted) {
        player->MissionAccomplished = true;
        neighbour->Neighbour_Hitted = false;
    }
    // Runs after the hit test, so that test reads Spotted before this frame's search handling.
    patrolSearches(kSearchPoints, Neighbour_Controls, Player_search, CalledOnce);
}

void Level4_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_search", Player_search);
    r.field("CalledOnce", CalledOnce);
}

}  // namespace game
