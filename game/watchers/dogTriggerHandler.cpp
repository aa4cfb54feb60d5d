/*
 * Turns the player's entry and exit into one shared switch on the dog's box collider, ignoring
 * colliders with another tag.
 */
#include "game/watchers/dogTriggerHandler.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/Names.h"

namespace game {

void dogTriggerHandler::detection(bool on) {
    if (!dog) return;
    // Looks up the box type alone, so a capsule on the dog keeps working while detection is off.
    if (auto* box = dog->getComponent<engine::BoxCollider>()) box->setEnabled(on);
}

void dogTriggerHandler::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::Player)) detection(false);
}

void dogTriggerHandler::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().compareTag(tags::Player)) detection(true);
}

void dogTriggerHandler::reflect(engine::Reflector& r) { r.field("dog", dog); }

}  // namespace game
