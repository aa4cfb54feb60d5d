/*
 * Turns each pickup into run cash, saved cash and a splash, and ends the level once the run's
 * total reaches the target. Add_Cash drives the chain: it updates the counters, redraws the texts
 * and calls LevelCompleted, which books the day and schedules Show_CompletedScreen.
 * GameManager::gameStart is the shared gate that keeps later pickups from ending the level again.
 * The reward path runs apart from this, from Show_Rewarded_Video to Double_Up_Coins.
 */
#include "game/levels/CollectionManager.h"

#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/levels/AddCashSplashAnim.h"
#include "game/levels/DayOutcome.h"
#include "game/levels/PrefabManager.h"
#include "game/levels/TimeManager.h"
#include "game/player/GameManager.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Game_controller.h"
#include "game/state/Keys.h"

namespace game {

engine::Ref<CollectionManager> CollectionManager::instance;

namespace {
const engine::Statics::Registration resetCollectionManager([] { CollectionManager::instance.reset(); });

constexpr double kCompletedScreenDelay = 2.0;

// The advert component is kept across scene loads, so it may live in either scene.
engine::Component* findAdsCaller() {
    // Looked up by type name, so this code does not depend on the advert class's header. The
    // result is null when neither scene holds one.
    engine::Engine& e = engine::Engine::get();
    if (auto* c = e.activeScene().findComponentByTypeName("AdsCallerManager")) return c;
    return e.persistentScene().findComponentByTypeName("AdsCallerManager");
}
}  // namespace

// The last collector to wake takes the reference over.
void CollectionManager::Awake() { instance = this; }

void CollectionManager::Start() { Asign_Text(); }

void CollectionManager::Asign_Text() {
    // Experience is read from the saved values on each call, while cash and items come from this
    // run's counters.
    const std::string xpText = std::to_string(engine::Prefs::getInt(keys::XP, keys::XPDefault));
    const std::string itemsText = std::to_string(itemsCollectedCounter);
    for (auto& t : itemsCollected)
        if (t) t->text = itemsText;
    for (auto& t : xp)
        if (t) t->text = xpText;
    const std::string cashValue = std::to_string(collectedCash);
    for (std::size_t i = 0; i < cashText.size(); ++i) {
        if (!cashText[i]) continue;
        // With 30 collected of 100, the first text reads "30/100" and the others "30".
        cashText[i]->text = i == 0 ? cashValue + "/" + std::to_string(targetCash) : cashValue;
    }
}

void CollectionManager::Add_Cash(int cash) {
    itemsCollectedCounter = engine::math::saturatingAdd(itemsCollectedCounter, 1);
    // Saturating, so a huge total stays at the integer limit; wrapping to a negative number would
    // drop it below the target again.
    collectedCash = engine::math::saturatingAdd(collectedCash, cash);
    // The saved cash grows at the pickup itself and does not wait for the day to be cleared.
    engine::Prefs::addInt(keys::Cash, cash, keys::CashDefault);
    Spawn_CashSplash(cash);
    Asign_Text();
    // Tested after the addition, and overshooting counts: 90 + 25 = 115 completes a target of 100.
    // Pickups after that pass this test too, so both steps below have their own guard against
    // repeating.
    if (collectedCash >= targetCash) {
        // The mark's active state doubles as the "already announced" flag; with no mark assigned,
        // the popup line is not shown either.
        if (targetReachedMark && !targetReachedMark->activeSelf()) {
            targetReachedMark->setActive(true);
            if (auto* ui = engine::scene::findObjectOfType<GamePlay_UiController>()) ui->Show_Line("Cash target reached!");
        }
        LevelCompleted();
    }
}

void CollectionManager::Spawn_CashSplash(int cash) {
    PrefabManager* prefabs = PrefabManager::Instance();
    if (!prefabs || !prefabs->cashPref) {
        engine::Log::info("CollectionManager: no PrefabManager cashPref, no cash splash");
        return;
    }
    engine::Scene& scene = gameObject().scene();
    // Parent, text and target are set before the copy wakes up.
    scene.beginBuild();
    engine::GameObject& splash = scene.instantiate(prefabs->cashPref);
    if (uiCashSplashParent) splash.setParent(uiCashSplashParent.get(), false);
    else engine::Log::info("CollectionManager: no uiCashSplashParent, the splash sits at the top");
    engine::Text* label = nullptr;
    if (!splash.children().empty()) label = splash.children().front()->getComponent<engine::Text>();
    if (label) label->text = "+" + std::to_string(cash);
    else engine::Log::info("CollectionManager: the cash splash has no text on its first child");
    auto* anim = splash.getComponent<AddCashSplashAnim>();
    // The splash flies to the first cash text, the one that shows collected/target.
    if (anim && !cashText.empty() && cashText.front()) anim->pos = engine::Ref<engine::GameObject>(&cashText.front()->gameObject());
    scene.endBuild();
    // Called only after the build has ended and the parent is set, because Aimate works out its
    // target in the parent's terms.
    if (anim) anim->Aimate();
    else engine::Log::info("CollectionManager: the cash splash has no AddCashSplashAnim");
}

void CollectionManager::LevelCompleted() {
    // Play already stopped means the ending has begun or the day is over, so nothing is booked or
    // scheduled a second time.
    if (!GameManager::gameStart) return;
    DayOutcome::current().bookCleared(addXpOnLevelCompleted);
    GameManager::gameStart = false;
    invoke("Show_CompletedScreen", kCompletedScreenDelay);
    // The booking writes experience, so the texts are filled again to show the new value.
    Asign_Text();
}

// Each missing piece is skipped, mostly with a log line, so one unassigned reference does not hold
// back the rest of the screen.
void CollectionManager::Show_CompletedScreen() {
    for (auto& o : objectHideWhenClear)
        if (o) o->setActive(false);
    if (completedScreen) completedScreen->setActive(true);
    else engine::Log::info("CollectionManager: no completedScreen to show");

    Game_controller* player = Game_controller::Instance();
    // Falls back to a search of the scene when no controller is registered as the instance.
    if (!player) player = engine::scene::findObjectOfType<Game_controller>();
    if (player) player->Idle();
    else engine::Log::info("CollectionManager: no Game_controller to idle");

    if (engine::GameObject* hats = engine::scene::find("White_Hats")) hats->setActive(false);

    if (auto* source = getComponent<engine::AudioSource>()) {
        if (source->clip) source->playOneShot(source->clip);
    } else {
        engine::Log::info("CollectionManager: no AudioSource for the completion sound");
    }

    // The time warning is switched off so that it does not carry on behind the completed screen.
    if (TimeManager* timer = TimeManager::Instance())
        if (timer->warning_source) timer->warning_source->setActive(false);
}

void CollectionManager::Show_Rewarded_Video() {
    // Set before the request, so the flag already tells where the video was asked for when its
    // result is handled.
    gameplay_rewarded_ad = true;
    engine::Component* ads = findAdsCaller();
    if (!ads || !ads->callOperation("RewardedAdShowMultiple"))
        engine::Log::info("CollectionManager: no AdsCallerManager to show a reward video");
}

void CollectionManager::Double_Up_Coins() {
    // The saved cash is paid before the run's total is doubled. With 60 collected, 60 more is
    // saved and the counter then shows 120; in the reverse order 120 would be saved.
    engine::Prefs::addInt(keys::Cash, collectedCash, keys::CashDefault);
    collectedCash = engine::math::saturatingAdd(collectedCash, collectedCash);
    // Hiding the button keeps the player from asking for the same doubling again.
    if (rewarded_btn) rewarded_btn->setActive(false);
    Asign_Text();
}

void CollectionManager::reflect(engine::Reflector& r) {
    r.field("targetCash", targetCash);
    r.field("collectedCash", collectedCash);
    r.field("itemsCollectedCounter", itemsCollectedCounter);
    r.field("addXpOnLevelCompleted", addXpOnLevelCompleted);
    r.field("cashText", cashText);
    r.field("itemsCollected", itemsCollected);
    r.field("xp", xp);
    r.field("uiCashSplashParent", uiCashSplashParent);
    r.field("completedScreen", completedScreen);
    r.field("objectHideWhenClear", objectHideWhenClear);
    r.field("rewarded_btn", rewarded_btn);
    r.field("targetReachedMark", targetReachedMark);
    r.field("gameplay_rewarded_ad", gameplay_rewarded_ad);
    r.operation("Add_Cash", [this](int cash) { Add_Cash(cash); });
    r.operation("Asign_Text", [this] { Asign_Text(); });
    r.operation("Spawn_CashSplash", [this](int cash) { Spawn_CashSplash(cash); });
    r.operation("LevelCompleted", [this] { LevelCompleted(); });
    // LevelCompleted passes this name to invoke as a string, so the two have to be renamed
    // together.
    r.operation("Show_CompletedScreen", [this] { Show_CompletedScreen(); });
    r.operation("Show_Rewarded_Video", [this] { Show_Rewarded_Video(); });
    r.operation("Double_Up_Coins", [this] { Double_Up_Coins(); });
}

}  // namespace game
