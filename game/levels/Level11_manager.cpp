/*
 * Polls two independent conditions every frame: a found door ends the day, and enough thrown
 * objects start the baby's voice routine. They meet through Sound_played and the door's layer,
 * which the routine changes and the player controller's probe depends on.
 */
#include "game/levels/Level11_manager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/player/Game_controller.h"
#include "game/watchers/OutSideHouse.h"

namespace game {

void Level11_manager::Update() {
    if (Game_controller* player = need(Game_Controls, "Game_Controls"); player && player->Door_Found)
        finishOnce(CalledOnce, Game_Controls, kFinishWait);
    OutSideHouse* thrown = need(Outside_Throwing, "Outside_Throwing");
    // Strictly greater: a count of 10 does nothing, 11 starts the routine. Call_Once keeps later
    // frames from starting another.
    if (thrown && thrown->Counting_objects > kThrowsBeyond && !Call_Once) {
        Call_Once = true;
        startRoutine(babyVoice());
    }
}

engine::Routine Level11_manager::babyVoice() {
    co_await engine::RealSeconds(kBabyAfter);
    if (engine::AudioSource* voice = need(Baby_Voice_Source, "Baby_Voice_Source")) voice->setEnabled(true);
    // Set even when the voice source is missing, so a silent scene does not block the probe.
    Sound_played = true;
    if (engine::GameObject* door = need(Door_toRemovelayer, "Door_toRemovelayer")) door->setLayer(kPlainLayer);
}

void Level11_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Outside_Throwing", Outside_Throwing);
    r.field("Baby_Voice_Source", Baby_Voice_Source);
    r.field("Door_toRemovelayer", Door_toRemovelayer);
    r.field("Sound_played", Sound_played);
    r.field("Call_Once", Call_Once);
    r.field("CalledOnce", CalledOnce);
}

}  // namespace game
