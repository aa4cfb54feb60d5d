#pragma once
// The level timer of the timed levels: counts the time left down while the day is being played,
// shows it as minutes:seconds, raises a warning below 20 s and ends the run when it is up. The
// guard dog and the security camera end the run through Game_Fail too.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/levels/FailCause.h"

namespace engine {
class Animator;
class GameObject;
class Text;
}  // namespace engine

namespace game {

class TimeManager : public engine::Component {
    TT_COMPONENT(TimeManager)
public:
    // The timer of the current scene, or null.
    static engine::Ref<TimeManager> instance;
    static TimeManager* Instance() { return instance.get(); }

    float Timer = 100.0f;  // seconds left
    engine::Ref<engine::Text> TimerText;
    int minutes = 0;
    int seconds = 0;
    bool warned = false;
    engine::Ref<engine::GameObject> warning_source;  // carries the warning sound; hidden until the warning
    engine::Ref<engine::Animator> Timer_animator;    // enabled at the warning
    engine::Ref<engine::GameObject> failScreen;
    std::vector<engine::Ref<engine::GameObject>> objectsHideWhenOver;
    engine::Ref<engine::Text> failTitleText;   // the failure screen's title and its line, which
    engine::Ref<engine::Text> failReasonText;  // name the cause
    FailCause failCause = FailCause::OutOfTime;  // the cause of the first Game_Fail


    // Ends the run as failed: clears the game-start flag and shows the failure screen 2 s of game
    // time later. Every call schedules the screen again; the screen names the first call's cause
    // (the timer's own is the time running out, the dog and the camera name theirs).
    void Game_Fail(FailCause cause = FailCause::OutOfTime);
    // Refreshes the cash collector's texts, shows the failure screen, hides the HUD parts, idles
    // the player, hides "White_Hats" and plays the timer's own sound once.
    void Show_FialScreen();

    // "{0:00}:{1:00}" of whole seconds: 100 gives "01:40", 59.9 gives "00:59".
    static std::string formatTime(float secondsLeft);

    void Awake() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    bool failing_ = false;
};

}  // namespace game
