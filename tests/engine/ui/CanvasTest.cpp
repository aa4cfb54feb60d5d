#include <gtest/gtest.h>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class CanvasTest : public testutil::UiTest {
protected:
    Button& button(GameObject& parent, std::string name, float x, float y, float w = 100, float h = 100) {
        GameObject& g = element(parent, name, x, y, w, h);
        g.addComponent<Image>();
        auto& b = g.addComponent<Button>();
        b.bind([this, name] { clicks.push_back(name); });
        return b;
    }
    std::vector<std::string> clicks;
};

TEST_F(CanvasTest, TheTopmostActiveInteractableButtonTakesTheTouch) {
    GameObject& root = canvas();
    Button& below = button(root, "Below", 100, 100);
    Button& above = button(root, "Above", 150, 150);

    EXPECT_EQ(Canvas::hitTest(120, 120), &below);
    EXPECT_EQ(Canvas::hitTest(170, 170), &above);  // overlap: the later sibling is on top
    EXPECT_EQ(Canvas::hitTest(10, 10), nullptr);
    EXPECT_TRUE(Canvas::tap(170, 170));
    EXPECT_EQ(clicks, std::vector<std::string>{"Above"});

    // A button under an inactive panel is gone; the one behind it takes the touch.
    GameObject& panel = element(root, "Panel", 0, 0, 1280, 720);
    Button& hidden = button(panel, "Hidden", 150, 150);
    EXPECT_EQ(Canvas::hitTest(170, 170), &hidden);
    panel.setActive(false);
    EXPECT_EQ(Canvas::hitTest(170, 170), &above);

    // A button that is not interactable takes no click, and blocks what lies behind it.
    above.interactable = false;
    EXPECT_EQ(Canvas::hitTest(170, 170), nullptr);
    EXPECT_FALSE(Canvas::tap(170, 170));
    EXPECT_FALSE(above.click());
    EXPECT_EQ(clicks.size(), 1u);
    // Its image still covers the one behind when the button is disabled; without that, it does not.
    above.setEnabled(false);
    EXPECT_EQ(Canvas::hitTest(170, 170), nullptr);
    above.gameObject().getComponent<Image>()->raycastTarget = false;
    EXPECT_EQ(Canvas::hitTest(170, 170), &below);
}

TEST_F(CanvasTest, APanelInFrontBlocksButtonsAndIconsPassTouchesToTheirButton) {
    GameObject& root = canvas();
    Button& b = button(root, "Pick", 100, 100);
    GameObject& icon = element(b.gameObject(), "Icon", 0, 0, 40, 40);
    icon.addComponent<Image>();
    EXPECT_EQ(Canvas::hitTest(110, 110), &b);  // on the icon

    GameObject& cover = element(root, "Cover", 0, 0, 1280, 720);
    Image& coverImage = cover.addComponent<Image>();
    EXPECT_EQ(Canvas::hitTest(150, 150), nullptr);
    coverImage.raycastTarget = false;
    EXPECT_EQ(Canvas::hitTest(150, 150), &b);
    coverImage.raycastTarget = true;
    coverImage.setEnabled(false);
    EXPECT_EQ(Canvas::hitTest(150, 150), &b);
}

TEST_F(CanvasTest, CanvasesAreHitBySortOrder) {
    GameObject& top = canvas("Top", 5);
    GameObject& bottom = canvas("Bottom", 0);
    Button& onTop = button(top, "OnTop", 0, 0);
    Button& under = button(bottom, "Under", 0, 0);
    EXPECT_EQ(Canvas::hitTest(50, 50), &onTop);
    top.getComponent<Canvas>()->sortOrder = -1;
    EXPECT_EQ(Canvas::hitTest(50, 50), &under);
    const auto order = Canvas::elementsInDrawOrder();
    ASSERT_EQ(order.size(), 4u);
    EXPECT_EQ(order.front(), &top);
    EXPECT_EQ(order.back(), &under.gameObject());
}

struct WindowCase {
    float w, h;
    Rect canvasInWindow;  // where the whole canvas lands
};

