/*
 * Shows the running advert break to the player and builds the object that carries it. buildCaller
 * puts the canvas, the advert caller and this component on one root, with the panel as a child.
 * LateUpdate then polls AdsControl and switches the panel to match. The skip button goes through
 * the reflected "Skip" operation to AdsControl, and the panel itself closes when a later
 * LateUpdate finds no break showing.
 */
#include "scenes/kit/AdvertBreak.h"

#include <cmath>

#include "engine/ads/AdsControl.h"
#include "engine/config/Settings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/ads/AdsCallerManager.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Ui.h"

namespace scenes::kit {

using namespace ui;
using engine::Color;

void AdvertBreak::Skip() { engine::AdsControl::skip(); }

void AdvertBreak::LateUpdate() {
    const bool showing = engine::AdsControl::breakShowing();
    if (panel && panel->activeSelf() != showing) panel->setActive(showing);
    if (showing && countdown) {
        // Rounded up, so 4.2 seconds left reads 5 and the line reaches 0 only once no time
        // remains.
        const int left = static_cast<int>(std::ceil(engine::AdsControl::breakRemaining()));
        const std::string line = "Reward in " + std::to_string(left) + " s";
        // Assigned only on a change, so the text is set about once a second instead of on each
        // update.
        if (countdown->text != line) countdown->text = line;
    }
}

void AdvertBreak::reflect(engine::Reflector& r) {
    r.field("panel", panel);
    r.field("countdown", countdown);
    // The button is bound to this name as a string, so a rename here must be repeated in
    // buildCaller.
    r.operation("Skip", [this] { Skip(); });
}

engine::GameObject& AdvertBreak::buildCaller(engine::Scene& s) {
    const engine::Settings& cfg = engine::Settings::current();
    GameObject& root = s.createObject("AdsCallerManager");
    root.addComponent<engine::Canvas>().sortOrder = 1000;
    auto& ads = root.addComponent<game::AdsCallerManager>();
    ads.test_Ad = cfg.testAd;
    ads.reward_placementId = cfg.placementId;
    ads.androidAppId = cfg.androidAppId;
    ads.androidRewardedVideoUnitId = cfg.androidUnitId;
    ads.androidGameId = cfg.androidPlacementGameId;
    ads.iosAppId = cfg.iosAppId;
    ads.iosRewardedVideoUnitId = cfg.iosUnitId;
    ads.iosGameId = cfg.iosPlacementGameId;
    ads.androidTestAppId = cfg.androidTestAppId;
    ads.androidTestUnitId = cfg.androidTestUnitId;
    ads.iosTestAppId = cfg.iosTestAppId;
    ads.iosTestUnitId = cfg.iosTestUnitId;

    GameObject& panelObject = shade(s, "Advert_break", &root, Color::rgb(0x05070c, 0.97f));
    GameObject& card = ui::panel(s, "Advert_card", &panelObject, kCentre, {0, 40}, {720, 380}, Color::rgb(0x2a2140));
    icon(s, "Advert_icon", &card, kTop, {0, -110}, {120, 120}, "video", palette::uiAccent);
    label(s, "Advert_title", &card, kCentre, {0, -10}, {640, 60}, "Advert", 44, palette::white, engine::TextAlign::Center,
          true);
    engine::Text& count = label(s, "Advert_countdown", &card, kCentre, {0, -80}, {640, 50}, "", 30,
                                Color::rgb(0xc9c2e0));
    // Sits on the root and not on the panel, because it is what switches the panel on again.
    auto& overlay = root.addComponent<AdvertBreak>();
    engine::Button& skip = pillButton(s, "Advert_skip", &panelObject, kBottomRight, {-150, 70}, {240, 70}, "Skip",
                                      palette::uiGrey, "next");
    skip.bind(root, "AdvertBreak", "Skip");
    overlay.panel = engine::Ref<GameObject>(&panelObject);
    overlay.countdown = engine::Ref<engine::Text>(&count);
    panelObject.setActive(false);
    return root;
}

}  // namespace scenes::kit
