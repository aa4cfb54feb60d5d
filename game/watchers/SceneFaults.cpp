/*
 * Lets a fault through to the log only when its text is new to the set, so the wording itself is
 * the key.
 */
#include "game/watchers/SceneFaults.h"

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace game {

bool SceneFaults::report(const engine::Component& c, const std::string& what) {
    if (!seen_.insert(what).second) return false;
    engine::Log::warn(std::string("scene fault: ") + c.typeName() + " on \"" + c.gameObject().name() + "\": " + what);
    return true;
}

}  // namespace game
