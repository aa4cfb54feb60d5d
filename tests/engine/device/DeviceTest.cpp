/*
 * Checks which web addresses are accepted and how they are handed to the system, along with
 * vibration, the quit flag, network state and platform. The fixture replaces the system opener
 * with one that records, so an accepted address ends up as an argument list and no browser starts.
 * Settings, engine, log and hooks are shared by the whole process, so they are put back around
 * each test. Values set by code win over the settings until the engine is reset.
 */
#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::use(Settings{});
        Engine::reset();
        Log::clear();
        // Captures the fixture, so the opener has to be taken out again in TearDown before the
        // fixture is gone. The result is read at each call, which lets a test switch it midway.
        Device::setUrlOpener([this](const std::vector<std::string>& argv) {
            opened.push_back(argv);
            return openerResult;
        });
    }
    void TearDown() override {
        Device::setUrlOpener({});
        Device::setVibrateHook({});
        Settings::use(Settings{});
        Engine::reset();
    }
    std::vector<std::vector<std::string>> opened;
    bool openerResult = true;
};

TEST_F(DeviceTest, OnlyPlainHttpsAddressesAreOpened) {
    // Covers scheme, host, port, user info, quoting, blanks and control characters, non-ASCII
    // bytes, broken percent escapes and length. The entry with a zero byte gives its length, 15,
    // as the string would otherwise end at that byte and lose the b.
    const std::string refused[] = {
        "",
        "http://example.com",
        "HTTPS://example.com",
        "ftp://example.com/file",
        "javascript:alert(1)",
        "https://",
        "https:///path",
        "https://x.y/;rm -rf ~",
        "https://x.y/`id`",
        "https://x.y/\"quoted\"",
        "https://x.y/a|b>c",
        "https://x.y/a\nb",
        "https://x.y/a\tb",
        std::string("https://x.y/a\0b", 15),
        "https://x.y/\x7f",
        "https://x.y/caf\xc3\xa9",
        "https://user:pw@x.y/",
        "https://x.y:port/",
        "https://x.y:/",
        "https://-x.y/",
        "https://x_y.com/",
        "https://x.y/%zz",
        "https://x.y/" + std::string(3000, 'a'),
    };
    for (const auto& url : refused) {
        SCOPED_TRACE(url);
        Log::clear();
        EXPECT_FALSE(Device::acceptableUrl(url));
        EXPECT_FALSE(Device::openUrl(url));
        // Both calls together leave one line, so a refusal is logged once.
        EXPECT_EQ(Log::lines().size(), 1u);
        EXPECT_TRUE(Log::contains("web page refused"));
    }
    EXPECT_TRUE(opened.empty());
}

TEST_F(DeviceTest, AnAcceptedAddressIsHandedOverAsOneArgumentNeverToAShell) {
    // Characters such as $, ; and & pass, because no shell reads the address: it travels as one
    // element of the argument list.
    const std::string accepted[] = {
        "https://play.google.com/store/apps/details?id=com.tiptoe.game&hl=en",
        "https://www.facebook.com/tiptoegame",
        "https://x.y/$(id)",
        "https://x.y/a;b&c=(d)",
        "https://x.y/'quoted'#frag",
        "https://x.y:8443/p%20q",
        "https://[::1]:8080/x",
        "https://localhost",
    };
    for (const auto& url : accepted) {
        SCOPED_TRACE(url);
        opened.clear();
        EXPECT_TRUE(Device::openUrl(url));
        ASSERT_EQ(opened.size(), 1u);
        // The address must arrive unchanged, with nothing quoted or escaped.
        EXPECT_EQ(opened[0], (std::vector<std::string>{"xdg-open", url}));
    }
    openerResult = false;  // the opener could not start
    EXPECT_FALSE(Device::openUrl("https://example.com"));
}

TEST_F(DeviceTest, VibrateLogsAndRunsTheHook) {
    int rumbles = 0;
    Device::vibrate();
    Device::setVibrateHook([&] { ++rumbles; });
    Device::vibrate();
    // The first call had no hook and was only logged, so two calls give one rumble and two log
    // lines.
    EXPECT_EQ(rumbles, 1);
    EXPECT_EQ(Log::lines(), (std::vector<std::string>{"vibrate", "vibrate"}));
}

TEST_F(DeviceTest, QuitNetworkAndPlatformComeFromSettingsUntilSetAndResetWithTheEngine) {
    EXPECT_FALSE(Device::quitRequested());
    Device::quit();
    EXPECT_TRUE(Device::quitRequested());

    EXPECT_TRUE(Device::networkReachable());
    EXPECT_EQ(Device::platform(), Platform::Desktop);
    Settings s;
    s.networkReachable = false;
    s.platform = "ios";
    // The new settings show at once, so the values are looked up when asked for, not fixed at
    // start.
    Settings::use(s);
    EXPECT_FALSE(Device::networkReachable());
    EXPECT_EQ(Device::platform(), Platform::IPhonePlayer);
    Device::setNetworkReachable(true);
    Device::setPlatform(Platform::Android);
    EXPECT_TRUE(Device::networkReachable());
    EXPECT_EQ(Device::platform(), Platform::Android);

    // Clears the quit flag and the values set by code but not the settings, so the answers fall
    // back to unreachable and ios, not to the defaults.
    Engine::reset();
    EXPECT_FALSE(Device::quitRequested());
    EXPECT_FALSE(Device::networkReachable());
    EXPECT_EQ(Device::platform(), Platform::IPhonePlayer);

    EXPECT_EQ(Device::platformFromName("android"), Platform::Android);
    // Names are matched by exact case, and an unknown or empty one falls back to Desktop.
    EXPECT_EQ(Device::platformFromName("Android"), Platform::Desktop);
    EXPECT_EQ(Device::platformFromName(""), Platform::Desktop);
    EXPECT_STREQ(Device::platformName(Platform::IPhonePlayer), "ios");
}

}  // namespace
