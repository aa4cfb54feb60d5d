/*
 * Turns a trigger contact with the player into a stop: sets the reflected `halted` and switches
 * off the Vehicle on the same object, if there is one.
 */
#include "scenes/kit/VehicleBrake.h"

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/physics/Collider.h"
#include "game/Names.h"
#include "game/scenery/Vehicle.h"

namespace scenes::kit {

void VehicleBrake::OnTriggerEnter(engine::Collider& other) {
    if (!other.gameObject().compareTag(game::tags::Player)) return;
    halted = true;
    if (auto* vehicle = gameObject().getComponent<game::Vehicle>()) vehicle->setEnabled(false);
}

void VehicleBrake::reflect(engine::Reflector& r) { r.field("halted", halted); }

}  // namespace scenes::kit
