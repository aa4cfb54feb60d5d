#pragma once
// The level's game-start flag: true while a day is being played. The level timer only counts and
// the cash target only completes the level while it is set. Class-wide, so it outlives scenes.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class GameManager : public engine::Component {
    TT_COMPONENT(GameManager)
public:
    static bool gameStart;
    static engine::Ref<GameManager> instance;
    // The manager of the scene last loaded, or null.
    static GameManager* Instance() { return instance.get(); }

    void Game_Start();
    void Game_Start_False();

    void Awake() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
