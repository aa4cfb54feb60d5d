#pragma once
// The menu's reward-video ladder: five steps taken strictly in order, each for one reward video
// watched to the end (cash, XP, cash, XP, then the reward box). Taking the fifth step spends the
// one unit of energy and starts the refill countdown; once the refill period has passed the
// energy comes back and the ladder starts again at step 1. Position and energy live in the saved
// state ("Active_Reward", "EnergyBars_Reward_Video", "LastEnergyFillTime_RewardVideo").
#include <chrono>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class MenuController;

class VideoReward : public engine::Component {
    TT_COMPONENT(VideoReward)
public:
    static engine::Ref<VideoReward> instance;
    static VideoReward* Instance() { return instance.get(); }

    int maxEnergies = 1;
    int hoursBetweenFill = 24;
    int totalEne = 9;
    int energy = 0;
    std::chrono::system_clock::time_point lastEnergyFill{};
    std::chrono::seconds timeSinceEnergyFill_update{0};
    int activeRewardN0 = 7;

    engine::Ref<MenuController> aMenuController;
    std::vector<int> rewardQuantity;  // steps 1 to 4
    std::vector<engine::Ref<engine::GameObject>> rewardBtns;
    std::string tick = "check", active = "play";
    std::vector<std::string> claimed, notClaimed;
    std::vector<engine::Ref<engine::GameObject>> videoNoAvailable;
    engine::Ref<engine::GameObject> timer;  // carries the countdown text
    std::vector<engine::Ref<engine::GameObject>> objectShowWithTimer;
    std::vector<engine::Ref<engine::GameObject>> objectsShowAndHidWithTimer;
    std::vector<engine::Ref<engine::GameObject>> objectsShow_ifTimerHide;
    std::vector<engine::Ref<engine::Animator>> animatedObjectsOnOnlyRewardAvailable;
    engine::Ref<engine::GameObject> videoRewardMenu;
    engine::Ref<engine::GameObject> popUp;
    std::vector<engine::Ref<engine::GameObject>> rewardBoxesSprites;  // closed, open

    void Reward_Button_Clicked(int ch);
    void Get_Reward();
    void Show_Rewarded_Video();
    void Show_VideoRewardMenu();
    void Hide_VideoRewardMenu();
    void Show_Pop();
    void Change_ImageSprites();
    void videoNot_Available();
    void Enable_OneBtn();
    void UpdateEnergyBars();
    void ShowWithTimer();
    void HideWithTimer();
    void Asign_Quantity();
    void disable_All();
    void Shared();
    void ReduceLife();

    void Awake() override;
    void OnDestroy() override;
    void Start() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine hideAfter(engine::Ref<engine::GameObject> object, double seconds);
    engine::Routine resetImageSprites();
    engine::Routine disableAllAfter(double seconds);
    std::string countdownText() const;
};

}  // namespace game
