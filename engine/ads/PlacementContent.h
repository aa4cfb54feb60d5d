#pragma once
// The content of one placement of the placement-based advert service: shown with a finish report
// that says how the video ended. The report comes from AdsControl::update(), never from inside
// show(); a content that is not ready (or a break already showing) reports Failed.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class ShowResult { Failed, Skipped, Finished };

class PlacementContent {
public:
    explicit PlacementContent(std::string placementId) : placementId_(std::move(placementId)) {}
    const std::string& placementId() const { return placementId_; }
    bool ready() const;
    void show(std::function<void(ShowResult)> finish);
    static const char* name(ShowResult result);

private:
    std::string placementId_;
};

}  // namespace engine
