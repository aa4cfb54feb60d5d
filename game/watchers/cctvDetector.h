#pragma once
// A security camera's watched volume: the player walking in sounds the camera's alarm (the clip of
// its audio source) and loses the day through the level timer; the alarm is switched off 2.5 s of
// game time later.
#include "engine/core/Component.h"
#include "game/watchers/SceneFaults.h"

namespace game {

class cctvDetector : public engine::Component {
    TT_COMPONENT(cctvDetector)
public:
    static constexpr double kAlarmFor = 2.5;

    void OffAlarm();

    void OnTriggerEnter(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;

private:
    SceneFaults faults_;
};

}  // namespace game
