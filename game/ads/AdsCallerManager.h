#pragma once
// Reward videos: one instance for the whole run, kept across scene loads. A request tries the
// unit-based advert service first (never in test mode), then the placement-based one; when
// neither can show a video the player is told why, in the menu's notification box or the level's
// popup. A video watched to the end pays the menu's reward-video ladder, or, in a level, doubles
// the collected cash when the completed screen asked for it. A service that was never set up
// (no network at start) counts as having no video.
#include <string>

#include "engine/ads/PlacementContent.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"

namespace engine {
class RewardedVideo;
}

namespace game {

class AdsCallerManager : public engine::Component {
    TT_COMPONENT(AdsCallerManager)
public:
    static engine::Ref<AdsCallerManager> instance;
    // The registered instance; when none is, the scene's one is registered and kept.
    static AdsCallerManager* Instance();

    bool test_Ad = true;
    std::string reward_placementId = "rewardedVideo";
    engine::Ref<engine::Button> adButton;
    engine::RewardedVideo* rewardBasedVideo = nullptr;
    // In force.
    std::string appId, rewardedVideoUnitId, gameId;
    // Configured, per platform.
    std::string androidAppId, androidRewardedVideoUnitId, androidGameId;
    std::string iosAppId, iosRewardedVideoUnitId, iosGameId;
    // The service's published test ids, per platform.
    std::string androidTestAppId, androidTestUnitId, iosTestAppId, iosTestUnitId;

    void RewardedAdShowMultiple();
    void ShowUnitRewardVideo();

    // The ids for a platform and test mode: {app id, unit id, game id}; empty off the two phones.
    struct Ids {
        std::string app, unit, game;
    };
    Ids idsFor(engine::Platform platform, bool test) const;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void reflect(engine::Reflector& r) override;

private:
    void HandleShowResult(engine::ShowResult result);
    void grantReward();
    void tellPlayer(const std::string& message);
    void loadRewardedVideo();
    bool unitVideoLoaded() const;
    bool setUp_ = false;
    bool duplicate_ = false;
};

}  // namespace game
