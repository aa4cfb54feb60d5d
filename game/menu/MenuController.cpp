#include "game/menu/MenuController.h"

#include "engine/core/Statics.h"

namespace game {

bool MenuController::Calledfrom_LevelsNext = false;

namespace {
const engine::Statics::Registration resetMenuController([] { MenuController::Calledfrom_LevelsNext = false; });
}  // namespace

}  // namespace game
