/*
 * Shows adverts by placement name against the AdsControl simulation and compares the results
 * handed to the callback. A test gets a placement's content, calls show with a callback and runs
 * engine frames, since the report comes from the frame loop. Outcomes other than the default are
 * queued in AdsControl before the showing they are meant for. Time is counted in quarter-second
 * frames, so the length of an advert decides which frame brings its report.
 */
#include "engine/ads/PlacementAdService.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/engine/ads/AdsFixture.h"

using namespace engine;

namespace {

class PlacementAdServiceTest : public testutil::AdsTest {
protected:
    void SetUp() override {
        AdsTest::SetUp();
        // This has to follow the base set-up: that resets the engine, and a reset leaves the
        // service uninitialised.
        PlacementAdService::initialize("1234567", true);
    }
    // Shows the reward placement and runs frames until its report, at most `limit` frames.
    std::vector<ShowResult> showAndWait(int limit = 12) {
        auto content = PlacementAdService::getPlacementContent("rewardedVideo");
        EXPECT_TRUE(content);
        // EXPECT_TRUE records a failure but carries on, so this return keeps an empty content from
        // being used below.
        if (!content) return {};
        std::vector<ShowResult> results;
        content->show([&](ShowResult r) { results.push_back(r); });
        EXPECT_TRUE(results.empty());  // never from inside show
        // Twelve frames are 3 s, enough for the one-second advert; the loop stops at the first
        // report.
        for (int i = 0; i < limit && results.empty(); ++i) frames(1);
        frames(4);  // and only once
        return results;
    }
};

TEST_F(PlacementAdServiceTest, EachOutcomeIsReportedOnceAfterTheBreak) {
    EXPECT_TRUE(PlacementAdService::isSupported());
    EXPECT_EQ(PlacementAdService::gameId(), "1234567");
    EXPECT_TRUE(PlacementAdService::testMode());
    EXPECT_TRUE(PlacementAdService::isReady());

    struct Case {
        // With nullopt nothing is queued, so the first case checks the outcome the simulation
        // gives by default.
        std::optional<AdsControl::Outcome> next;
        ShowResult expected;
    };
    const Case cases[] = {
        {std::nullopt, ShowResult::Finished},
        {AdsControl::Outcome::Finished, ShowResult::Finished},
        {AdsControl::Outcome::Skipped, ShowResult::Skipped},
        {AdsControl::Outcome::Failed, ShowResult::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(PlacementContent::name(c.expected));
        if (c.next) AdsControl::nextOutcome(*c.next);
        // Comparing the whole list checks the kind of result and that there is exactly one.
        EXPECT_EQ(showAndWait(), std::vector<ShowResult>{c.expected});
        EXPECT_FALSE(AdsControl::breakShowing());
    }
}

TEST_F(PlacementAdServiceTest, AFinishedVideoTakesTheAdvertTimeAndCanBeSkipped) {
    AdsControl::setAdvertSeconds(2.0f);
    auto content = PlacementAdService::getPlacementContent("rewardedVideo");
    std::vector<ShowResult> results;
    content->show([&](ShowResult r) { results.push_back(r); });
    frames(7);  // 1.75 s
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(AdsControl::breakShowing());
    // The eighth quarter second completes the 2 s, and the report arrives in that same frame.
    frames(1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});

    // A second showing while one runs fails; the running one can be skipped.
    content->show([&](ShowResult r) { results.push_back(r); });
    frames(1);
    // The refusal comes one frame later through this call's own callback while the first showing
    // goes on, which puts Failed ahead of Skipped in the list.
    content->show([&](ShowResult r) { results.push_back(r); });
    frames(1);
    // Half a second of the two has passed, so the showing cannot have finished by itself.
    AdsControl::skip();
    frames(1);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Finished, ShowResult::Failed, ShowResult::Skipped}));
}

TEST_F(PlacementAdServiceTest, NoVideoWithoutNetworkOrWhenUnavailable) {
    AdsControl::nextOutcome(AdsControl::Outcome::Unavailable);
    EXPECT_FALSE(PlacementAdService::isReady("rewardedVideo"));
    EXPECT_TRUE(PlacementAdService::isReady("rewardedVideo"));  // used up by that one check

    Device::setNetworkReachable(false);
    EXPECT_FALSE(PlacementAdService::isReady());
    // Being offline does not withhold the content: showAndWait still gets one, and the failure
    // comes through the callback.
    EXPECT_EQ(showAndWait(), std::vector<ShowResult>{ShowResult::Failed});
    Device::setNetworkReachable(true);

    EXPECT_FALSE(PlacementAdService::getPlacementContent("bogus"));
    EXPECT_FALSE(PlacementAdService::isReady("bogus"));
    EXPECT_TRUE(Log::contains("there is no placement bogus"));

    // A reset takes the initialisation with it, and isReady then answers false although the
    // network is back.
    Engine::reset();
    EXPECT_FALSE(PlacementAdService::initialized());
    EXPECT_FALSE(PlacementAdService::isReady());
}

TEST_F(PlacementAdServiceTest, AReportThatShowsAgainGetsItsOwnReportLater) {
    auto content = PlacementAdService::getPlacementContent("video");
    std::vector<ShowResult> results;
    AdsControl::nextOutcome(AdsControl::Outcome::Failed);
    // The callback shows the same content from inside its own report. The inner showing must wait
    // for a later frame, so the first frame leaves just Failed in the list and the second adds
    // Skipped.
    content->show([&](ShowResult r) {
        results.push_back(r);
        AdsControl::nextOutcome(AdsControl::Outcome::Skipped);
        content->show([&](ShowResult again) { results.push_back(again); });
    });
    frames(1);
    EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Failed});
    frames(1);
    EXPECT_EQ(results, (std::vector<ShowResult>{ShowResult::Failed, ShowResult::Skipped}));
}

TEST(AdsOutcomeNames, ScenarioWordsMapToOutcomes) {
    EXPECT_EQ(AdsControl::outcomeFromName("finished"), AdsControl::Outcome::Finished);
    EXPECT_EQ(AdsControl::outcomeFromName("skipped"), AdsControl::Outcome::Skipped);
    EXPECT_EQ(AdsControl::outcomeFromName("failed"), AdsControl::Outcome::Failed);
    EXPECT_EQ(AdsControl::outcomeFromName("unavailable"), AdsControl::Outcome::Unavailable);
    // Matching is case-sensitive, and a word that is not known gives nullopt instead of a default
    // outcome.
    EXPECT_EQ(AdsControl::outcomeFromName("Finished"), std::nullopt);
    EXPECT_EQ(AdsControl::outcomeFromName(""), std::nullopt);
}

}  // namespace
