#pragma once
// Day 15: two keys, the second one held, and the front door opened. A front door opened before
// any key counts as not opened (once); the first key leaves the player holding none and shows the
// front door closed. When the day is won, the front door shuts for good 5 s later, as the day
// clears.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/Level_script.h"

namespace engine {
class GameObject;
}

namespace game {

class Level15_manager : public Level_script {
    TT_COMPONENT(Level15_manager)
public:
    static constexpr double kFinishWait = 5.0;
    static constexpr double kDoorWait = 5.0;

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<engine::GameObject> Door_Closed_Object;
    engine::Ref<engine::GameObject> Door_Open_Object;
    engine::Ref<engine::GameObject> Door_CloseAgainObject;
    bool Call_Once = false;  // the scene may preset it
    bool Only_OnePicked = false;
    bool CalledOnce = false;

    // Waits 5 s of real time, then shows the door shut again, hides the open and the closed one and
    // enables the sound source on the script's object.
    engine::Routine Close_The_MaindoorOneFinalTime();

    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    void show(const engine::Ref<engine::GameObject>& object, const char* field, bool shown);
};

}  // namespace game
