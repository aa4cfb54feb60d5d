// Game_controller: the look probes. Each gets the frame's hit when it lies within the probe's
// length, or null. By the layer of what lies ahead they show and hide the action buttons.
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Physics.h"
#include "game/Names.h"
#include "game/player/CollectableScript.h"
#include "game/player/Door.h"
#include "game/player/DoorSwing.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Game_controller.h"

namespace game {

namespace {
constexpr int kInnerDoorLayer = layers::InnerDoor;
constexpr int kMainDoorLayer = layers::MainDoor;
constexpr int kPeekLayer = layers::Peek;
constexpr int kCollectableLayer = layers::Collectable;
constexpr int kLockableLeafLayer = layers::LockableLeaf;

bool isPickLockScene(int index) { return days::isPickLock(index); }
}  // namespace

void Game_controller::reachProbe(const engine::RaycastHit* hit) {
    if (!hit) {
        // The open-door and pick-lock buttons stay until some other object is in reach.
        if (auto* ui = hud()) ui->Hide_Price();
        setShown(Pick_button, false, "Pick_button");
        return;
    }
    engine::GameObject& object = *hit->gameObject;
    const int scene = gameObject().scene().buildIndex();

    if (object.layer() == kCollectableLayer) {
        auto* collectable = object.getComponent<CollectableScript>();
        auto* body = object.getComponent<engine::Rigidbody>();
        if (!collectable || !body) {
            sceneFault(object, std::string("is on the collectables' layer 18 but has no ") +
                                   (!collectable ? "CollectableScript" : "rigid body") + "; it is not offered");
            return;
        }
        setShown(Pick_button, true, "Pick_button");
        setShown(drop_button, false, "drop_button");
        setShown(Eat_Button, false, "Eat_Button");
        Hide_OpenDoor();
        if (auto* ui = hud()) ui->Show_Price(collectable->priceReward, object.name());
        Object_toPick = &object;
        rb_objecttoPick = body;
        return;
    }

    if (object.layer() == kLockableLeafLayer) {
        // The door branch leaves the pick button and the price label as they are.
        engine::GameObject* leafParent = object.parent();
        Door* door = leafParent ? leafParent->getComponent<Door>() : nullptr;
        if (!door) {
            sceneFault(object, "is a lockable door leaf (layer 19) but its parent carries no Door; it is not offered");
            return;
        }
        if (!door->opened && !door->locked) {
            Show_OpenDoor();
            doorToOpen = leafParent;
        } else if (door->locked && !door->opened) {
            if (isPickLockScene(scene)) {
                if (pick_lock) pick_lock->setActive(true);
                else missing("pick_lock");
                locked_door = leafParent;
            }
        }
        // An opened door offers nothing, in every scene.
        return;
    }

    Hide_OpenDoor();
    setShown(Pick_button, false, "Pick_button");
    if (auto* ui = hud()) ui->Hide_Price();
    if (isPickLockScene(scene) && pick_lock && pick_lock->activeInHierarchy()) pick_lock->setActive(false);
}

void Game_controller::level11Probe(const engine::RaycastHit* hit) {
    if (!hit || Door_Found || hit->gameObject->name() != "door_3") return;
    engine::Component* script = Level11_manages.get();
    if (!script) script = gameObject().scene().findComponentByTypeName("Level11_manager");
    if (!script) {
        missing("Level11_manages (no Level11_manager in the scene; \"door_3\" is not noted)");
        return;
    }
    const engine::Reflection fields = script->reflection();
    const engine::FieldAccess* played = fields.findField("Sound_played");
    if (!played) {
        missing("Level11_manages.Sound_played");
        return;
    }
    if (played->get() == "true") Door_Found = true;
}

void Game_controller::innerDoorProbe(const engine::RaycastHit* hit) {
    if (!hit) {
        // No door within reach: its button does not linger.
        if (open_button && open_button->gameObject().activeSelf()) setShown(open_button, false, "open_button");
        return;
    }
    if (hit->gameObject->layer() == kInnerDoorLayer) {
        // A door that stands open already is not offered again.
        if (const DoorSwing* swing = hit->gameObject->getComponent<DoorSwing>(); swing && swing->isOpen()) {
            setShown(open_button, false, "open_button");
            return;
        }
        if (!Door_opened || anotherDoorMayOpen(*hit->gameObject)) {
            Door_toOpenClose = hit->gameObject;
            setShown(open_button, true, "open_button");
        }
        return;
    }
    setShown(open_button, false, "open_button");
}

engine::GameObject* Game_controller::offeredThing() const {
    auto shown = [](const engine::Ref<engine::Button>& b) { return b && b->gameObject().activeInHierarchy(); };
    if (shown(Pick_button) && !Picked_Up && Object_toPick) return Object_toPick.get();
    if (openDoorBtn && openDoorBtn->activeInHierarchy() && doorToOpen) return doorToOpen.get();
    if (pick_lock && pick_lock->activeInHierarchy() && locked_door) return locked_door.get();
    if ((shown(open_button) || shown(open_mainGateButton) || shown(Peek_nutton)) && Door_toOpenClose)
        return Door_toOpenClose.get();
    return nullptr;
}

bool Game_controller::anotherDoorMayOpen(const engine::GameObject& door) const {
    // With swings to go by, a door standing open elsewhere blocks no other one: a closed door
    // that is at rest is offered, one that stands open is not (it is open already). Only a door
    // in motion holds the others back.
    const DoorSwing* swing = door.getComponent<DoorSwing>();
    if (!swing || swing->isOpen() || swing->swinging()) return false;
    if (shutPending_ || !Door_toOpenClose || Door_toOpenClose->layer() != kInnerDoorLayer) return false;
    const DoorSwing* current = Door_toOpenClose->getComponent<DoorSwing>();
    return current && current != swing && !current->swinging();
}

void Game_controller::mainDoorProbe(const engine::RaycastHit* hit) {
    const int layer = hit ? hit->gameObject->layer() : -1;
    // An offer not taken is withdrawn once the main door is out of reach (the player walked in
    // some other way, or away), so the button never lingers inside the house.
    if (layer != kMainDoorLayer && open_mainGateButton && open_mainGateButton->gameObject().activeSelf()) {
        setShown(open_mainGateButton, false, "open_mainGateButton");
        Door_opened = false;
    }
    if (!hit) return;
    if (layer == kMainDoorLayer && !Door_opened && !NeedtoPeek_first && PlayertoOpen_mainDoor && !Main_doorOpened) {
        // The offer stands while the main door is ahead, until the button is pressed.
        Door_toOpenClose = hit->gameObject;
        setShown(open_mainGateButton, true, "open_mainGateButton");
        Door_opened = true;
    } else if (layer == kPeekLayer && !Door_opened) {
        Door_toOpenClose = hit->gameObject;
        if (NeedtoPeek_first) setShown(Peek_nutton, true, "Peek_nutton");
    }
}

}  // namespace game
