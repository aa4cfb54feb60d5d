/*
 * Runs a level's clock and its failure sequence. Awake clears the game-start flag, so the clock
 * stands still until other code sets it. Update then counts Timer down and calls Game_Fail when it
 * has run out. Game_Fail marks the day lost, stops the clock and schedules Show_FialScreen, which
 * fills in and shows the panel from the cause kept in failCause.
 */
#include "game/levels/TimeManager.h"

#include <climits>
#include <cmath>
#include <cstdio>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/levels/CollectionManager.h"
#include "game/levels/DayOutcome.h"
#include "game/player/GameManager.h"
#include "game/player/Game_controller.h"

namespace game {

engine::Ref<TimeManager> TimeManager::instance;

namespace {
// The static reference outlives a single scene, so its reset is registered with the engine's
// statics.
const engine::Statics::Registration resetTimeManager([] { TimeManager::instance.reset(); });
constexpr float kWarningBelow = 20.0f;
constexpr float kWarningOffBelow = 1.0f;
constexpr double kFailScreenDelay = 2.0;
// Whole seconds, truncated; nothing left below zero, and a scene value beyond the int range is
// the largest one.
int wholeSeconds(float secondsLeft) {
    // Converting a float beyond the int range is undefined in C++. INT_MAX as a float rounds up to
    // 2147483648, so this test catches every value too large to fit. NaN fails both comparisons
    // and gives 0.
    if (secondsLeft >= static_cast<float>(INT_MAX)) return INT_MAX;
    return secondsLeft > 0 ? static_cast<int>(secondsLeft) : 0;
}
}  // namespace

std::string TimeManager::formatTime(float secondsLeft) {
    const int whole = wholeSeconds(secondsLeft);
    char buf[32];
    // Two digits are a minimum, not a limit: 6000 s gives "100:00". The largest int gives
    // "35791394:07", which fits the buffer easily.
    std::snprintf(buf, sizeof buf, "%02d:%02d", whole / 60, whole % 60);
    return buf;
}

void TimeManager::Awake() {
    instance = this;
    GameManager::gameStart = false;
}

void TimeManager::Update() {
    if (!GameManager::gameStart) return;
    // A cleared day is won: its time left stops, and runs out into no failure on the way to the
    // cleared panel.
    if (const Game_controller* player = Game_controller::Instance(); player && player->MissionAccomplished) return;
    // A booked outcome stops the clock as well, before the test below can start a failure.
    if (DayOutcome::current().booked()) return;
    // Tested before this frame's time is taken off, so a Timer that drops to zero or below fails
    // the day in the next frame.
    if (!(Timer > 0)) {  // NaN counts as run out
        Game_Fail();
        return;
    }
    const int whole = wholeSeconds(Timer);
    minutes = whole / 60;
    seconds = whole % 60;
    if (TimerText) TimerText->text = formatTime(Timer);

    Timer -= engine::Time::deltaTime();

    // The warning fires once, in the first frame that leaves Timer below 20; exactly 20 does not
    // count. The else branch hides the sound's object again for the last second, while the red
    // text and the animator stay on. A Timer that starts at 0.5 still gets the warning for one
    // frame before it is hidden.
    if (Timer < kWarningBelow && !warned) {
        warned = true;
        if (warning_source) warning_source->setActive(true);
        if (Timer_animator) Timer_animator->setEnabled(true);
        if (TimerText) TimerText->color = engine::Color{1, 0, 0, 1};
    } else if (Timer < kWarningOffBelow) {
        if (warning_source) warning_source->setActive(false);
    }
}

void TimeManager::Game_Fail(FailCause cause) {
    DayOutcome::current().markLost();
    // Later calls keep the first cause, so a dog's catch during the delay does not rename a
    // failure by time.
    if (!failing_) failCause = cause;
    failing_ = true;
    // Without this, Update could reach the run-out test again in later frames and schedule more
    // screens.
    GameManager::gameStart = false;
    invoke("Show_FialScreen", kFailScreenDelay);
}

void TimeManager::Show_FialScreen() {
    // The cash texts are refreshed before the failure screen is made visible.
    if (CollectionManager* cash = CollectionManager::Instance()) cash->Asign_Text();

    if (failTitleText) failTitleText->text = failTitle(failCause);
    if (failReasonText) failReasonText->text = failLine(failCause);
    if (failScreen) failScreen->setActive(true);
    else engine::Log::info("TimeManager: no failScreen to show");
    for (auto& o : objectsHideWhenOver)
        if (o) o->setActive(false);

    Game_controller* player = Game_controller::Instance();
    // Falls back to a search of the scene when no controller is registered as the instance.
    if (!player) player = engine::scene::findObjectOfType<Game_controller>();
    if (player) player->Idle();
    else engine::Log::info("TimeManager: no Game_controller to idle");

    if (engine::GameObject* hats = engine::scene::find("White_Hats")) hats->setActive(false);

    if (auto* source = getComponent<engine::AudioSource>()) {
        // A source without a clip stays silent and is not logged; only a missing source is.
        if (source->clip) source->playOneShot(source->clip);
    } else {
        engine::Log::info("TimeManager: no AudioSource for the failure sound");
    }
}

void TimeManager::reflect(engine::Reflector& r) {
    r.field("Timer", Timer);
    r.field("TimerText", TimerText);
    r.field("minutes", minutes);
    r.field("seconds", seconds);
    r.field("warned", warned);
    r.field("warning_source", warning_source);
    r.field("Timer_animator", Timer_animator);
    r.field("failScreen", failScreen);
    r.field("objectsHideWhenOver", objectsHideWhenOver);
    r.field("failTitleText", failTitleText);
    r.field("failReasonText", failReasonText);
    r.field("failCause", failCause);
    r.operation("Game_Fail", [this] { Game_Fail(); });
    r.operation("Show_FialScreen", [this] { Show_FialScreen(); });
}

}  // namespace game
