// Game_controller: the shop tools' operations (hand-tool switch, night vision, pick lock, the two
// messages). Each writes one line naming itself to the debug log and changes nothing else.
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/player/Game_controller.h"

namespace game {

namespace {
void notYet(const std::string& operation) { engine::Log::info("Game_controller." + operation + ": not available yet"); }
}  // namespace

void Game_controller::Switch_Weapon() { notYet("Switch_Weapon"); }
void Game_controller::Activate_Night_Vision(engine::GameObject*) { notYet("Activate_Night_Vision"); }
void Game_controller::Open_door_using_pick_lock(engine::GameObject*) { notYet("Open_door_using_pick_lock"); }
void Game_controller::Purchase_Binoculors(engine::GameObject*) { notYet("Purchase_Binoculors"); }
void Game_controller::Display_unlock_lamp_message() { notYet("Display_unlock_lamp_message"); }

}  // namespace game
