#pragma once
// What every level script shares: the finish routine Quick_Finish (wait W seconds of real time,
// then set the player controller's MissionAccomplished), started at most once through a once-flag
// of the script's own, and one scene-fault line for each reference its scene left empty, after
// which the step that needs it is skipped. Scripts name their references alike: Game_Controls,
// Neighbour_Controls, Player_search, anim_Neighbour, Outside_Throwing, Level_Clears, Level_Fails.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/watchers/SceneFaults.h"

namespace game {

class Game_controller;
class Neighbour_controller;
class SearchPoints;
class Searching_forPlayer;

class Level_script : public engine::Component {
public:
    // Waits `wait` seconds of real time, then sets MissionAccomplished of `player`. It goes on even
    // if the player is caught meanwhile: the cleared and the failed flows then both run.
    engine::Routine Quick_Finish(engine::Ref<Game_controller> player, double wait);

protected:
    // Starts Quick_Finish on this script unless `onceFlag` is set, and sets it.
    void finishOnce(bool& onceFlag, const engine::Ref<Game_controller>& player, double wait);

    // The patrol search points of this script, when its scene set the neighbour and his search.
    void patrolSearches(const SearchPoints& points, const engine::Ref<Neighbour_controller>& neighbour,
                        const engine::Ref<Searching_forPlayer>& search, bool& flag);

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
