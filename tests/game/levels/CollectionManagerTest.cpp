// The cash of a valuables level: run and saved cash, splashes, the completion bookkeeping, the
// completed screen 2 s later and the doubling after a reward video.
#include "game/levels/CollectionManager.h"

#include <climits>

#include "LevelsFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "game/levels/AddCashSplashAnim.h"
#include "game/levels/PrefabManager.h"
#include "game/levels/TimeManager.h"
#include "game/state/Keys.h"

namespace levelstest {
namespace {

using game::AddCashSplashAnim;
using game::CollectionManager;
using game::GameManager;
using game::PrefabManager;
using game::TimeManager;
namespace keys = game::keys;

// Stands in for the advert component: counts the requests it is asked for.
class AdsCallerManager : public Component {
    TT_COMPONENT(AdsCallerManager)
public:
    int requests = 0;
    void reflect(Reflector& r) override {
        // Show_Rewarded_Video reaches this component through the reflected name, not through a
        // typed call, so the string must stay exactly as written. The count goes up nowhere else.
        r.operation("RewardedAdShowMultiple", [this] { ++requests; });
    }
};

// Each test calls load itself, so that saved values such as XP or RobbedHouses can be put in Prefs
// before the first frame reads them.
class CollectionManagerTest : public LevelsTest {
protected:
    // Leaves the scene one frame old with play running. buildIndex is the level's number in the
    // bookkeeping: a clear at 3 can set RobbedHouses to 3. Without withAds no advert component
    // exists and ads stays null.
    void load(int buildIndex = 3, bool withAds = false) {
        Engine::get().loadFixture(
            [&](Scene& s) {
                GameObject& canvas = s.createObject("Canvas");
                canvas.addComponent<Canvas>();
                GameObject& counter = s.createObject("CashCounter", &canvas);
                auto& counterRect = counter.addComponent<UiRect>();
                counterRect.anchorMin = counterRect.anchorMax = {1, 1};
                counterRect.position = {-150, -50};
                cash0 = &counter.addComponent<Text>();
                cash1 = &text(s, "CashOnScreen", &canvas);
                items = &text(s, "Items", &canvas);
                xpText = &text(s, "Xp", &canvas);
                splashes = &s.createObject("Splashes", &canvas);
                splashes->addComponent<UiRect>();
                hud = &s.createObject("PlayPanel", &canvas);
                completed = &hidden(s, "CompletedScreen");
                doubleBtn = &s.createObject("DoubleButton");
                warning = &s.createObject("Warning");

                GameObject& managers = s.createObject("Managers");
                auto& pm = managers.addComponent<PrefabManager>();
                // A factory, not an object: it builds a new splash when called. The Label is the
                // splash's only child, which is why the flight test can read the amount from
                // children().front().
                pm.cashPref = [](Scene& sc) -> GameObject& {
                    GameObject& g = sc.createObject("CashSplash");
                    g.addComponent<UiRect>();
                    g.addComponent<AddCashSplashAnim>();
                    sc.createObject("Label", &g).addComponent<Text>();
                    return g;
                };
                timer = &managers.addComponent<TimeManager>();
                timer->warning_source = warning;

                GameObject& g = s.createObject("Collector");
                sound = &g.addComponent<AudioSource>();
                sound->clip = longClip("level_complete");
                cm = &g.addComponent<CollectionManager>();
                // The entries differ by place: the first shows the run cash over the target, as
                // 40/100, the second the run cash alone, as 40.
                cm->cashText = {Ref<Text>(cash0), Ref<Text>(cash1)};
                cm->itemsCollected = {Ref<Text>(items)};
                cm->xp = {Ref<Text>(xpText)};
                cm->uiCashSplashParent = splashes;
                cm->completedScreen = completed;
                cm->objectHideWhenClear = {Ref<GameObject>(hud)};
                cm->rewarded_btn = doubleBtn;
                if (withAds) {
                    GameObject& a = s.createObject("Ads");
                    ads = &a.addComponent<AdsCallerManager>();
                }
            },
            buildIndex);
        // The first frame has to pass before the counters hold their texts. gameStart is a static
        // flag, so it is set for each load; while it is false a pickup pays but completes nothing.
        frames(1);
        GameManager::gameStart = true;  // the objective screen closed
    }

