#pragma once
// The cash of a valuables level: books each collectable's value to the run and to the saved cash,
// shows a "+N" splash, keeps the counters on screen, and completes the level when the run's total
// reaches the target (experience and progress written, completed screen 2 s later). A reward video
// from the completed screen pays the run's cash a second time.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/state/Progress.h"

namespace engine {
class GameObject;
class Text;
}  // namespace engine

namespace game {

class CollectionManager : public engine::Component {
    TT_COMPONENT(CollectionManager)
public:
    // The collector of the current scene, or null.
    static engine::Ref<CollectionManager> instance;
    static CollectionManager* Instance() { return instance.get(); }

    int targetCash = 100;
    int collectedCash = 0;
    int itemsCollectedCounter = 0;
    int addXpOnLevelCompleted = Progress::DefaultXpAward;
    std::vector<engine::Ref<engine::Text>> cashText;  // [0] shows collected/target
    std::vector<engine::Ref<engine::Text>> itemsCollected;
    std::vector<engine::Ref<engine::Text>> xp;
    engine::Ref<engine::GameObject> uiCashSplashParent;
    engine::Ref<engine::GameObject> completedScreen;
    std::vector<engine::Ref<engine::GameObject>> objectHideWhenClear;
    engine::Ref<engine::GameObject> rewarded_btn;
    // Shown on the cash counter once the target is reached, with a line in the HUD's popup.
    engine::Ref<engine::GameObject> targetReachedMark;
    bool gameplay_rewarded_ad = false;

    // One collectable worth `cash` picked up.
    void Add_Cash(int cash);
    void Asign_Text();
    void Spawn_CashSplash(int cash);
    // Unless play has stopped: books the day (once per scene, see DayOutcome), stops play and shows
    // the completed screen 2 s of game time later.
    void LevelCompleted();
    void Show_CompletedScreen();
    // The double-the-cash button: asks the reward-video service for a video.
    void Show_Rewarded_Video();
    // A reward video asked for here was watched to the end.
    void Double_Up_Coins();

    void Awake() override;
    void Start() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
