#pragma once
// What every level script shares: the finish routine Quick_Finish (wait W seconds of real time,
// then set the player controller's MissionAccomplished), started at most once through a once-flag
// of the script's own, and one scene-fault line for each reference its scene left empty, after
// which the step that needs it is skipped.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/watchers/SceneFaults.h"

namespace game {

class Game_controller;

class Level_script : public engine::Component {
public:
    // Waits `wait` seconds of real time, then sets MissionAccomplished of `player`. It goes on even
    // if the player is caught meanwhile: the cleared and the failed flows then both run.
    engine::Routine Quick_Finish(engine::Ref<Game_controller> player, double wait);

protected:
    // Starts Quick_Finish on this script unless `onceFlag` is set, and sets it.
    void finishOnce(bool& onceFlag, const engine::Ref<Game_controller>& player, double wait);

    // The target of `ref`, or null after one scene-fault line naming `field`.
    template <class T>
    T* need(const engine::Ref<T>& ref, const char* field) {
        if (T* t = ref.get()) return t;
        faults_.report(*this, std::string(field) + " is empty; skipped");
        return nullptr;
    }

    SceneFaults faults_;
};

}  // namespace game
