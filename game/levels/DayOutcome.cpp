/*
 * Latches a scene's outcome in two flags, so the first clearing path to call bookCleared writes
 * the progress.
 */
#include "game/levels/DayOutcome.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "game/state/Progress.h"

namespace game {

DayOutcome& DayOutcome::current() { return engine::Engine::get().activeScene().system<DayOutcome>(); }

bool DayOutcome::bookCleared(int xpAward) {
    // Comes before the lost test, so repeat calls after a booking return quietly.
    if (booked_) return false;
    if (lost_) {
        engine::Log::info("DayOutcome: the day was lost before it was cleared; no progress booked");
        return false;
    }
    booked_ = true;
    Progress::recordLevelCompleted(scene_.buildIndex(), xpAward);
    return true;
}

}  // namespace game
