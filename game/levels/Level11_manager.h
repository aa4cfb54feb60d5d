#pragma once
// Day 11: throw more than ten things out of the house; 2 s after the eleventh the baby's voice
// starts and the door "door_3" stops being a door for the look probes; finding that door (the
// player controller's level-11 probe sets Door_Found) clears the day 3 s later.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/Level_script.h"

namespace engine {
class AudioSource;
class GameObject;
}  // namespace engine

namespace game {

class OutSideHouse;

class Level11_manager : public Level_script {
    TT_COMPONENT(Level11_manager)
public:
    static constexpr double kFinishWait = 3.0;
    static constexpr double kBabyAfter = 2.0;
    static constexpr int kThrowsBeyond = 10;
    static constexpr int kPlainLayer = 0;

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<OutSideHouse> Outside_Throwing;
    engine::Ref<engine::AudioSource> Baby_Voice_Source;
    engine::Ref<engine::GameObject> Door_toRemovelayer;
    bool Sound_played = false;  // read by the player controller's level-11 probe
    bool Call_Once = false;
    bool CalledOnce = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine babyVoice();
};

}  // namespace game
