#include "game/levels/PrefabManager.h"

#include "engine/core/Statics.h"

namespace game {

engine::Ref<PrefabManager> PrefabManager::instance;

namespace {
const engine::Statics::Registration resetPrefabManager([] { PrefabManager::instance.reset(); });
}  // namespace

void PrefabManager::Awake() { instance = this; }

// cashPref is a builder function, which has no text form to read or set by name; scenes set it
// in code.
void PrefabManager::reflect(engine::Reflector&) {}

}  // namespace game
