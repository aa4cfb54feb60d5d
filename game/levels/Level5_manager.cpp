/*
 * Polls the key and food flags, switching the door's layer on the first and finishing the day once
 * both are set.
 */
#include "game/levels/Level5_manager.h"

#include "engine/core/GameObject.h"
#include "game/player/Game_controller.h"

namespace game {

void Level5_manager::Update() {
    Game_controller* player = need(Game_Controls, "Game_Controls");
    if (!player) return;
    if (player->Key_Picked) {
        // Repeated on each frame the key is held, which is harmless as the layer is the same;
        // nothing here sets it back.
        if (engine::GameObject* door = need(AddLayer_to, "AddLayer_to")) door->setLayer(kInnerDoorLayer);
    }
    if (player->Key_Picked && player->Eated_Food) finishOnce(Call_Once, Game_Controls, kFinishWait);
}

void Level5_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("AddLayer_to", AddLayer_to);
    r.field("Call_Once", Call_Once);
}

}  // namespace game
