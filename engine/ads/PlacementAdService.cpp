/*
 * Answers for the placement-based side of the shared advert state: what initialize stored, which
 * placements exist and whether one can show a video. Readiness itself is worked out by
 * PlacementContent, built anew from the id for each question. Asking isReady can change state,
 * because it uses up a waiting Unavailable outcome.
 */
#include "engine/ads/PlacementAdService.h"

#include "engine/ads/AdsState.h"
#include "engine/config/Settings.h"
#include "engine/core/Log.h"

namespace engine {

using namespace ads_detail;

bool PlacementAdService::isSupported() { return state().placementSupported; }

void PlacementAdService::initialize(std::string_view gameId, bool testMode) {
    AdsState& s = state();
    s.placementInitialized = true;
    s.gameId = std::string(gameId);
    s.testMode = testMode;
    // A repeated call replaces the id and mode and raises this count; a break under way carries
    // on.
    ++s.placementInits;
    AdsControl::ensureRunner();
    Log::info("placement adverts: initialised with game id " + printable(gameId) +
              (testMode ? " in test mode" : ""));
}

bool PlacementAdService::initialized() { return state().placementInitialized; }
const std::string& PlacementAdService::gameId() { return state().gameId; }
bool PlacementAdService::testMode() { return state().testMode; }
int PlacementAdService::initializeCount() { return state().placementInits; }

bool PlacementAdService::hasPlacement(std::string_view placementId) {
    // The empty check keeps an empty id from matching a placement setting that is itself empty.
    return placementId == kDefaultPlacement || (!placementId.empty() && placementId == Settings::current().placementId);
}

bool PlacementAdService::isReady() { return isReady(kDefaultPlacement); }

bool PlacementAdService::isReady(std::string_view placementId) {
    if (!hasPlacement(placementId)) return false;
    // Tested after the placement check, so asking about an unknown placement leaves the outcome
    // waiting.
    if (state().pending == AdsControl::Outcome::Unavailable) {
        state().pending.reset();  // the check it was waiting for
        return false;
    }
    return PlacementContent(std::string(placementId)).ready();
}

std::shared_ptr<PlacementContent> PlacementAdService::getPlacementContent(std::string_view placementId) {
    if (!hasPlacement(placementId)) {
        Log::warn("placement adverts: there is no placement " + printable(placementId));
        return nullptr;
    }
    return std::make_shared<PlacementContent>(std::string(placementId));
}

}  // namespace engine
