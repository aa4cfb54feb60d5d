/*
 * Loads and shows the rewarded video, with loaded_ linking the two: a delivered load sets it and a
 * showing clears it. Events are posted to the shared queue, and AdsControl::update() adds rewarded
 * and closed when the break ends. Posted work captures this, which relies on the video being the
 * static one from UnitAdService.
 */
#include "engine/ads/RewardedVideo.h"

#include "engine/ads/AdsState.h"
#include "engine/ads/UnitAdService.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

using namespace ads_detail;

void RewardedVideo::loadAd(const AdRequest& request, std::string_view unitId) {
    ++loads_;
    lastRequest_ = request;
    lastUnitId_ = std::string(unitId);
    Log::info("unit adverts: loading a rewarded video for unit " + printable(unitId));
    std::string failure;
    // The first failing condition gives the message, so an empty unit id on an uninitialised
    // service reports only the missing initialisation.
    if (!UnitAdService::initialized()) failure = "The advert service is not initialised";
    else if (unitId.empty()) failure = "Invalid unit id";
    else if (!Device::networkReachable()) failure = "Network unreachable";
    else if (!videoThere()) failure = "No fill";
    if (!failure.empty()) {
        post([this, failure] { onAdFailedToLoad.raise(failure); });
        return;
    }
    post([this] {
        // Set on delivery, before the event is raised, so a handler of onAdLoaded can call show()
        // at once.
        loaded_ = true;
        onAdLoaded.raise();
    });
}

bool RewardedVideo::isLoaded() const { return loaded_ && videoThere(); }

void RewardedVideo::show() {
    if (!isLoaded()) {
        Log::info("unit adverts: no rewarded video is loaded");
        return;
    }
    // Refused before loaded_ is cleared, so the video stays loaded for a later showing; no event
    // is raised.
    if (AdsControl::breakShowing()) {
        Log::info("unit adverts: an advert is already showing");
        return;
    }
    ++shows_;
    loaded_ = false;  // a shown video is used up
    const AdsControl::Outcome outcome = takeOutcome();
    if (outcome == AdsControl::Outcome::Failed || outcome == AdsControl::Outcome::Unavailable) {
        post([this] { onAdFailedToLoad.raise("The video could not be shown"); });
        return;
    }
    startBreak(Service::Unit, outcome, {});
    post([this] {
        onAdOpening.raise();
        onAdStarted.raise();
    });
}

void RewardedVideo::reset() {
    onAdLoaded.clear();
    onAdFailedToLoad.clear();
    onAdOpening.clear();
    onAdStarted.clear();
    onAdRewarded.clear();
    onAdClosed.clear();
    onAdLeavingApplication.clear();
    loaded_ = false;
    lastRequest_.reset();
    lastUnitId_.clear();
    loads_ = 0;
    shows_ = 0;
}

}  // namespace engine
