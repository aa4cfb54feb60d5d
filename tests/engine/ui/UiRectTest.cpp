#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

using namespace engine;

namespace {

class UiRectTest : public testutil::UiTest {};

void expectRect(const Rect& r, float x, float y, float w, float h) {
    EXPECT_NEAR(r.x, x, 1e-3f);
    EXPECT_NEAR(r.y, y, 1e-3f);
    EXPECT_NEAR(r.w, w, 1e-3f);
    EXPECT_NEAR(r.h, h, 1e-3f);
}

TEST_F(UiRectTest, AnchorsPivotPositionAndSizeFollowTheParent) {
    GameObject& root = canvas();
    // Stretched over the canvas with a 10-unit margin.
    GameObject& stretched = scene->createObject("Stretched", &root);
    auto& s = stretched.addComponent<UiRect>();
    s.anchorMin = {0, 0};
    s.anchorMax = {1, 1};
    s.size = {-20, -20};
    expectRect(s.worldRect(), 10, 10, 1260, 700);

    // Centred panel, and a child pinned to its top-right corner, 5 units in.
    GameObject& panel = scene->createObject("Panel", &root);
    auto& p = panel.addComponent<UiRect>();
    p.size = {200, 100};
    expectRect(p.worldRect(), 540, 310, 200, 100);
    GameObject& corner = scene->createObject("Corner", &panel);
    auto& c = corner.addComponent<UiRect>();
    c.anchorMin = c.anchorMax = {1, 1};
    c.pivot = {1, 1};
    c.position = {-5, -5};
    c.size = {50, 20};
    expectRect(c.worldRect(), 685, 385, 50, 20);

    // An object without a UiRect in between passes the panel on.
    GameObject& plain = scene->createObject("Plain", &panel);
    GameObject& inner = scene->createObject("Inner", &plain);
    auto& i = inner.addComponent<UiRect>();
    i.anchorMin = {0, 0};
    i.anchorMax = {1, 1};
    i.size = {0, 0};
    expectRect(i.worldRect(), 540, 310, 200, 100);

    // Scaling the panel scales it and its children about the panel's pivot.
    panel.transform().setLocalScale({2, 2, 1});
    expectRect(p.worldRect(), 440, 260, 400, 200);
    expectRect(c.worldRect(), 730, 410, 100, 40);
    EXPECT_NEAR(c.pivotPoint().x, 830, 1e-3f);
    EXPECT_NEAR(c.pivotPoint().y, 450, 1e-3f);

    // The anchored position that puts the corner's pivot on a canvas point.
    c.position = c.anchoredPositionAt({800, 400});
    EXPECT_NEAR(c.pivotPoint().x, 800, 1e-3f);
    EXPECT_NEAR(c.pivotPoint().y, 400, 1e-3f);
}

}  // namespace
