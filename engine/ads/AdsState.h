#pragma once
// Internal to the advert services: the state of the simulation they share.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ads/AdsControl.h"
#include "engine/ads/PlacementContent.h"

namespace engine::ads_detail {

enum class Service { Unit, Placement };

struct AdBreak {
    bool active = false;
    Service service = Service::Placement;
    AdsControl::Outcome outcome = AdsControl::Outcome::Finished;
    double endsAt = 0;  // real time
    bool skip = false;
    std::function<void(ShowResult)> finish;  // placement-based showings
};

struct AdsState {
    std::optional<AdsControl::Outcome> pending;
    std::optional<float> seconds;
    bool placementSupported = true;

    bool unitInitialized = false;
    std::string appId;

    bool placementInitialized = false;
    std::string gameId;
    bool testMode = false;
    int placementInits = 0;

    AdBreak current;
    std::vector<std::function<void()>> queue;
};

AdsState& state();
// Queues work for the next update() (and makes sure something calls it).
void post(std::function<void()> work);
// The outcome for the advert about to be shown (Finished unless one was set), used up.
AdsControl::Outcome takeOutcome();
// Whether the services have a video at all (settings, and no Unavailable waiting).
bool videoThere();
void startBreak(Service service, AdsControl::Outcome outcome, std::function<void(ShowResult)> finish);
// Printable form of an id for the log.
std::string printable(std::string_view s);

}  // namespace engine::ads_detail
