/*
 * Keeps one ad manager alive across scene loads and turns a request for a rewarded video into a
 * reward. Awake chooses the ids and claims the shared instance, Start connects the UnitAdService
 * video and loads it, and Update watches a stored flag that asks for a show. A show tries
 * UnitAdService first and PlacementAdService after it; a finished video from either one leads to
 * grantReward(). The result is also stored in Prefs under RewardWacthed.
 */
#include "game/ads/AdsCallerManager.h"

#include "engine/ads/PlacementAdService.h"
#include "engine/ads/RewardedVideo.h"
#include "engine/ads/UnitAdService.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/store/Prefs.h"
#include "game/levels/CollectionManager.h"
#include "game/menu/MenuController.h"
#include "game/menu/VideoReward.h"
#include "game/player/GamePlay_UiController.h"
#include "game/state/Keys.h"

namespace game {

engine::Ref<AdsCallerManager> AdsCallerManager::instance;

namespace {
// The static instance outlives any one run of the engine's state, so a reset has to empty it.
const engine::Statics::Registration resetAdsCaller([] { AdsCallerManager::instance = {}; });

constexpr const char* kMenuSceneName = "MainMenu";

// Climbs to the topmost parent, because the manager may sit deep in a tree and the whole tree is
// to be kept.
engine::GameObject& rootOf(engine::GameObject& g) {
    engine::GameObject* r = &g;
    while (r->parent()) r = r->parent();
    return *r;
}
}  // namespace

// Searches only while the Ref is empty, and keeps what it finds alive across scenes. Returns null
// when no manager exists, so callers must check.
AdsCallerManager* AdsCallerManager::Instance() {
    if (instance) return instance.get();
    if (auto* found = engine::scene::findObjectOfType<AdsCallerManager>()) {
        instance = engine::Ref<AdsCallerManager>(found);
        engine::Engine::get().dontDestroyOnLoad(rootOf(found->gameObject()));
    }
    return instance.get();
}

// The test flag swaps the app and unit ids but leaves the game id as it is. Platforms other than
// these two get empty ids.
AdsCallerManager::Ids AdsCallerManager::idsFor(engine::Platform platform, bool test) const {
    switch (platform) {
        case engine::Platform::Android:
            return test ? Ids{androidTestAppId, androidTestUnitId, androidGameId}
                        : Ids{androidAppId, androidRewardedVideoUnitId, androidGameId};
        case engine::Platform::IPhonePlayer:
            return test ? Ids{iosTestAppId, iosTestUnitId, iosGameId} : Ids{iosAppId, iosRewardedVideoUnitId, iosGameId};
        default: return {};
    }
}

void AdsCallerManager::Awake() {
    // These choices overwrite appId, rewardedVideoUnitId and gameId, so values set on those three
    // fields earlier are lost; set the per-platform fields instead.
    const Ids ids = idsFor(engine::Device::platform(), test_Ad);
    appId = ids.app;
    rewardedVideoUnitId = ids.unit;
    gameId = ids.game;
    if (engine::PlacementAdService::isSupported()) engine::PlacementAdService::initialize(gameId, test_Ad);
    // Prefs may still hold the result of an earlier video, which must not pass for a new one.
    engine::Prefs::setInt(keys::RewardWacthed, keys::RewardWacthedNone);
    // The first manager to wake becomes the instance, and a later one destroys its own object. If
    // Instance() has already found this one, neither branch runs, as it is already kept.
    if (!instance) {
        instance = engine::Ref<AdsCallerManager>(this);
        engine::Engine::get().dontDestroyOnLoad(rootOf(gameObject()));
    } else if (instance.get() != this) {
        // Makes Start and Update do nothing should they still run on the object being destroyed.
        duplicate_ = true;
        engine::scene::destroy(gameObject());
    }
}

void AdsCallerManager::OnDestroy() {
    // Only the owner clears the Ref; a duplicate going away must leave the real instance in place.
    if (instance.get() == this) instance = {};
}

void AdsCallerManager::Start() {
    if (duplicate_) return;
    // Without a network at this moment the button stays unbound and setUp_ stays false, so later
    // shows can only come from PlacementAdService.
    if (!engine::Device::networkReachable()) return;
    engine::Log::info("Internet Available");
    engine::UnitAdService::initialize(appId);
    if (auto* b = getComponent<engine::Button>()) {
        adButton = engine::Ref<engine::Button>(b);
        // Captures a Ref, not a bare this, so a click after the manager is gone does nothing.
        b->bind([self = engine::Ref<AdsCallerManager>(this)] {
            if (self) self->RewardedAdShowMultiple();
        });
    }
    rewardBasedVideo = &engine::UnitAdService::rewardedVideo();
    auto& v = *rewardBasedVideo;
    v.onAdLoaded.subscribe(*this, [] { engine::Log::info("HandleRewardBasedVideoLoaded event received"); });
    v.onAdFailedToLoad.subscribe(*this, [](const std::string& message) {
        engine::Log::info("HandleRewardBasedVideoFailedToLoad event received with message: " + engine::Log::printable(message));
    });
    v.onAdOpening.subscribe(*this, [] { engine::Log::info("HandleRewardBasedVideoOpened event received"); });
    v.onAdStarted.subscribe(*this, [] { engine::Log::info("HandleRewardBasedVideoStarted event received"); });
    // The reward is paid on this event alone; opening, starting and closing the video are only
    // logged.
    v.onAdRewarded.subscribe(*this, [this](const engine::AdReward& reward) {
        engine::Log::info("HandleRewardBasedVideoRewarded event received for " + std::to_string(reward.amount) + " " +
                          engine::Log::printable(reward.type));
        engine::Prefs::setInt(keys::RewardWacthed, keys::RewardWacthedFinished);
        grantReward();
    });
    v.onAdClosed.subscribe(*this, [] { engine::Log::info("HandleRewardBasedVideoClosed event received"); });
    v.onAdLeavingApplication.subscribe(*this, [] { engine::Log::info("HandleRewardBasedVideoLeftApplication event received"); });
    // Must come before the load, which returns at once while setUp_ is false.
    setUp_ = true;
    loadRewardedVideo();
}

void AdsCallerManager::loadRewardedVideo() {
    // HandleShowResult() may call this although Start stopped early; there is then no video object
    // to load into.
    if (!setUp_ || !rewardBasedVideo) return;
    engine::AdRequest request;
    request.addTestDevice(engine::AdRequest::kSimulator)
        .addTestDevice("0123456789ABCDEF0123456789ABCDEF")
        .addKeyword("game")
        .setGender(engine::AdGender::Male)
        .setBirthday(1985, 1, 1)
        .tagForChildDirectedTreatment(false)
        .addExtra("color_bg", "9B30FF");
    rewardBasedVideo->loadAd(request, rewardedVideoUnitId);
}

bool AdsCallerManager::unitVideoLoaded() const { return setUp_ && rewardBasedVideo && rewardBasedVideo->isLoaded(); }

void AdsCallerManager::Update() {
    if (duplicate_) return;
    // A stored 1 is a request to show an ad. It is set back to 0 after the attempt whatever came
    // of it, so one request gives one try and not one every frame.
    if (engine::Prefs::getInt(keys::RewardAdCallDB, keys::RewardAdCallDBDefault) == 1) {
        RewardedAdShowMultiple();
        engine::Prefs::setInt(keys::RewardAdCallDB, 0);
    }
}

// Tries the sources in order: no network ends in a message, then a loaded unit video, then
// placement content. With test_Ad set the unit video is passed over. Returning after a show skips
// the message at the end; the outcome arrives later through the callbacks.
void AdsCallerManager::RewardedAdShowMultiple() {
    std::string message;
    if (!engine::Device::networkReachable()) {
        engine::Prefs::setInt(keys::RewardWacthed, keys::RewardWacthedNotShown);
        message = "Enable Your Internet!";
    } else if (unitVideoLoaded() && !test_Ad) {
        rewardBasedVideo->show();
        return;
    } else if (engine::PlacementAdService::isReady()) {
        // Being ready doesn't guarantee content: a null here falls through to the message.
        if (auto content = engine::PlacementAdService::getPlacementContent(reward_placementId)) {
            content->show([self = engine::Ref<AdsCallerManager>(this)](engine::ShowResult result) {
                if (self) self->HandleShowResult(result);
            });
            return;
        }
        message = "Ad is not available at the moment!";
    } else {
        message = "Ad is not available at the moment!";
    }
    tellPlayer(message);
}

// Picks the popup by scene: the menu's notification box in MainMenu, the gameplay popup elsewhere.
// Both are routines run on this manager, and if the controller isn't found the message goes to the
// log.
void AdsCallerManager::tellPlayer(const std::string& message) {
    if (engine::scene::activeName() != kMenuSceneName) {
        if (auto* ui = engine::scene::findObjectOfType<GamePlay_UiController>()) startRoutine(ui->Display_not_enough_popup(message));
        else engine::Log::info("AdsCallerManager: no GamePlay_UiController to show: " + message);
    } else if (auto* menu = engine::scene::findObjectOfType<MenuController>()) {
        startRoutine(menu->notification_box_show_routine(message));
    } else {
        engine::Log::info("AdsCallerManager: no MenuController to show: " + message);
    }
}

// Shows the unit video only, with no second source and no popup when it isn't loaded.
void AdsCallerManager::ShowUnitRewardVideo() {
    if (unitVideoLoaded()) rewardBasedVideo->show();
    else engine::Log::info("Reward based video ad is not ready yet");
}

// Receives the outcome of placement content only; unit videos report through the events bound in
// Start. Only Finished pays, while Failed and Skipped both store NotShown.
void AdsCallerManager::HandleShowResult(engine::ShowResult result) {
    switch (result) {
        case engine::ShowResult::Failed:
            engine::Log::error("Video failed to show");
            engine::Prefs::setInt(keys::RewardWacthed, keys::RewardWacthedNotShown);
            engine::PlacementAdService::initialize(gameId, false);
            loadRewardedVideo();
            break;
        case engine::ShowResult::Skipped:
            engine::Log::warn("The player skipped the video - DO NOT REWARD!");
            engine::Prefs::setInt(keys::RewardWacthed, keys::RewardWacthedNotShown);
            break;
        case engine::ShowResult::Finished:
            engine::Prefs::setInt(keys::RewardWacthed, keys::RewardWacthedFinished);
            grantReward();
            break;
    }
}

// The scene decides the reward. Without a CollectionManager the VideoReward pays; with one, the
// coins are doubled if gameplay_rewarded_ad is set, and VideoReward isn't tried.
void AdsCallerManager::grantReward() {
    auto* collector = engine::scene::findObjectOfType<CollectionManager>();
    if (!collector) {
        if (auto* ladder = engine::scene::findObjectOfType<VideoReward>()) ladder->Get_Reward();
        else engine::Log::info("AdsCallerManager: no VideoReward to pay the reward");
        return;
    }
    if (collector->gameplay_rewarded_ad) collector->Double_Up_Coins();
}

// The test ids are not listed, so they can't be changed through the Reflector.
void AdsCallerManager::reflect(engine::Reflector& r) {
    r.field("test_Ad", test_Ad);
    r.field("reward_placementId", reward_placementId);
    r.field("adButton", adButton);
    r.field("appId", appId);
    r.field("rewardedVideoUnitId", rewardedVideoUnitId);
    r.field("gameId", gameId);
    r.field("androidAppId", androidAppId);
    r.field("androidRewardedVideoUnitId", androidRewardedVideoUnitId);
    r.field("androidGameId", androidGameId);
    r.field("iosAppId", iosAppId);
    r.field("iosRewardedVideoUnitId", iosRewardedVideoUnitId);
    r.field("iosGameId", iosGameId);
    // Both operations hold a bare this and are valid only as long as the component lives.
    r.operation("RewardedAdShowMultiple", [this] { RewardedAdShowMultiple(); });
    r.operation("ShowUnitRewardVideo", [this] { ShowUnitRewardVideo(); });
}

}  // namespace game
