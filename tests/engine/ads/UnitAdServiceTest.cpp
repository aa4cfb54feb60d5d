/*
 * Follows a rewarded video through loading, showing and closing by way of the events it raises.
 * The fixture subscribes to them on the one shared video and writes each as a word into a single
 * list, so tests compare order as well as content. The calls must run initialize, loadAd, a frame
 * for the load to report, then show and more frames until the advert ends. A showing uses up its
 * load, so another one needs a new loadAd.
 */
#include "engine/ads/UnitAdService.h"

#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "tests/engine/ads/AdsFixture.h"

using namespace engine;

namespace {

// An empty component that serves as the owner of a subscription, so a test can destroy the owner.
class Listener : public Component {
    TT_COMPONENT(Listener)
};

class UnitAdServiceTest : public testutil::AdsTest {
protected:
    void SetUp() override {
        // Subscribing has to follow the base set-up, because its engine reset drops handlers. The
        // reset in the base TearDown likewise removes these, which capture this, before the
        // fixture goes away.
        AdsTest::SetUp();
        RewardedVideo& v = video();
        v.onAdLoaded.subscribe([this] { events.push_back("loaded"); });
        v.onAdFailedToLoad.subscribe([this](const std::string& m) { events.push_back("failed to load: " + m); });
        v.onAdOpening.subscribe([this] { events.push_back("opening"); });
        v.onAdStarted.subscribe([this] { events.push_back("started"); });
        v.onAdRewarded.subscribe([this](const AdReward& r) {
            events.push_back("rewarded");
            reward = r;
        });
        v.onAdClosed.subscribe([this] { events.push_back("closed"); });
        v.onAdLeavingApplication.subscribe([this] { events.push_back("leaving"); });
    }
    static RewardedVideo& video() { return UnitAdService::rewardedVideo(); }
    void loaded() {
        UnitAdService::initialize("app");
        video().loadAd(AdRequest{}, "unit");
        frames(1);
        ASSERT_TRUE(video().isLoaded());
        // Clearing the list lets a test name just the events after the load, and lets it call this
        // helper several times.
        events.clear();
    }
    std::vector<std::string> events;
    AdReward reward;
};

TEST_F(UnitAdServiceTest, AWatchedVideoReportsItsEventsInOrderFromTheFrameLoop) {
    UnitAdService::initialize("ca-app-pub-1~2");
    AdRequest request;
    request.addTestDevice(AdRequest::kSimulator).addKeyword("game").setGender(AdGender::Male).setBirthday(1985, 1, 1);
    request.tagForChildDirectedTreatment(false).addExtra("color_bg", "9B30FF");
    video().loadAd(request, "ca-app-pub-1/3");
    EXPECT_TRUE(events.empty());  // never from inside the call
    EXPECT_FALSE(video().isLoaded());
    ASSERT_TRUE(video().lastRequest());
    EXPECT_EQ(video().lastRequest()->extras.at(0).second, "9B30FF");
    EXPECT_EQ(video().lastUnitId(), "ca-app-pub-1/3");
    frames(1);
    EXPECT_EQ(events, std::vector<std::string>{"loaded"});
    ASSERT_TRUE(video().isLoaded());

    // Paused game: the advert runs on real time all the same.
    Time::setTimeScale(0);
    video().show();
    EXPECT_EQ(events.size(), 1u);
    EXPECT_FALSE(video().isLoaded());  // used up
    frames(1);
    EXPECT_TRUE(AdsControl::breakShowing());
    // One frame of 0.25 s is gone from the one-second advert, although the time scale is 0.
    EXPECT_NEAR(AdsControl::breakRemaining(), 0.75f, 1e-4f);
    video().show();  // nothing loaded: ignored
    // Three frames make 0.75 s: the advert is still on, and the ignored show has added no second
    // opening.
    frames(2);
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started"}));
    // The fourth frame reaches 1 s and brings both last events, the reward ahead of the closing.
    frames(1);
    EXPECT_FALSE(AdsControl::breakShowing());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "opening", "started", "rewarded", "closed"}));
    EXPECT_GT(reward.amount, 0);
    EXPECT_EQ(video().showCount(), 1);
}

TEST_F(UnitAdServiceTest, SkippedAndFailedShowingsGiveNoReward) {
    loaded();
    // A queued Skipped ends the showing within its first frame, with opening and started still
    // reported.
    AdsControl::nextOutcome(AdsControl::Outcome::Skipped);
    video().show();
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "started", "closed"}));

    loaded();
    video().show();
    frames(1);
    // The break has to be on screen for this, hence the frame before it; leaving then comes before
    // closed.
    AdsControl::clickThrough();
    AdsControl::skip();  // the player's skip button
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"opening", "started", "leaving", "closed"}));

    loaded();
    AdsControl::nextOutcome(AdsControl::Outcome::Failed);
    video().show();
    // Eight frames are 2 s, twice the advert's length, so a late opening or closing would show up
    // in the list. A failed showing reports through onAdFailedToLoad alone.
    frames(8);
    EXPECT_EQ(events, std::vector<std::string>{"failed to load: The video could not be shown"});
    EXPECT_FALSE(AdsControl::pendingOutcome());
}

TEST_F(UnitAdServiceTest, LoadsFailWithoutNetworkSetUpOrVideo) {
    // The three loads meet one obstacle each, and the frame after each load lets its message
    // arrive before the next condition changes.
    video().loadAd(AdRequest{}, "unit");  // not initialised
    frames(1);
    UnitAdService::initialize("app");
    Device::setNetworkReachable(false);
    video().loadAd(AdRequest{}, "unit");
    frames(1);
    Device::setNetworkReachable(true);
    Settings::current().advertsAvailable = false;
    video().loadAd(AdRequest{}, "unit");
    frames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"failed to load: The advert service is not initialised",
                                                "failed to load: Network unreachable", "failed to load: No fill"}));
    EXPECT_FALSE(video().isLoaded());

    // A loaded video reads not loaded while an Unavailable waits.
    Settings::current().advertsAvailable = true;
    loaded();
    AdsControl::nextOutcome(AdsControl::Outcome::Unavailable);
    EXPECT_FALSE(video().isLoaded());
    // Replacing the waiting outcome makes the video read loaded again without a new loadAd, so the
    // load itself was kept.
    AdsControl::nextOutcome(AdsControl::Outcome::Finished);
    EXPECT_TRUE(video().isLoaded());
}

TEST_F(UnitAdServiceTest, HandlersOfDestroyedComponentsAndOfAFinishedRunAreDropped) {
    Scene& scene = Engine::get().loadFixture([](Scene&) {});
    GameObject& g = scene.createObject("Ads");
    auto& listener = g.addComponent<Listener>();
    int heard = 0;
    // Passing the listener ties the handler to that component's life, unlike the fixture's own
    // subscriptions.
    video().onAdLoaded.subscribe(listener, [&] { ++heard; });
    scene.destroy(g);
    // This frame lets the destruction take effect before loaded() raises the event.
    frames(1);
    loaded();
    EXPECT_EQ(heard, 0);

    Engine::reset();
    // The count includes the handler the fixture subscribed without an owner, so a reset drops
    // that kind too.
    EXPECT_EQ(video().onAdLoaded.count(), 0u);
    EXPECT_FALSE(UnitAdService::initialized());
    EXPECT_FALSE(video().isLoaded());
}

}  // namespace
