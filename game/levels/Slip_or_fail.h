#pragma once
// The slip-or-fail sequence of days 8 and 13. The neighbour reads in his chair; once the player's
// explosive has gone off he stands and runs his rounds, and a countdown starts: if he slips on a
// banana or oil before it ends, the day clears 5 s later; if it ends, the day fails at once. A slip
// before any explosion also stops him and clears the day. Figures of the neighbour reading,
// standing and slipped are shown by state.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class Level_failed;
class Neighbour_animationController;

class Slip_or_fail : public Level_script {
public:
    static constexpr double kFinishWait = 5.0;
    static constexpr float kCountdownEndsAt = 0.5f;

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<Neighbour_controller> Neighbour_Controls;
    engine::Ref<Searching_forPlayer> Player_search;
    engine::Ref<Neighbour_animationController> anim_Neighbour;
    engine::Ref<Level_failed> Level_Fails;
    engine::Ref<engine::GameObject> Character_whenreading;
    engine::Ref<engine::GameObject> Character_whenidle;
    engine::Ref<engine::GameObject> Character_WhenSlipped;
    engine::Ref<engine::GameObject> Text_Failed;  // shown when the countdown starts
    engine::Ref<engine::Text> Time_text;
    float Timer = 0;             // seconds of the countdown, set in the scene
    bool Start_Counter = false;  // the countdown runs
    bool Call_Once = false;
    bool Call_onceSlip = false;
    bool Call_Oneexplosion = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;

protected:
    // Between the countdown and the spotted step, each frame.
    virtual void afterCountdown(Neighbour_controller&) {}
    // Whether the spotted step also hides the slipped figure.
    virtual bool spottedHidesSlipped() const { return false; }

private:
    void countdown(const Neighbour_controller& neighbour);
    void show(const engine::Ref<engine::GameObject>& figure, const char* field, bool shown);
    void setRunning(bool running);
};

}  // namespace game
