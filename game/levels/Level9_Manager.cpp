/*
 * Finishes the day once the opened case and the thrown object are both seen in the same frame's
 * check.
 */
#include "game/levels/Level9_Manager.h"

#include "game/player/Game_controller.h"
#include "game/watchers/OutSideHouse.h"

namespace game {

void Level9_Manager::Update() {
    Game_controller* player = need(Game_Controls, "Game_Controls");
    OutSideHouse* thrown = need(Outside_Throwing, "Outside_Throwing");
    // Both are lasting states rather than events, which is why their order does not matter.
    if (player && thrown && player->Case_Opened && thrown->Counting_objects >= 1)
        finishOnce(Call_Once, Game_Controls, kFinishWait);
}

void Level9_Manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Outside_Throwing", Outside_Throwing);
    r.field("Call_Once", Call_Once);
}

}  // namespace game
