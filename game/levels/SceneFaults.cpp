/*
 * Warns of an empty scene reference and remembers the field's name, so that repeated reports stay
 * silent.
 */
#include "game/levels/SceneFaults.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

void SceneFaults::missing(const engine::Component& owner, std::string_view field) {
    // The owner is not part of the key, so components sharing one set would hide each other's
    // faults.
    if (!seen_.insert(std::string(field)).second) return;
    engine::Log::warn("scene fault: " + std::string(owner.typeName()) + " on \"" + owner.gameObject().name() +
                      "\": " + std::string(field) + " is empty; skipped");
}

}  // namespace game
