/*
 * Polls the player controller every frame and, once Neighbour_Tied is set, hands the ending to
 * finishOnce with CalledOnce as its guard.
 */
#include "game/levels/Level10_manager.h"

#include "game/player/Game_controller.h"

namespace game {

void Level10_manager::Update() {
    Game_controller* player = need(Game_Controls, "Game_Controls");
    if (player && player->Neighbour_Tied) finishOnce(CalledOnce, Game_Controls, kFinishWait);
}

void Level10_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("CalledOnce", CalledOnce);
}

}  // namespace game
