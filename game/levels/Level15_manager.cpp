/*
 * Polls the player controller's flags each frame and writes some of them back to steer the day.
 * Update first settles a door opened before any key, then the first key, then the win, and three
 * bool latches keep these steps from repeating. The win starts two separate timers, one to finish
 * the day and one to swap the door objects.
 */
#include "game/levels/Level15_manager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/player/Game_controller.h"

namespace game {

void Level15_manager::show(const engine::Ref<engine::GameObject>& object, const char* field, bool shown) {
    if (engine::GameObject* g = need(object, field)) g->setActive(shown);
}

void Level15_manager::Update() {
    Game_controller* player = need(Game_Controls, "Game_Controls");
    if (!player) return;

    // The win below needs Main_doorOpened, so clearing it here means the door has to be opened
    // again.
    if (!Only_OnePicked && player->Numberof_KeysPicked == 0 && player->Main_doorOpened) {
        Only_OnePicked = true;
        player->Main_doorOpened = false;
    }

    if (player->Key_Picked && player->Numberof_KeysPicked <= 1) {
        // With Call_Once preset by the scene, the first key stays held and the door objects are
        // left as they are.
        if (Call_Once) return;
        player->Key_Picked = false;
        show(Door_Closed_Object, "Door_Closed_Object", true);
        show(Door_Open_Object, "Door_Open_Object", false);
        Call_Once = true;
    } else if (player->Key_Picked && player->Numberof_KeysPicked >= 2 && player->Main_doorOpened && !CalledOnce) {
        // Latched before the routines start, because the condition stays true on later frames and
        // would start them again during the 5 s wait.
        CalledOnce = true;
        startRoutine(Quick_Finish(Game_Controls, kFinishWait));
        startRoutine(Close_The_MaindoorOneFinalTime());
    }
}

engine::Routine Level15_manager::Close_The_MaindoorOneFinalTime() {
    co_await engine::RealSeconds(kDoorWait);
    show(Door_CloseAgainObject, "Door_CloseAgainObject", true);
    show(Door_Open_Object, "Door_Open_Object", false);
    show(Door_Closed_Object, "Door_Closed_Object", false);
    if (auto* slam = getComponent<engine::AudioSource>()) slam->setEnabled(true);
    else faults_.report(*this, "no sound source on the object for the closing door; skipped");
}

void Level15_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Door_Closed_Object", Door_Closed_Object);
    r.field("Door_Open_Object", Door_Open_Object);
    r.field("Door_CloseAgainObject", Door_CloseAgainObject);
    r.field("Call_Once", Call_Once);
    r.field("Only_OnePicked", Only_OnePicked);
    r.field("CalledOnce", CalledOnce);
}

}  // namespace game
