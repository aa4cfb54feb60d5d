#pragma once
// The failed flow of a level: after a wait in real time it shows the failure panel, hides the
// player, silences the level and freezes the game. Started by whoever ends the day (the
// neighbour's catch, a vehicle hit, a level script); the caller hosts the routine.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/FailCause.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Sound_controller;

class Level_failed : public engine::Component {
    TT_COMPONENT(Level_failed)
public:
    engine::Ref<engine::GameObject> Failed_panel;
    engine::Ref<engine::GameObject> Third_person_Controller;
    engine::Ref<Sound_controller> Sound_controls;
    bool Failed_once = false;
    engine::Ref<engine::Text> Failed_reason;  // the panel's line saying why the day was lost
    FailCause cause = FailCause::Caught;      // the cause the panel shows

    // Does nothing when the panel has been shown already (tested before the wait only). Otherwise
    // the day counts as lost from then on (DayOutcome), and after `time` seconds of real time it
    // shows the panel, hides the player, stops all sounds, sets the time scale to 0 and sets
    // Failed_once. Start it with startRoutine on the caller. The panel names `cause`.
    engine::Routine MissionFailed(float time, FailCause cause = FailCause::Caught);

    void reflect(engine::Reflector& r) override;
};

}  // namespace game
