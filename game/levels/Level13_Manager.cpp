/*
 * Once the neighbour has slipped, each afterCountdown call switches the closeness search off;
 * before that it changes nothing.
 */
#include "game/levels/Level13_Manager.h"

#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

void Level13_Manager::afterCountdown(Neighbour_controller& neighbour) {
    if (!neighbour.isSlipped) return;
    if (Searching_forPlayer* search = need(Player_search, "Player_search")) search->Distance_SearchPlayer = false;
}

}  // namespace game
