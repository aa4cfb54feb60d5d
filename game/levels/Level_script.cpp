/*
 * Gives level scripts a delayed win and a guarded patrol search step, both skipped when a
 * reference is empty.
 */
#include "game/levels/Level_script.h"

#include "game/levels/SearchPoints.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

engine::Routine Level_script::Quick_Finish(engine::Ref<Game_controller> player, double wait) {
    co_await engine::RealSeconds(wait);
    // The reference is tested after the wait, since the scene can change while the routine sleeps.
    if (player) player->MissionAccomplished = true;
}

void Level_script::finishOnce(bool& onceFlag, const engine::Ref<Game_controller>& player, double wait) {
    if (onceFlag) return;
    // Set before the reference test, so an empty Game_Controls uses up the one attempt and later
    // calls return at once.
    onceFlag = true;
    if (!need(player, "Game_Controls")) return;
    startRoutine(Quick_Finish(player, wait));
}

void Level_script::patrolSearches(const SearchPoints& points, const engine::Ref<Neighbour_controller>& neighbour,
                                  const engine::Ref<Searching_forPlayer>& search, bool& flag) {
    // Both lookups run before the test, so two empty references give two fault lines.
    Neighbour_controller* n = need(neighbour, "Neighbour_Controls");
    Searching_forPlayer* s = need(search, "Player_search");
    if (n && s) points.update(*n, *s, flag);
}

}  // namespace game
