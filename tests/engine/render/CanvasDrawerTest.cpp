// Canvas layout into UI shapes, without GL: where the shapes land in windows of two sizes, and
// how button states, fills and the joystick show.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/InputMapper.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/UiRect.h"

using namespace engine;

namespace {

// Each test starts from a fresh engine with one canvas holding one button, changes the button or
// its image through the two pointers below, and reads the effect from the shapes put in a batch. A
// batch is a snapshot, so a change shows only in one drawn after it.
class CanvasDrawerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::reset();
        Engine::get().loadFixture([this](Scene& s) {
            GameObject& canvas = s.createObject("HUD");
            canvas.addComponent<Canvas>();
            GameObject& b = s.createObject("Pause_button", &canvas);
            auto& r = b.addComponent<UiRect>();
            // Both anchors sit on the canvas's top right corner, so the position counts inwards
            // from there: in a 1280 by 720 canvas the centre is at (1216, 662), y up.
            r.anchorMin = r.anchorMax = {1, 1};
            r.position = {-64, -58};
            r.size = {84, 84};
            image = &b.addComponent<Image>();
            image->color = Color::rgb(0xf28c28);
            button = &b.addComponent<Button>();
        });
    }
    void TearDown() override { Engine::reset(); }

    // The button's own shape: the first rounded rectangle that is not its shadow (softness 1).
    const UiPrimitive* buttonShape(const UiBatch& batch) {
        // The pointer goes into the batch's own list, so callers keep the batch in a named
        // variable while they read it. Null means that no such shape was drawn, which the zero
        // fill below relies on.
        for (const auto& p : batch.primitives())
            if (p.shape() == UiShape::RoundRect && p.extra.y <= 1.0f) return &p;
        return nullptr;
    }
    UiBatch draw(int w, int h) {
        UiBatch batch;
        CanvasDrawer::Frame f;
        f.width = w;
        f.height = h;
        CanvasDrawer::draw(batch, nullptr, f);
        return batch;
    }

    Image* image = nullptr;
    Button* button = nullptr;
};

TEST_F(CanvasDrawerTest, AButtonLandsOnItsMappedRectangleAtEveryWindowSize) {
    // The half size follows the canvas scale: 42 at 1280x720, 63 at 1920x1080, and about 32.8 at
    // 1000x1000, where the canvas is 562.5 high and has a bar of 218.75 above and below.
    for (auto [w, h] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1000, 1000}}) {
        SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h));
        const UiBatch batch = draw(w, h);
        const UiPrimitive* p = buttonShape(batch);
        ASSERT_NE(p, nullptr);
        const Rect want = Canvas::canvasToWindow(UiRect::rectOf(button->gameObject()), static_cast<float>(w),
                                                 static_cast<float>(h));
        EXPECT_NEAR(p->a.x, want.x + want.w / 2, 0.01);  // centre
        EXPECT_NEAR(p->a.y, want.y + want.h / 2, 0.01);
        EXPECT_NEAR(p->a.z, want.w / 2, 0.01);  // half size
        EXPECT_NEAR(p->a.w, want.h / 2, 0.01);
        EXPECT_NEAR(p->color.x, image->color.r, 1e-6);
    }
}

TEST_F(CanvasDrawerTest, PressedButtonsDrawDarkerAndButtonsThatCannotBePressedGreyed) {
    const UiBatch plain = draw(1280, 720);
    const float normal = buttonShape(plain)->color.x;
    button->pressed = true;
    const UiBatch pressed = draw(1280, 720);
    EXPECT_LT(buttonShape(pressed)->color.x, normal * 0.9f);
    // Cleared first, so that the grey below comes from interactable alone.
    button->pressed = false;
    button->interactable = false;
    const UiBatch greyBatch = draw(1280, 720);
    const UiPrimitive* grey = buttonShape(greyBatch);
    const Vec4 c = grey->color;
    // Grey is measured as the spread between the strongest and the weakest channel. The orange has
    // red 0xf2 far above blue 0x28, and the drawn shape must keep less than half of that distance.
    EXPECT_LT(std::max({c.x, c.y, c.z}) - std::min({c.x, c.y, c.z}), 0.5f * (image->color.r - image->color.b));
    EXPECT_LT(c.w, 1.0f);
}

TEST_F(CanvasDrawerTest, AControlThatStaysOnScreenIsSeeThroughUntilTouched) {
    button->restingOpacity = 0.5f;
    const UiBatch resting = draw(1280, 720);
    EXPECT_NEAR(buttonShape(resting)->color.w, 0.5f, 1e-3f);
    button->pressed = true;
    const UiBatch touched = draw(1280, 720);
    EXPECT_NEAR(buttonShape(touched)->color.w, 1.0f, 1e-3f);
}

