/*
 * Gathers the object's audio sources on waking, then polls the player controller for the key and
 * the door. The key alone swaps the baby's sounds, while key and door together end the day, so
 * each step has its own once-flag.
 */
#include "game/levels/Level14_manager.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/player/Game_controller.h"

namespace game {

void Level14_manager::Awake() {
    // The list is rebuilt from the object, replacing any configured entries; with fewer than two
    // sources, Baby_Laughing keeps its configured value.
    Baby_SoundEffects.clear();
    for (auto* s : gameObject().getComponents<engine::AudioSource>()) Baby_SoundEffects.emplace_back(s);
    if (Baby_SoundEffects.size() >= 2) Baby_Laughing = Baby_SoundEffects[1];
}

void Level14_manager::Update() {
    Game_controller* player = need(Game_Controls, "Game_Controls");
    if (!player) return;
    if (player->Key_Picked && player->Main_doorOpened) finishOnce(Call_Once, Game_Controls, kFinishWait);
    if (player->Key_Picked && !CalledOnce) {
        // Key_Picked can stay set for many frames, so the flag limits the swap to the first.
        CalledOnce = true;
        if (engine::AudioSource* laugh = need(Baby_Laughing, "Baby_Laughing"))
            laugh->setEnabled(true);
        if (!Baby_SoundEffects.empty() && Baby_SoundEffects.front()) Baby_SoundEffects.front()->setEnabled(false);
        else faults_.report(*this, "no sound source on the object for Baby_SoundEffects; skipped");
    }
}

void Level14_manager::reflect(engine::Reflector& r) {
    r.field("Game_Controls", Game_Controls);
    r.field("Baby_SoundEffects", Baby_SoundEffects);
    r.field("Baby_Laughing", Baby_Laughing);
    r.field("Call_Once", Call_Once);
    r.field("CalledOnce", CalledOnce);
}

}  // namespace game
