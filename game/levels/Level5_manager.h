#pragma once
// Day 5: take the key, which makes the cellar door a door, and eat the food; the day clears 3 s
// after both are done.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"

namespace engine {
class GameObject;
}

namespace game {

class Level5_manager : public Level_script {
    TT_COMPONENT(Level5_manager)
public:
    static constexpr double kFinishWait = 3.0;
    static constexpr int kInnerDoorLayer = 10;

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<engine::GameObject> AddLayer_to;  // becomes an inner door while the key is held
    bool Call_Once = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