    // Looked up afresh on each call, since a splash is removed at the end of its flight and a kept
    // pointer would outlive it.
    std::vector<AddCashSplashAnim*> liveSplashes() const {
        return Engine::get().activeScene().findObjectsOfType<AddCashSplashAnim>();
    }

    Text *cash0 = nullptr, *cash1 = nullptr, *items = nullptr, *xpText = nullptr;
    GameObject *splashes = nullptr, *hud = nullptr, *completed = nullptr, *doubleBtn = nullptr, *warning = nullptr;
    TimeManager* timer = nullptr;
    AudioSource* sound = nullptr;
    CollectionManager* cm = nullptr;
    AdsCallerManager* ads = nullptr;
};

TEST_F(CollectionManagerTest, FirstFrameShowsTheCounters) {
    Prefs::setInt(keys::XP, 70);
    load();
    EXPECT_EQ(CollectionManager::Instance(), cm);
    EXPECT_EQ(cash0->text, "0/100");
    EXPECT_EQ(cash1->text, "0");
    EXPECT_EQ(items->text, "0");
    EXPECT_EQ(xpText->text, "70");
}

TEST_F(CollectionManagerTest, ReachingTheTargetCompletesTheLevelAndShowsTheScreenLater) {
    load(3);
    const char* expected[] = {"40/100", "80/100", "110/100"};
    // The running sums are 40, 80 and 110: the last pickup steps over the target of 100, so the
    // test also shows that the excess is kept, not cut to the target.
    const int values[] = {40, 40, 30};
    for (int i = 0; i < 3; ++i) {
        cm->Add_Cash(values[i]);
        EXPECT_EQ(cash0->text, expected[i]);
        if (i < 2) {
            EXPECT_TRUE(GameManager::gameStart);
            EXPECT_EQ(Prefs::getInt(keys::XP), 0);
        }
        frames(1);
    }
    EXPECT_EQ(cash1->text, "110");
    EXPECT_EQ(items->text, "3");
    EXPECT_EQ(Prefs::getInt(keys::Cash), 110);
    EXPECT_EQ(Prefs::getInt(keys::XP), 25);
    EXPECT_EQ(xpText->text, "25");
    // The two keys move by different rules: RobbedHouses takes the build index, 3, while
    // CompletedLevel steps up by one from its default of 1.
    EXPECT_EQ(Prefs::getInt(keys::RobbedHouses), 3);
    EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), 2);
    EXPECT_FALSE(GameManager::gameStart);  // the timer stops

    // At 60 frames a second the loop's last frame and these make 111, or 1.85 s, still short of
    // the 2 s wait; the next 12 make 123, or 2.05 s, just past it.
    frames(110);
    EXPECT_FALSE(completed->activeSelf());
    EXPECT_TRUE(hud->activeSelf());
    frames(12);
    EXPECT_TRUE(completed->activeSelf());
    EXPECT_FALSE(hud->activeSelf());
    EXPECT_FALSE(warning->activeSelf());
    EXPECT_EQ(sound->oneShots().size(), 1u);

    // Further pickups still pay, but complete nothing again.
    cm->Add_Cash(10);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 120);
    EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), 2);
    EXPECT_EQ(Prefs::getInt(keys::XP), 25);
}

TEST_F(CollectionManagerTest, OlderLevelLeavesRobbedHousesButMovesTheContinueTarget) {
    Prefs::setInt(keys::RobbedHouses, 5);
    Prefs::setInt(keys::CompletedLevel, 6);
    load(3);
    // One pickup of exactly 100 is enough: reaching the target counts, not only passing it.
    // RobbedHouses keeps its 5 against this level's 3, while CompletedLevel goes from 6 to 7
    // though level 3 was played.
    cm->Add_Cash(100);
    EXPECT_EQ(Prefs::getInt(keys::RobbedHouses), 5);
    EXPECT_EQ(Prefs::getInt(keys::CompletedLevel), 7);
}

