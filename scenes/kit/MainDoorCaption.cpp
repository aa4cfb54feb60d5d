/*
 * After the frame's updates, finds the doorway plane of the door the player is being offered and
 * picks the caption by whether he and the street point lie on the same side of it.
 */
#include "scenes/kit/MainDoorCaption.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/ui/Text.h"
#include "game/player/Game_controller.h"
#include "scenes/kit/DoorwayPlane.h"

namespace scenes::kit {

void MainDoorCaption::LateUpdate() {
    const game::Game_controller* p = player.get();
    engine::Text* text = caption.get();
    if (!p || !text) return;
    const engine::GameObject* door = p->Door_toOpenClose.get();
    const DoorwayPlane* plane = door ? door->getComponentInParent<DoorwayPlane>() : nullptr;
    // With no door on offer, or no plane found for it, the caption keeps its last wording.
    if (!plane) return;
    const char* wanted = plane->sameSide(p->transform().position(), street) ? kEnter : kExit;
    if (text->text != wanted) text->text = wanted;
}

void MainDoorCaption::reflect(engine::Reflector& r) {
    r.field("player", player);
    r.field("caption", caption);
    r.field("street", street);
}

}  // namespace scenes::kit
