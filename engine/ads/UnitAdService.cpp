/*
 * Keeps the unit-based service's app id and initialised flag in the shared advert state, and hands
 * out its single rewarded video, built on first use. Loads report a failure until initialize has
 * been called.
 */
#include "engine/ads/UnitAdService.h"

#include "engine/ads/AdsState.h"
#include "engine/core/Log.h"

namespace engine {

using namespace ads_detail;

void UnitAdService::initialize(std::string_view appId) {
    state().unitInitialized = true;
    state().appId = std::string(appId);
    AdsControl::ensureRunner();
    Log::info("unit adverts: initialised with app id " + printable(appId));
}

bool UnitAdService::initialized() { return state().unitInitialized; }
const std::string& UnitAdService::appId() { return state().appId; }

RewardedVideo& UnitAdService::rewardedVideo() {
    static RewardedVideo video;
    return video;
}

}  // namespace engine