TEST_F(CollectionManagerTest, NothingCompletesWhilePlayHasNotStartedOrHasEnded) {
    load(3);
    GameManager::gameStart = false;  // objective screen open, or the timer failed the level
    cm->Add_Cash(150);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 150);
    EXPECT_EQ(cash0->text, "150/100");
    EXPECT_EQ(Prefs::getInt(keys::XP), 0);
    // The key has to be absent: reading its value could return a default and hide whether anything
    // was written.
    EXPECT_FALSE(Prefs::hasKey(keys::CompletedLevel));
    frames(150);
    EXPECT_FALSE(completed->activeSelf());
}

TEST_F(CollectionManagerTest, DoublingPaysTheRunAgainAndHidesTheButton) {
    load(3, true);
    cm->Add_Cash(40);
    cm->Add_Cash(40);
    cm->Add_Cash(30);
    frames(130);
    cm->Show_Rewarded_Video();
    EXPECT_TRUE(cm->gameplay_rewarded_ad);
    EXPECT_EQ(ads->requests, 1);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 110);  // nothing until the video reports back

    // Called by hand in place of the video's report. The run's 110 is paid a second time into both
    // totals, 110 + 110 = 220, and the advert flag stays set.
    cm->Double_Up_Coins();
    EXPECT_EQ(Prefs::getInt(keys::Cash), 220);
    EXPECT_EQ(cm->collectedCash, 220);
    EXPECT_EQ(cash0->text, "220/100");
    EXPECT_FALSE(doubleBtn->activeSelf());
    EXPECT_TRUE(cm->gameplay_rewarded_ad);
}

TEST_F(CollectionManagerTest, RewardRequestWithoutAdvertsIsLoggedNotFatal) {
    load(3);
    cm->Show_Rewarded_Video();
    EXPECT_TRUE(cm->gameplay_rewarded_ad);
    EXPECT_TRUE(Log::contains("no AdsCallerManager"));
}

TEST_F(CollectionManagerTest, SavedCashSaturatesInsteadOfWrapping) {
    Prefs::setInt(keys::Cash, INT_MAX - 10);
    load(3);
    cm->targetCash = INT_MAX;
    // INT_MAX - 10 plus 40 would pass the top of int by 30, and signed overflow is undefined in
    // C++, so the sum has to stop at INT_MAX.
    cm->Add_Cash(40);
    EXPECT_EQ(Prefs::getInt(keys::Cash), INT_MAX);
    cm->collectedCash = INT_MAX - 1;
    cm->Double_Up_Coins();
    EXPECT_EQ(cm->collectedCash, INT_MAX);
    EXPECT_EQ(Prefs::getInt(keys::Cash), INT_MAX);
}

TEST_F(CollectionManagerTest, SplashFliesToTheCounterAndVanishes) {
    load(3);
    cm->Add_Cash(25);
    auto live = liveSplashes();
    ASSERT_EQ(live.size(), 1u);
    AddCashSplashAnim* splash = live.front();
    EXPECT_EQ(splash->gameObject().parent(), splashes);
    EXPECT_EQ(splash->gameObject().children().front()->getComponent<Text>()->text, "+25");
    EXPECT_EQ(splash->pos.get(), &cash0->gameObject());

    // 61 frames are about 1.017 s: the flight is over but the removal at 1.02 s is not yet due.
    // The gap is barely a frame wide, so a change to either time needs this count worked out
    // again.
    frames(61);  // 1 s of flight
    ASSERT_EQ(liveSplashes().size(), 1u);
    const Vec2 at = splash->gameObject().getComponent<UiRect>()->pivotPoint();
    const Vec2 goal = cash0->gameObject().getComponent<UiRect>()->pivotPoint();
    EXPECT_NEAR(at.x, goal.x, 0.5f);
    EXPECT_NEAR(at.y, goal.y, 0.5f);

    frames(3);  // gone 1.02 s after it woke up
    EXPECT_TRUE(liveSplashes().empty());
}

TEST_F(CollectionManagerTest, MissingSplashTemplateStillBooksTheCash) {
    load(3);
    PrefabManager::Instance()->cashPref = nullptr;
    cm->Add_Cash(40);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 40);
    EXPECT_EQ(cash0->text, "40/100");
    EXPECT_TRUE(Log::contains("no PrefabManager cashPref"));
}

}  // namespace
}  // namespace levelstest
