#include "game/levels/Level_script.h"

#include "game/player/Game_controller.h"

namespace game {

engine::Routine Level_script::Quick_Finish(engine::Ref<Game_controller> player, double wait) {
    co_await engine::RealSeconds(wait);
    if (player) player->MissionAccomplished = true;
}

void Level_script::finishOnce(bool& onceFlag, const engine::Ref<Game_controller>& player, double wait) {
    if (onceFlag) return;
    onceFlag = true;
    startRoutine(Quick_Finish(player, wait));
}

}  // namespace game
