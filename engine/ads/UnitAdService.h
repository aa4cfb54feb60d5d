#pragma once
// The unit-based advert service (simulated; see AdsControl): initialised with an app id, it hands
// out its rewarded-video object.
#include <string>
#include <string_view>

#include "engine/ads/RewardedVideo.h"

namespace engine {

class UnitAdService {
public:
    static void initialize(std::string_view appId);
    static bool initialized();
    static const std::string& appId();
    static RewardedVideo& rewardedVideo();
};

}  // namespace engine
