#pragma once
// How the day of the loaded scene has ended, kept with the scene: the progress of a cleared day
// is booked once per scene, whichever way it was cleared (the cash target or the cleared flow),
// and never for a day that was lost first. A day counts as lost from the moment its failure
// begins: a failed flow past its once-test, or the level timer's Game_Fail. Created on demand and
// gone with the scene, so a reload or a replay starts afresh.
#include "engine/core/SceneSystem.h"

namespace engine {
class Scene;
}

namespace game {

class DayOutcome : public engine::SceneSystem {
public:
    explicit DayOutcome(engine::Scene& scene) : scene_(scene) {}

    // The record of the active scene.
    static DayOutcome& current();

    // The day's failure has begun.
    void markLost() { lost_ = true; }
    // Books the level's completion (Progress::recordLevelCompleted with the scene's build index)
    // unless it was booked already in this scene or the day was lost first. True when it booked.
    bool bookCleared(int xpAward);

    bool lost() const { return lost_; }
    bool booked() const { return booked_; }

private:
    engine::Scene& scene_;
    bool lost_ = false;
    bool booked_ = false;
};

}  // namespace game
