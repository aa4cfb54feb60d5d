/*
 * Applies one guarded step from both Update and LateUpdate, so flags that other components set in
 * between are overwritten within the frame. A missing controller, animation or search is skipped,
 * and the others are still held.
 */
#include "scenes/kit/TiedHold.h"

#include "engine/core/GameObject.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace scenes::kit {

void TiedHold::hold() {
    if (!rope || rope->destroyed() || !rope->activeSelf()) return;
    // Set before the chase check, so holding() turns true even when the chase goes on; nothing
    // here clears it again.
    held_ = true;
    game::Neighbour_controller* nc = controller.get();
    if (nc && nc->Walk_towardsPlayer) return;  // caught before the rope was on
    if (nc) nc->Follow_path = false;
    if (game::Neighbour_animationController* a = animation.get()) {
        a->isidle = true;
        a->iswalking = false;
        a->isrunning = false;
    }
    if (game::Searching_forPlayer* s = search.get()) s->Distance_SearchPlayer = false;
}

void TiedHold::reflect(engine::Reflector& r) {
    r.field("rope", rope);
    r.field("controller", controller);
    r.field("animation", animation);
    r.field("search", search);
    r.field("held", held_);
}

}  // namespace scenes::kit