TEST_F(CanvasDrawerTest, FillAmountsCutTheImage) {
    image->sprite = "";
    image->fillAmount = 0.25f;
    image->fillMethod = FillMethod::Horizontal;
    const Rect r = Canvas::canvasToWindow(UiRect::rectOf(button->gameObject()), 1280, 720);
    UiBatch b = draw(1280, 720);
    ASSERT_NE(buttonShape(b), nullptr);
    // The rectangle starts at x 1174 and is 84 wide, so a quarter of it ends at 1195.
    EXPECT_NEAR(buttonShape(b)->quad.z, r.x + r.w * 0.25f, 0.01);  // the right edge of what is drawn
    image->fillMethod = FillMethod::Vertical;
    b = draw(1280, 720);
    // Window y runs downwards, so a fill from the bottom lowers the top edge: 16 + 63 = 79.
    EXPECT_NEAR(buttonShape(b)->quad.y, r.y + r.h * 0.75f, 0.01);  // filled from the bottom
    image->fillMethod = FillMethod::Radial;
    b = draw(1280, 720);
    EXPECT_NEAR(buttonShape(b)->fill.z, 0.25f, 1e-6);
    image->fillAmount = 0;
    b = draw(1280, 720);
    EXPECT_EQ(buttonShape(b), nullptr);
}

TEST_F(CanvasDrawerTest, ABackdropAsLargeAsTheCanvasFillsTheWholeWindow) {
    GameObject& canvas = *Engine::get().activeScene().find("HUD");
    GameObject& dim = Engine::get().activeScene().createObject("Dim", &canvas);
    auto& r = dim.addComponent<UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // With the anchors on opposite corners the size is what is added to the parent's, so zero
    // covers the canvas exactly.
    r.size = {0, 0};
    dim.addComponent<Image>().color = Color::rgb(0x000000, 0.5f);
    const UiBatch b = draw(900, 900);  // the canvas is 900x506, with bars above and below
    ASSERT_FALSE(b.empty());
    // The backdrop was created after the button and is drawn last. Its quad reaches 2 pixels past
    // each window edge.
    EXPECT_EQ(b.primitives().back().quad, Vec4(-2, -2, 902, 902));
    const Rect placed = Canvas::canvasToWindow(UiRect::rectOf(button->gameObject()), 900, 900);
    // The canvas starts at about 197 and the button's top lies 11 below that, near 208. Stretched
    // with the backdrop it would be near 20.
    EXPECT_GT(placed.y, 190);  // a button keeps its place in the canvas
}

TEST_F(CanvasDrawerTest, TheJoystickDrawsWhereItIsHeldOrAtItsRestingSpot) {
    Joystick* js = nullptr;
    Engine::get().loadFixture([&](Scene& s) {
        GameObject& canvas = s.createObject("HUD");
        canvas.addComponent<Canvas>();
        GameObject& g = s.createObject("Joystick", &canvas);
        auto& r = g.addComponent<UiRect>();
        r.anchorMin = r.anchorMax = {0, 0};
        r.position = {200, 190};
        r.size = {220, 220};
        g.addComponent<Image>().color = Color::rgb(0xff0000);  // drawn as the joystick instead
        js = &g.addComponent<Joystick>();
    });
    // Without a circle this gives a centre of (0, 0), which fails the checks below instead of
    // reading a missing shape.
    auto firstCircle = [](const UiBatch& b) {
        for (const auto& p : b.primitives())
            if (p.shape() == UiShape::Circle) return p.a;
        return Vec4(0);
    };
    UiBatch resting = draw(1280, 720);
    EXPECT_NEAR(firstCircle(resting).x, 200, 0.01);
    EXPECT_NEAR(firstCircle(resting).y, 720 - 190, 0.01);
    for (const auto& p : resting.primitives()) EXPECT_NE(p.color, Vec4(1, 0, 0, 1));
    UiBatch batch;
    // Width and height keep their defaults here; the expected y of 720 - 300 holds for a window
    // 720 high.
    CanvasDrawer::Frame f;
    f.joystick.joystick = Ref<Joystick>(js);
    f.joystick.held = true;
    f.joystick.base = {400, 300};
    f.joystick.knob = {450, 300};
    CanvasDrawer::draw(batch, nullptr, f);
    EXPECT_NEAR(firstCircle(batch).x, 400, 0.01);
    EXPECT_NEAR(firstCircle(batch).y, 720 - 300, 0.01);
}

}  // namespace
