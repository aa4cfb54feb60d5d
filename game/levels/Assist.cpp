#include "game/levels/Assist.h"

#include "engine/core/Scene.h"
#include "game/levels/Slip_or_fail.h"
#include "game/levels/TimeManager.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

void Assist::apply(engine::Scene& scene) {
    // Every one, switched on or not yet: a day shows some of its watchers only later.
    for (engine::Component* c : scene.components()) {
        if (auto* s = dynamic_cast<Searching_forPlayer*>(c)) {
            s->Minimum_DistancetoPlayer *= kDistance;
            s->Playerfound_distance *= kDistance;
            s->Rotate_towardsdistance *= kDistance;
        } else if (auto* t = dynamic_cast<TimeManager*>(c)) {
            t->Timer *= kTime;
        } else if (auto* f = dynamic_cast<Slip_or_fail*>(c)) {
            f->Timer *= kTime;
        } else if (auto* gc = dynamic_cast<Game_controller*>(c)) {
            // Its countdown is a deadline unless it is the wait that clears the day.
            if (gc->Time_Based && !gc->IstimeBasedfor_Clear) gc->Totaltimefor_Level *= kTime;
        }
    }
}

}  // namespace game
