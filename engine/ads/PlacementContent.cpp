/*
 * Decides whether a placement can show a video and starts the break for it. show() turns away a
 * running break, then missing readiness, then a preset failure, each with a queued Failed report;
 * otherwise the report travels with the break until update() ends it.
 */
#include "engine/ads/PlacementContent.h"

#include "engine/ads/AdsState.h"
#include "engine/ads/PlacementAdService.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"

namespace engine {

using namespace ads_detail;

bool PlacementContent::ready() const {
    return state().placementInitialized && Device::networkReachable() && videoThere();
}

void PlacementContent::show(std::function<void(ShowResult)> finish) {
    // Allows an empty finish, and is captured by copy below, so the report does not need this
    // content object to live on.
    auto report = [f = std::move(finish)](ShowResult r) {
        if (f) f(r);
    };
    if (AdsControl::breakShowing()) {
        Log::info("placement adverts: an advert is already showing");
        post([report] { report(ShowResult::Failed); });
        return;
    }
    if (!ready()) {
        Log::info("placement adverts: " + printable(placementId_) + " is not ready");
        post([report] { report(ShowResult::Failed); });
        return;
    }
    // Taken after both checks, so a showing refused by them leaves the preset outcome for a later
    // one.
    const AdsControl::Outcome outcome = takeOutcome();
    if (outcome == AdsControl::Outcome::Failed || outcome == AdsControl::Outcome::Unavailable) {
        post([report] { report(ShowResult::Failed); });
        return;
    }
    startBreak(Service::Placement, outcome, report);
}

const char* PlacementContent::name(ShowResult result) {
    switch (result) {
        case ShowResult::Failed: return "failed";
        case ShowResult::Skipped: return "skipped";
        case ShowResult::Finished: return "finished";
    }
    return "failed";
}

}  // namespace engine
