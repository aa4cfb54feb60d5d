// The advert caller: which ids it uses by platform and test mode, a request by the saved flag, a
// service never set up (no network at start) and the reward going to the ladder or the doubling.
#include "MenuFixture.h"
#include "engine/ads/AdsControl.h"
#include "engine/ads/RewardedVideo.h"
#include "engine/ads/UnitAdService.h"
#include "engine/device/Device.h"
#include "game/ads/AdsCallerManager.h"
#include "game/state/Keys.h"

namespace menutest {
namespace {

using game::AdsCallerManager;
namespace keys = game::keys;

// Every field holds a different value, so a mix-up of platform, mode or kind shows at once. Test
// mode swaps the app and unit ids but leaves the game id alone, and a platform that is neither
// Android nor iPhone gets three empty ids.
TEST(AdsIdsTest, ChosenByPlatformAndTestMode) {
    static AdsCallerManager a;
    a.androidAppId = std::string("aa");
    a.androidRewardedVideoUnitId = std::string("au");
    a.androidGameId = std::string("ag");
    a.iosAppId = std::string("ia");
    a.iosRewardedVideoUnitId = std::string("iu");
    a.iosGameId = std::string("ig");
    a.androidTestAppId = std::string("ta");
    a.androidTestUnitId = std::string("tu");
    a.iosTestAppId = std::string("tia");
    a.iosTestUnitId = std::string("tiu");
    struct Case {
        Platform platform;
        bool test;
        const char *app, *unit, *game;
    };
    const Case cases[] = {{Platform::Android, false, "aa", "au", "ag"},   {Platform::Android, true, "ta", "tu", "ag"},
                          {Platform::IPhonePlayer, false, "ia", "iu", "ig"}, {Platform::IPhonePlayer, true, "tia", "tiu", "ig"},
                          {Platform::Desktop, false, "", "", ""},          {Platform::Desktop, true, "", "", ""}};
    for (const Case& c : cases) {
        const auto ids = a.idsFor(c.platform, c.test);
        EXPECT_EQ(ids.app, c.app);
        EXPECT_EQ(ids.unit, c.unit);
        EXPECT_EQ(ids.game, c.game);
    }
}

class AdsCallerTest : public MenuTest {
protected:
    // A test below switches the network off, so it is put back here, along with the rewarded
    // video's state, before the base class resets the engine and the store.
    void TearDown() override {
        Device::setNetworkReachable(true);
        UnitAdService::rewardedVideo().reset();
        MenuTest::TearDown();
    }
    // Ticks whole frames until the unscaled clock has moved on by s, so the wait would end even
    // with game time stopped.
    static void realSeconds(double s) {
        const double end = Time::unscaledTime() + s;
        while (Time::unscaledTime() < end) frames(1);
    }
};

TEST_F(AdsCallerTest, TheSavedFlagMakesExactlyOneRequestAndIsClearedInTheSameFrame) {
    Prefs::setInt("FirstTime", 1);
    openMenu();
    // Set after the menu has opened, so it is a running frame that picks the flag up, not the
    // start-up.
    Prefs::setInt(keys::RewardAdCallDB, 1);
    frames(1);
    // The default of -1 tells a flag written back as 0 from a key that is missing.
    EXPECT_EQ(Prefs::getInt(keys::RewardAdCallDB, -1), 0);
    EXPECT_TRUE(AdsControl::breakShowing());
    // The reward is paid when the advert is over; the extra 0.2 s is 12 frames of margin.
    realSeconds(AdsControl::advertSeconds() + 0.2);
    EXPECT_EQ(Prefs::getInt(keys::Cash), 50) << "the ladder's first step, once";
    EXPECT_EQ(Prefs::getInt(keys::RewardWacthed), keys::RewardWacthedFinished);
}

TEST_F(AdsCallerTest, ServicesNeverSetUpCountAsHavingNoVideo) {
    Prefs::setInt("FirstTime", 1);
    // The network is off only while the menu starts, which leaves the services without their
    // set-up. It is on again before the first request, so what fails below is the missing set-up
    // and not the connection.
    Device::setNetworkReachable(false);
    openMenu();
    auto& ads = only<AdsCallerManager>();
    ads.test_Ad = false;  // would try the unit-based video first
    Device::setNetworkReachable(true);
    ads.ShowUnitRewardVideo();
    EXPECT_TRUE(Log::contains("Reward based video ad is not ready yet"));
    ads.RewardedAdShowMultiple();  // falls through to the placement-based service
    EXPECT_EQ(UnitAdService::rewardedVideo().showCount(), 0);
    realSeconds(AdsControl::advertSeconds() + 0.2);
    // The break still ran and moved the ladder on by one step, although the rewarded video was
    // never shown.
    EXPECT_EQ(Prefs::getInt(keys::Active_Reward), 1);
}

TEST_F(AdsCallerTest, LaterCopiesRemoveThemselvesAndTheFirstIsKept) {
    Prefs::setInt("FirstTime", 1);
    openMenu();
    AdsCallerManager* first = AdsCallerManager::Instance();
    ASSERT_NE(first, nullptr);
    Prefs::setInt(keys::RewardWacthed, 1);
    // The second menu scene brings a caller of its own while the first has outlived the scene
    // change. The newcomer must go, and the watched flag must still be put back to 0.
    openMenu();
    EXPECT_EQ(AdsCallerManager::Instance(), first);
    EXPECT_EQ(scene::findObjectsOfType<AdsCallerManager>().size(), 1u);
    EXPECT_EQ(Prefs::getInt(keys::RewardWacthed, -1), 0);
}

}  // namespace
}  // namespace menutest
