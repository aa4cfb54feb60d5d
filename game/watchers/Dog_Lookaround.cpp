/*
 * Turns its object straight to Player_obj's heading on each update, and leaves the rotation alone
 * without one.
 */
#include "game/watchers/Dog_Lookaround.h"

#include "engine/core/GameObject.h"
#include "game/watchers/Facing.h"

namespace game {

void Dog_Lookaround::Update() {
    if (Player_obj) Facing::face(transform(), Player_obj->transform().position());
}

void Dog_Lookaround::reflect(engine::Reflector& r) { r.field("Player_obj", Player_obj); }

}  // namespace game
