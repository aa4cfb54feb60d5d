// Game_controller: the shop tools in the house. The tool switch cycles the owned hand tools with a
// lowering and raising of the hands, night vision toggles its effect and the ambient light, the
// pick lock works on the locked door the reach probe found, and two short messages invite the
// player to get a missing tool. Every wait is game time, so a pause holds them.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/ui/Image.h"
#include "game/player/Door.h"
#include "game/player/Game_controller.h"

namespace game {

namespace {
constexpr double kSwitchSeconds = 0.7;
constexpr double kPickSeconds = 3.0;
constexpr double kMessageSeconds = 1.5;
}  // namespace

void Game_controller::Switch_Weapon() {
    const int count = static_cast<int>(Weapons.size());
    if (count == 0) {
        missing("Weapons (no hand-held objects to switch between)");
        return;
    }
    // Entry k needs tool k - 1; entry 0 needs none, so the search always ends.
    do {
        weapon_num = (weapon_num + 1) % count;
    } while (weapon_num != 0 && !isToolOwned(weapon_num - 1));
    startRoutine(Switch_routine());
}

engine::Routine Game_controller::Switch_routine() {
    const engine::Ref<engine::Animator> lowering = animator;
    if (lowering) lowering->setBool("hide", true);
    co_await engine::GameSeconds(kSwitchSeconds);
    if (lowering) lowering->setBool("hide", false);
    // The entry weapon_num holds now: of two quick presses the last one wins.
    const int chosen = weapon_num;
    for (int i = 0; i < static_cast<int>(Weapons.size()); ++i) {
        engine::GameObject* w = Weapons[static_cast<std::size_t>(i)].get();
        if (!w) continue;
        if (i == chosen) w->setActive(true);
        else if (w->activeSelf()) w->setActive(false);
    }
    if (chosen >= 0 && chosen < static_cast<int>(Weapons.size()) && Weapons[static_cast<std::size_t>(chosen)])
        animator = engine::Ref<engine::Animator>(Weapons[static_cast<std::size_t>(chosen)]->getComponent<engine::Animator>());
    if (switch_weapons_child_sprite && chosen < static_cast<int>(switch_weapons_child_sprites.size()))
        switch_weapons_child_sprite->sprite = switch_weapons_child_sprites[static_cast<std::size_t>(chosen)];
    co_await engine::NextFrame();
}

void Game_controller::Activate_Night_Vision(engine::GameObject* effect) {
    if (!effect) {
        missing("the night-vision effect object");
        return;
    }
    const bool on = !effect->activeSelf();
    effect->setActive(on);
    if (night_vision_bool) gameObject().scene().renderSettings().ambient = on ? night_vision_color : night_vision_off_color;
}

void Game_controller::Open_door_using_pick_lock(engine::GameObject* working) {
    startRoutine(Pick_lock_routine(engine::Ref<engine::GameObject>(working)));
}

engine::Routine Game_controller::Pick_lock_routine(engine::Ref<engine::GameObject> working) {
    if (working) working->setActive(true);
    else missing("the object shown while the pick lock works");
    co_await engine::GameSeconds(kPickSeconds);
    if (working) working->setActive(false);
    Show_OpenDoor();
    if (pick_lock)
        if (auto* img = pick_lock->getComponent<engine::Image>()) img->setEnabled(false);
    if (locked_door) {
        if (Door* door = locked_door->getComponent<Door>()) door->locked = false;
        // The open-door button now stands for this door, even if the player steps back first.
        doorToOpen = locked_door;
    } else {
        missing("locked_door (the pick lock found no locked door)");
    }
    co_await engine::NextFrame();
}

void Game_controller::Purchase_Binoculors(engine::GameObject* message) {
    startRoutine(Show_message(engine::Ref<engine::GameObject>(message), false));
}

void Game_controller::Display_unlock_lamp_message() { startRoutine(Show_message(unlock_lamp_popup, true)); }

engine::Routine Game_controller::Show_message(engine::Ref<engine::GameObject> message, bool vibrate) {
    if (vibrate) engine::Device::vibrate();
    if (!message) {
        missing("the message to show");
        co_return;
    }
    message->setActive(true);
    co_await engine::GameSeconds(kMessageSeconds);
    if (message) message->setActive(false);
    co_await engine::NextFrame();
}

}  // namespace game
