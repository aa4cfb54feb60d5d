#pragma once
// The unit-based service's rewarded-video loader and player (got from
// UnitAdService::rewardedVideo()). loadAd asks for a video; its seven events tell what happens:
// loaded, failed to load (with a message), opening, started, rewarded (with an amount and a type),
// closed, leaving the application. A shown video is used up: isLoaded() is false until the next
// load succeeds. A showing reports opening and started, then, at the end of the advert break,
// rewarded (only when watched to the end) and closed; a showing that fails reports failed to
// load. All events come from AdsControl::update(), never from inside loadAd or show.
#include <optional>
#include <string>
#include <string_view>

#include "engine/ads/AdEvent.h"
#include "engine/ads/AdRequest.h"

namespace engine {

struct AdReward {
    double amount = 0;
    std::string type;
};

class RewardedVideo {
public:
    AdEvent<> onAdLoaded;
    AdEvent<const std::string&> onAdFailedToLoad;
    AdEvent<> onAdOpening;
    AdEvent<> onAdStarted;
    AdEvent<const AdReward&> onAdRewarded;
    AdEvent<> onAdClosed;
    AdEvent<> onAdLeavingApplication;

    void loadAd(const AdRequest& request, std::string_view unitId);
    bool isLoaded() const;
    void show();

    // For checks: the last load asked for.
    const std::optional<AdRequest>& lastRequest() const { return lastRequest_; }
    const std::string& lastUnitId() const { return lastUnitId_; }
    int loadCount() const { return loads_; }
    int showCount() const { return shows_; }

    // Back to the state of a fresh run: not loaded, no handlers.
    void reset();

private:
    friend class AdsControl;
    bool loaded_ = false;
    std::optional<AdRequest> lastRequest_;
    std::string lastUnitId_;
    int loads_ = 0;
    int shows_ = 0;
};

}  // namespace engine
