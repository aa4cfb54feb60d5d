/*
 * Starts the alarm, fails the day and schedules the switch-off in a single trigger entry. A
 * missing audio source or timer is reported and the remaining steps still run.
 */
#include "game/watchers/cctvDetector.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/TimeManager.h"
#include "game/Names.h"

namespace game {

void cctvDetector::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != objects::Player) return;
    if (auto* alarm = gameObject().getComponent<engine::AudioSource>()) {
        // A second entry while the alarm sounds does not start the clip over.
        if (!alarm->isPlaying()) alarm->play();
    } else {
        faults_.report(*this, "the camera has no audio source; no alarm sounds");
    }
    if (TimeManager* timer = engine::scene::findObjectOfType<TimeManager>()) timer->Game_Fail();
    else faults_.report(*this, "no active TimeManager in the scene; the camera does not fail the day");
    // The string is the operation name registered in reflect, so the two have to be renamed
    // together.
    invoke("OffAlarm", kAlarmFor);
}

void cctvDetector::OffAlarm() {
    if (auto* alarm = gameObject().getComponent<engine::AudioSource>()) alarm->setEnabled(false);
}

void cctvDetector::reflect(engine::Reflector& r) { r.operation("OffAlarm", [this] { OffAlarm(); }); }

}  // namespace game
