/*
 * Holds the class-wide flag that says whether play is running, and the manager through which
 * others set it.
 */
#include "game/player/GameManager.h"

#include "engine/core/Statics.h"

namespace game {

bool GameManager::gameStart = false;
engine::Ref<GameManager> GameManager::instance;

namespace {
const engine::Statics::Registration resetGameManager([] {
    GameManager::gameStart = false;
    GameManager::instance.reset();
});
}  // namespace

// The latest manager to wake takes over, and gameStart keeps whatever value it had.
void GameManager::Awake() { instance = this; }

void GameManager::Game_Start() { gameStart = true; }
void GameManager::Game_Start_False() { gameStart = false; }

void GameManager::reflect(engine::Reflector& r) {
    r.field("gameStart", gameStart);
    r.operation("Game_Start", [this] { Game_Start(); });
    r.operation("Game_Start_False", [this] { Game_Start_False(); });
}

}  // namespace game
