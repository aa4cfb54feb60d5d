#include "game/levels/Level2.h"

#include "engine/core/GameObject.h"
#include "game/levels/Level_cleared.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

const SearchPoints Level2::kSearchPoints{{4}, {8}};

void Level2::Update() {
    patrolSearches(kSearchPoints, Neighbour_Controls, Player_search, call_AfterCall);

    if (Neighbour_controller* neighbour = need(Neighbour_Controls, "Neighbour_Controls");
        neighbour && neighbour->Loop_Counter > 1 && neighbour->Follow_path)
        fallAsleep(*neighbour);

    Game_controller* player = need(Game_Controls, "Game_Controls");
    if (!player) return;
    if (!Call_OnceOnly && player->Eated_Food) {
        Call_OnceOnly = true;
        if (engine::GameObject* key = need(Key_ToActivate, "Key_ToActivate")) key->setActive(true);
    }
    if (!Called_Once && player->Key_Picked && player->Eated_Food) {
        Called_Once = true;
        Level_cleared* cleared = need(Level_Clears, "Level_Clears");
        if (cleared) showClearObject(*cleared);
        if (engine::GameObject* door = need(AddLayer_DoorTo, "AddLayer_DoorTo")) door->setLayer(kInnerDoorLayer);
        if (cleared) cleared->Now = true;
    }
}

// Whenever his patrol restarts after the first lap he is put back to sleep. The back-room door
// stops being a door only until the look is armed: once the key and the food have made it a door,
// a search that gives up and sends him walking again must not lock the player out of the win.
void Level2::fallAsleep(Neighbour_controller& neighbour) {
    neighbour.Follow_path = false;
    if (engine::GameObject* figure = need(Asleep_Neighbour, "Asleep_Neighbour")) figure->setActive(true);
    if (Neighbour_animationController* anim = need(anim_Neighbour, "anim_Neighbour")) {
        anim->isrunning = false;
        anim->isidle = true;
    }
    if (!Called_Once)
        if (engine::GameObject* door = need(AddLayer_DoorTo, "AddLayer_DoorTo")) door->setLayer(kPlainLayer);
}

void Level2::showClearObject(Level_cleared& cleared) {
    if (cleared.clear_collider) cleared.clear_collider->setActive(true);
    else faults_.report(*this, "Level_Clears has no clear_collider to show; skipped");
}

void Level2::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_search", Player_search);
    r.field("anim_Neighbour", anim_Neighbour);
    r.field("Level_Clears", Level_Clears);
    r.field("AddLayer_DoorTo", AddLayer_DoorTo);
    r.field("Asleep_Neighbour", Asleep_Neighbour);
    r.field("Key_ToActivate", Key_ToActivate);
    r.field("call_AfterCall", call_AfterCall);
    r.field("Call_OnceOnly", Call_OnceOnly);
    r.field("Called_Once", Called_Once);
}

}  // namespace game
