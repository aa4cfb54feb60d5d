/*
 * Ends a lost day: it records the loss at once, waits, then shows the reason and the panel, hides
 * the player's rig, silences the sounds and freezes the game.
 */
#include "game/levels/Level_failed.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/levels/DayOutcome.h"
#include "game/player/Sound_controller.h"

namespace game {

engine::Routine Level_failed::MissionFailed(float time, FailCause why) {
    if (Failed_once) co_return;
    // Marked before the wait, so the day already counts as lost while the panel is still to come.
    DayOutcome::current().markLost();
    // The routine may be hosted elsewhere (the neighbour, the player): this component can be
    // gone by the time the wait is over.
    const engine::Ref<Level_failed> self(this);
    co_await engine::RealSeconds(time);
    if (!self) co_return;

    cause = why;
    // A missing reason text is passed over without a log line, unlike the three references below.
    if (Failed_reason) Failed_reason->text = failLine(why);
    if (Failed_panel) Failed_panel->setActive(true);
    else engine::Log::info("Level_failed: no Failed_panel to show");
    if (Third_person_Controller) Third_person_Controller->setActive(false);
    else engine::Log::info("Level_failed: no Third_person_Controller to hide");
    if (Sound_controls) Sound_controls->StopallSounds = true;
    else engine::Log::info("Level_failed: no Sound_controls to silence");
    engine::Time::setTimeScale(0.0f);
    // Raised last, so the check at the top turns away calls made after the failure has been shown.
    Failed_once = true;
}

void Level_failed::reflect(engine::Reflector& r) {
    r.field("Failed_panel", Failed_panel);
    r.field("Third_person_Controller", Third_person_Controller);
    r.field("Sound_controls", Sound_controls);
    r.field("Failed_once", Failed_once);
    r.field("Failed_reason", Failed_reason);
    r.field("cause", cause);
    // Callers by name pass only the time, so the cause is the declared default, and the routine is
    // hosted on this component.
    r.operation("MissionFailed", [this](float time) { startRoutine(MissionFailed(time)); });
}

}  // namespace game
