/*
 * Runs the one simulated advert break that both services share, and the queue through which they
 * report. A service takes the preset outcome and starts a break with an end time; update() later
 * ends it, queues its reports and runs the queue. Everything works on the single AdsState from
 * state(), without locking, so the calls belong on the thread that runs the frames.
 */
#include "engine/ads/AdsControl.h"

#include <algorithm>
#include <cmath>

#include "engine/ads/AdsState.h"
#include "engine/ads/AdsSystem.h"
#include "engine/ads/UnitAdService.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"

namespace engine {

namespace ads_detail {

AdsState& state() {
    static AdsState s;
    return s;
}

namespace {
// The rewarded video is a static of its own outside AdsState, so a fresh state alone would leave
// its handlers and loaded flag behind.
const Statics::Registration resetAds([] {
    state() = AdsState{};
    UnitAdService::rewardedVideo().reset();
});

// Infinity and NaN become 5 before clamping, since clamp would let NaN through; -3 gives 0 and 500
// gives 120.
float clampSeconds(float s) { return std::isfinite(s) ? std::clamp(s, 0.0f, 120.0f) : 5.0f; }
}  // namespace

void post(std::function<void()> work) {
    AdsControl::ensureRunner();
    state().queue.push_back(std::move(work));
}

AdsControl::Outcome takeOutcome() {
    const auto o = state().pending.value_or(AdsControl::Outcome::Finished);
    state().pending.reset();
    return o;
}

// Looks at a waiting Unavailable without using it up, so repeated calls agree;
// PlacementAdService::isReady clears it.
bool videoThere() {
    return Settings::current().advertsAvailable && state().pending != AdsControl::Outcome::Unavailable;
}

// Overwrites the current break and its finish report, so callers check breakShowing() first.
void startBreak(Service service, AdsControl::Outcome outcome, std::function<void(ShowResult)> finish) {
    AdBreak& b = state().current;
    b.active = true;
    b.service = service;
    b.outcome = outcome;
    b.skip = false;
    b.endsAt = Time::unscaledTime() + AdsControl::advertSeconds();
    b.finish = std::move(finish);
    AdsControl::ensureRunner();
    Log::info("advert break: started");
}

std::string printable(std::string_view s) {
    std::string out;
    // Works byte by byte after a cut at 120 bytes, so a two-byte UTF-8 letter becomes two question
    // marks.
    for (unsigned char c : s.substr(0, 120)) out += c >= 0x20 && c < 0x7f ? static_cast<char>(c) : '?';
    return out;
}

}  // namespace ads_detail

using namespace ads_detail;

void AdsControl::nextOutcome(Outcome outcome) { state().pending = outcome; }
std::optional<AdsControl::Outcome> AdsControl::pendingOutcome() { return state().pending; }

std::optional<AdsControl::Outcome> AdsControl::outcomeFromName(std::string_view name) {
    if (name == "finished") return Outcome::Finished;
    if (name == "skipped") return Outcome::Skipped;
    if (name == "failed") return Outcome::Failed;
    if (name == "unavailable") return Outcome::Unavailable;
    return std::nullopt;
}

float AdsControl::advertSeconds() { return clampSeconds(state().seconds.value_or(Settings::current().advertSeconds)); }
void AdsControl::setAdvertSeconds(float seconds) { state().seconds = clampSeconds(seconds); }

void AdsControl::setPlacementSupported(bool supported) { state().placementSupported = supported; }

bool AdsControl::breakShowing() { return state().current.active; }

float AdsControl::breakRemaining() {
    const AdBreak& b = state().current;
    if (!b.active) return 0;
    return static_cast<float>(std::max(0.0, b.endsAt - Time::unscaledTime()));
}

void AdsControl::skip() {
    // Only sets a flag; the break still counts as showing until the next update() ends it.
    if (state().current.active) state().current.skip = true;
}

void AdsControl::clickThrough() {
    const AdBreak& b = state().current;
    if (!b.active || b.service != Service::Unit) return;
    post([] { UnitAdService::rewardedVideo().onAdLeavingApplication.raise(); });
}

void AdsControl::update() {
    AdBreak& b = state().current;
    if (b.active) {
        const bool skipped = b.skip || b.outcome == Outcome::Skipped;
        if (skipped || Time::unscaledTime() >= b.endsAt) {
            // The break is moved out and cleared before its reports run, so a handler finds
            // breakShowing() false and can show the next advert.
            AdBreak ended = std::move(b);
            b = AdBreak{};
            Log::info(skipped ? "advert break: skipped" : "advert break: finished");
            if (ended.service == Service::Unit) {
                RewardedVideo& video = UnitAdService::rewardedVideo();
                // These go behind opening and started if those are still queued, so even a break
                // skipped in its first update reports in order.
                if (!skipped) state().queue.push_back([&video] { video.onAdRewarded.raise(AdReward{1.0, "Reward"}); });
                state().queue.push_back([&video] { video.onAdClosed.raise(); });
            } else if (ended.finish) {
                auto finish = std::move(ended.finish);
                const ShowResult r = skipped ? ShowResult::Skipped : ShowResult::Finished;
                state().queue.push_back([finish = std::move(finish), r] { finish(r); });
            }
        }
    }
    // Work queued by the handlers themselves waits for the next frame.
    auto work = std::move(state().queue);
    // A moved-from vector has no promised contents, so it is emptied explicitly; handlers then add
    // to it while the loop walks the local copy.
    state().queue.clear();
    for (auto& w : work) w();
}

void AdsControl::ensureRunner() { Engine::get().persistentScene().system<AdsSystem>(); }

}  // namespace engine
