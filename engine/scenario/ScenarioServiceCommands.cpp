// The commands that set what the outside world does: the next advert's outcome and the network.
#include "engine/ads/AdsControl.h"
#include "engine/device/Device.h"
#include "engine/scenario/ScenarioRunner.h"

namespace engine {

void ScenarioRunner::addServiceCommands() {
    addCommand(
        "ads",
        [](ScenarioRunner& r, const Args& a) {
            // A wrong word count and a name that AdsControl does not know both leave the optional
            // empty, so one test covers them.
            auto outcome = a.size() == 1 ? AdsControl::outcomeFromName(a[0]) : std::nullopt;
            if (!outcome) return ScenarioStatus::fail("usage: " + r.usage());
            AdsControl::nextOutcome(*outcome);
            return ScenarioStatus::ok();
        },
        "ads finished|skipped|failed|unavailable  (what the next advert reports)");

    addCommand(
        "network",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return ScenarioStatus::fail("usage: " + r.usage());
            // The check above lets through exactly "on" and "off", so whatever is not "on" here
            // means off. The setting stays in force for later lines.
            Device::setNetworkReachable(a[0] == "on");
            return ScenarioStatus::ok();
        },
        "network on|off");
}

}  // namespace engine