TEST(CanvasMapping, WindowAndCanvasMapBothWaysAtAnySize) {
    const WindowCase cases[] = {
        {1280, 720, {0, 0, 1280, 720}},
        {1920, 1080, {0, 0, 1920, 1080}},
        {720, 1280, {0, 437.5f, 720, 405}},   // tall: bars above and below
        {2560, 1080, {320, 0, 1920, 1080}},  // wide: bars at the sides
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        const Rect r = Canvas::canvasToWindow({0, 0, Canvas::kWidth, Canvas::kHeight}, c.w, c.h);
        EXPECT_NEAR(r.x, c.canvasInWindow.x, 1e-3f);
        EXPECT_NEAR(r.y, c.canvasInWindow.y, 1e-3f);
        EXPECT_NEAR(r.w, c.canvasInWindow.w, 1e-3f);
        EXPECT_NEAR(r.h, c.canvasInWindow.h, 1e-3f);
        // The window's top-left of the canvas is canvas (0, 720); its centre is the centre.
        const Vec2 topLeft = Canvas::windowToCanvas(r.x, r.y, c.w, c.h);
        EXPECT_NEAR(topLeft.x, 0, 1e-3f);
        EXPECT_NEAR(topLeft.y, 720, 1e-3f);
        const Vec2 centre = Canvas::windowToCanvas(c.w / 2, c.h / 2, c.w, c.h);
        EXPECT_NEAR(centre.x, 640, 1e-3f);
        EXPECT_NEAR(centre.y, 360, 1e-3f);
        // A 100x100 button at the bottom-left: its window rectangle maps back into it.
        const Rect b = Canvas::canvasToWindow({0, 0, 100, 100}, c.w, c.h);
        const Vec2 inside = Canvas::windowToCanvas(b.x + b.w * 0.5f, b.y + b.h * 0.5f, c.w, c.h);
        EXPECT_NEAR(inside.x, 50, 1e-3f);
        EXPECT_NEAR(inside.y, 50, 1e-3f);
    }
    // The bar above a tall window's canvas is off the canvas.
    EXPECT_GT(Canvas::windowToCanvas(360, 100, 720, 1280).y, Canvas::kHeight);
    // A window of no size maps everything off the canvas.
    const Vec2 off = Canvas::windowToCanvas(10, 10, 0, 0);
    EXPECT_FALSE(Rect({0, 0, Canvas::kWidth, Canvas::kHeight}).contains(off.x, off.y));
}


TEST(CanvasMapping, AFittedCanvasTakesTheWindowsShapeSoEdgesAreTheWindowsEdges) {
    struct Case {
        float w, h;
        Vec2 size;
    };
    const Case cases[] = {{1280, 720, {1280, 720}}, {2340, 1080, {1560, 720}}, {1920, 1080, {1280, 720}}, {800, 600, {1280, 960}}};
    Engine::reset();
    Engine::get().loadFixture([](Scene& s) {
        GameObject& canvas = s.createObject("HUD");
        canvas.addComponent<Canvas>();
        GameObject& corner = s.createObject("Corner", &canvas);
        auto& r = corner.addComponent<UiRect>();
        r.anchorMin = r.anchorMax = {1, 1};
        r.position = {-50, -50};
        r.size = {100, 100};
    });
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        Canvas::fitTo(c.w, c.h);
        EXPECT_NEAR(Canvas::size().x, c.size.x, 1e-2f);
        EXPECT_NEAR(Canvas::size().y, c.size.y, 1e-2f);
        // An element in the top-right corner touches the window's top-right corner: no bars.
        const Rect px = Canvas::canvasToWindow(UiRect::rectOf(*scene::find("Corner")), c.w, c.h);
        EXPECT_NEAR(px.x + px.w, c.w, 0.05f);
        EXPECT_NEAR(px.y, 0, 0.05f);
        const Vec2 back = Canvas::windowToCanvas(c.w - 1, 1, c.w, c.h);
        EXPECT_TRUE(UiRect::rectOf(*scene::find("Corner")).contains(back.x, back.y));
    }
    Engine::reset();
    EXPECT_EQ(Canvas::size(), Vec2(Canvas::kWidth, Canvas::kHeight));
}

}  // namespace
