// The HUD's result cards as the drawer lays them out, measured with the real font: on every card
// each button's icon and caption keep apart, the caption stays inside its button clear of the
// round ends, and the buttons keep apart and inside their card, at three window sizes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "scenes/kit/Hud.h"

using namespace engine;

namespace {

// Brings an element's canvas rectangle into window pixels, the unit in which text is placed, so
// that boxes and text lines can be compared directly.
PxRect px(const GameObject& g, int w, int h) {
    const Rect r = Canvas::canvasToWindow(UiRect::rectOf(g), static_cast<float>(w), static_cast<float>(h));
    return {r.x, r.y, r.w, r.h};
}

// Being clear on one axis is enough. Shared edges count as apart: a box from 0 to 10 and another
// starting at 10 pass.
bool apart(const PxRect& a, const PxRect& b) {
    return a.x + a.w <= b.x || b.x + b.w <= a.x || a.y + a.h <= b.y || b.y + b.h <= a.y;
}

// The margin applies to left and right only, since that is where a pill's round ends are. With a
// button 200 wide and 60 high, a margin of 0.3 of the height is 18, so the content must lie
// between 18 and 182.
bool inside(const PxRect& in, const PxRect& out, float margin) {
    return in.x >= out.x + margin && in.x + in.w <= out.x + out.w - margin && in.y >= out.y && in.y + in.h <= out.y + out.h;
}

class EndCardLayoutTest : public ::testing::TestWithParam<std::pair<int, int>> {
protected:
    void SetUp() override {
        std::string error;
        // Without a usable font there is nothing to measure. The skip leaves SetUp here, so the
        // test body does not run, though TearDown still does.
        if (!text.init(error)) GTEST_SKIP() << error;
        Engine::reset();
        Engine::get().loadFixture([this](Scene& s) { hud = scenes::kit::Hud::build(s, "Take the key."); });
        // Fits the canvas to the window under test, which has to happen before any rectangle is
        // read.
        Canvas::fitTo(static_cast<float>(GetParam().first), static_cast<float>(GetParam().second));
    }
    void TearDown() override { Engine::reset(); }

    TextCache text;
    scenes::kit::Hud hud;
};

TEST_P(EndCardLayoutTest, IconsCaptionsAndButtonsNeverOverlap) {
    const auto [w, h] = GetParam();
    // Font sizes are in canvas units, so they are scaled and rounded like the boxes: at a scale of
    // 1.5, size 30 is measured at 45.
    const float scale = Canvas::windowScale(static_cast<float>(w), static_cast<float>(h));
    for (GameObject* panel : {hud.failedPanel, hud.timeUpPanel, hud.clearedPanel}) {
        panel->setActive(true);
        const GameObject* card = panel->findChild(panel->name() + "_card");
        ASSERT_NE(card, nullptr);
        const PxRect cardRect = px(*card, w, h);
        std::vector<PxRect> buttons;
        for (GameObject* child : card->children()) {
            // Children that are not buttons, and buttons without a caption, are left out of all
            // the checks below, including the overlap check.
            if (!child->getComponent<Button>() || !child->findChild(child->name() + "_caption")) continue;
            SCOPED_TRACE(child->name() + " at " + std::to_string(w) + "x" + std::to_string(h));
            const PxRect button = px(*child, w, h);
            const GameObject& caption = *child->findChild(child->name() + "_caption");
            const Text& t = *caption.getComponent<Text>();
            const auto placed = CanvasDrawer::placeText(text, t.text, px(caption, w, h),
                                                        static_cast<int>(std::lround(static_cast<float>(t.fontSize) * scale)),
                                                        t.bold, t.align);
            // With no lines the loops below would pass without checking anything.
            ASSERT_FALSE(placed.empty());
            // Clear of the round ends: a third of the pill's height.
            for (const auto& line : placed) EXPECT_TRUE(inside(line.where, button, button.h * 0.3f)) << line.text;
            if (const GameObject* icon = child->findChild(child->name() + "_icon")) {
                const PxRect iconRect = px(*icon, w, h);
                EXPECT_TRUE(inside(iconRect, button, button.h * 0.2f));
                for (const auto& line : placed) EXPECT_TRUE(apart(iconRect, line.where)) << line.text;
            }
            EXPECT_TRUE(inside(button, cardRect, 0));
            // Comparing with the buttons already seen covers each pair once: three buttons take
            // three comparisons.
            for (const PxRect& other : buttons) EXPECT_TRUE(apart(button, other));
            buttons.push_back(button);
        }
        // Guards the name lookups: if the captions were renamed, the loop would skip the buttons
        // and otherwise pass.
        EXPECT_GE(buttons.size(), 2u) << panel->name();
        panel->setActive(false);
    }
}

// Three shapes of window: 16:9, a wide phone at about 2.17:1, and 4:3.
INSTANTIATE_TEST_SUITE_P(WindowSizes, EndCardLayoutTest,
                         ::testing::Values(std::pair{1280, 720}, std::pair{2340, 1080}, std::pair{800, 600}));

}  // namespace
