#pragma once
// The placement-based advert service (simulated; see AdsControl): supported or not, initialised
// with a game id and a test-mode flag (again at any time), ready or not, and the content of a
// placement. Its placements are the default one, "video", and the reward placement of the
// settings (adverts.placement_id). A placement is ready once the service is initialised, while
// the network is reachable and a video is there.
#include <memory>
#include <string>
#include <string_view>

#include "engine/ads/PlacementContent.h"

namespace engine {

class PlacementAdService {
public:
    static constexpr const char* kDefaultPlacement = "video";

    static bool isSupported();
    static void initialize(std::string_view gameId, bool testMode);
    static bool initialized();
    static const std::string& gameId();
    static bool testMode();
    static int initializeCount();

    static bool isReady();  // the default placement
    static bool isReady(std::string_view placementId);
    // Null (and a log line) for a placement the service does not have.
    static std::shared_ptr<PlacementContent> getPlacementContent(std::string_view placementId);
    static bool hasPlacement(std::string_view placementId);
};

}  // namespace engine
