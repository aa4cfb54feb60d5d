#pragma once
// Day 14: take the key and open the front door; the day clears 5 s later. Taking the key changes
// the baby's sounds at once: the first of the script's own sources stops, the laughing one (the
// second) starts.
#include <vector>

#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"

namespace engine {
class AudioSource;
}

namespace game {

class Level14_manager : public Level_script {
    TT_COMPONENT(Level14_manager)
public:
    static constexpr double kFinishWait = 5.0;

    engine::Ref<Game_controller> Game_Controls;
    std::vector<engine::Ref<engine::AudioSource>> Baby_SoundEffects;  // the object's sources, when first active
    engine::Ref<engine::AudioSource> Baby_Laughing;                   // the second of them
    bool Call_Once = false;
    bool CalledOnce = false;

    void Awake() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
