#pragma once
// The menu's daily reward button. Never claimed, it reads "Claim Now" and plays its attention
// animation once; a claim disables it and turns its text into the countdown to the end of the
// current period; the period ("LastEnergyFillTime_RewardVideo1", set on the first run and at each
// rollover) restarts once more than `hoursBetweenFill` hours have passed since its start, and each
// rollover sets the reward-video ladder back to its first step.
//
// Re-opening rule: the reward is claimable again in the frame after a rollover, except a rollover
// made in the first countdown frame after a claim. That one only catches up a late claim (made when
// its period had already run out): the period restarts there and the reward reopens when that new
// period runs out, so no period pays twice.
#include <chrono>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace game {

class DailyRewardScript : public engine::Component {
    TT_COMPONENT(DailyRewardScript)
public:
    static constexpr const char* kAnimationState = "Daily Reward Btn Animation";

    int hoursBetweenFill = 24;
    std::chrono::system_clock::time_point lastEnergyFill{};
    std::chrono::seconds timeSinceEnergyFill_update{0};
    bool reward_btn_animation_played = false;
    engine::Ref<engine::Text> timer;
    engine::Ref<engine::Button> Reward_Btn;
    engine::Ref<engine::GameObject> Box_reward_Panel;

    void Start_Timer();
    void Show_Reward_Box();

    void Start() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    bool reopened() const;
    void setTimerText(const std::string& text);
};

}  // namespace game
