// Checks of drawn frames, run under a virtual X server:
//   render_screenshot_check --fixture OUT.png
//       draws the house fixture offscreen, writes the frame and checks it;
//   render_screenshot_check --png FILE --scene NAME --frames N [--step S]
//       checks a frame that `tiptoe --scene NAME --frames N --save :memory: --seed 1
//       --screenshot FILE` wrote, against the same scene built here without a window.
// A frame passes when it is not blank (many distinct colours), its top is sky and not street
// (the right way up), and a HUD button's pixels lie where its rectangle says, in its colour.
#include <gtest/gtest.h>

#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/GameWindow.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "scenes/BuildList.h"
#include "scenes/icons/GameIcons.h"
#include "tests/engine/render/HouseFixture.h"

using namespace engine;

namespace {

struct Args {
    std::string fixtureOut, png, scene;
    int frames = 120;
    float step = 1.0f / 60.0f;
} args;

struct Picture {
    int w = 0, h = 0;
    std::vector<unsigned char> rgb;
    bool load(const std::string& path) {
        int n = 0;
        unsigned char* data = stbi_load(path.c_str(), &w, &h, &n, 3);
        if (!data) return false;
        rgb.assign(data, data + static_cast<std::size_t>(w) * h * 3);
        stbi_image_free(data);
        return true;
    }
    Color at(int x, int y) const {
        const unsigned char* p = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
        return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, 1};
    }
    // Distinct colours at 4 bits a channel: a gradient or noise over one colour counts little.
    std::size_t distinctColours() const {
        std::set<unsigned> seen;
        for (std::size_t i = 0; i + 2 < rgb.size(); i += 3)
            seen.insert((rgb[i] >> 4) << 8 | (rgb[i + 1] >> 4) << 4 | (rgb[i + 2] >> 4));
        return seen.size();
    }
};

bool near(const Color& a, const Color& b, float tol) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

// The HUD button to look for: "Pause_button" when shown, else the topmost shown button with a
// solid, shape-like image.
const Image* hudButton(std::string* name) {
    const Image* found = nullptr;
    for (GameObject* g : Canvas::elementsInDrawOrder()) {
        const Button* b = g->getComponent<Button>();
        const Image* img = g->getComponent<Image>();
        if (!b || !b->enabled() || !b->interactable || !img || !img->enabled() || img->color.a < 0.99f) continue;
        if (img->fillAmount < 1.0f) continue;
        if (g->name() == "Pause_button") {
            *name = g->name();
            return img;
        }
        found = img;
        *name = g->name();
    }
    return found;
}

// Samples a grid over the middle of the button's rectangle: its own colour must show on a good
// part of it (an icon covers the rest).
void expectButtonAt(const Picture& pic, const Image& img, const std::string& name) {
    const Rect r = Canvas::canvasToWindow(UiRect::rectOf(img.gameObject()), static_cast<float>(pic.w),
                                          static_cast<float>(pic.h));
    int samples = 0, matches = 0;
    for (int i = 0; i < 9; ++i)
        for (int j = 0; j < 9; ++j) {
            const int x = static_cast<int>(r.x + r.w * (0.22f + 0.56f * static_cast<float>(i) / 8.0f));
            const int y = static_cast<int>(r.y + r.h * (0.22f + 0.56f * static_cast<float>(j) / 8.0f));
            if (x < 0 || y < 0 || x >= pic.w || y >= pic.h) continue;
            ++samples;
            if (near(pic.at(x, y), img.color, 0.08f)) ++matches;
        }
    std::printf("checking %s at %.0f,%.0f %.0fx%.0f\n", name.c_str(), r.x, r.y, r.w, r.h);
    ASSERT_GT(samples, 0) << name << " lies outside the frame";
    EXPECT_GE(matches * 10, samples * 3) << name << ": only " << matches << " of " << samples
                                         << " points inside its rectangle show its colour";
    // Just outside the rectangle (left of it, clear of its shadow) the colour is something else.
    const int ox = static_cast<int>(r.x - r.w * 0.3f), oy = static_cast<int>(r.y + r.h * 0.5f);
    if (ox >= 0) {
        EXPECT_FALSE(near(pic.at(ox, oy), img.color, 0.03f)) << name << " spills out of its rectangle";
    }
}

void expectNotBlank(const Picture& pic) {
    const std::size_t n = pic.distinctColours();
    std::printf("%zu distinct colours (4 bits a channel)\n", n);
    EXPECT_GE(n, 60u) << "the frame looks blank";
}

TEST(Screenshot, TheHouseFixtureDrawsTheWorldAndTheHudInPlace) {
    if (args.fixtureOut.empty()) GTEST_SKIP() << "no --fixture OUT.png";
    {
        GameWindow window;
        WindowOptions wo;
        wo.offscreen = true;
        std::string error, warning;
        ASSERT_TRUE(window.open(wo, error)) << error;
        auto renderer = std::make_unique<Renderer>();
        ASSERT_TRUE(renderer->init(error, warning)) << error;
        EXPECT_TRUE(warning.empty()) << warning;
        Engine::reset();
        scenes::GameIcons::registerAll();  // the HUD's icons, as the game hands them in
        Engine::get().loadFixture(house_fixture::build, 100, "house");
        for (int i = 0; i < 10; ++i) {
            Engine::get().tick(1 / 60.0f);
            window.beginFrame();
            renderer->render(window.drawableWidth(), window.drawableHeight(), {});
        }
        EXPECT_GT(renderer->worldStats().drawn, 150);
        EXPECT_GT(renderer->worldStats().culled, 0);  // the garden behind the camera
        ASSERT_TRUE(Screenshot::writePng(args.fixtureOut, window.drawableWidth(), window.drawableHeight(),
                                         window.readPixels(), error))
            << error;
        renderer.reset();
    }
    Picture pic;
    ASSERT_TRUE(pic.load(args.fixtureOut));
    ASSERT_EQ(pic.w, 1280);
    ASSERT_EQ(pic.h, 720);
    expectNotBlank(pic);
    // The right way up: sky blue at the top middle, the grey street at the bottom middle.
    const Color top = pic.at(640, 110), bottom = pic.at(640, 700);
    EXPECT_GT(top.b, top.r + 0.1f);
    EXPECT_LT(std::abs(bottom.r - bottom.b), 0.12f);
    EXPECT_LT(bottom.b, top.b);
    std::string name;
    const Image* img = hudButton(&name);
    ASSERT_NE(img, nullptr);
    EXPECT_EQ(name, "Pause_button");
    expectButtonAt(pic, *img, name);
    Engine::reset();
}

TEST(Screenshot, TheWindowsFrameShowsTheScenesHudInPlace) {
    if (args.png.empty()) GTEST_SKIP() << "no --png FILE";
    Picture pic;
    ASSERT_TRUE(pic.load(args.png)) << "cannot read " << args.png;
    expectNotBlank(pic);
    // The same scene, the same frames, without a window.
    auto store = Store::inMemory();
    Prefs::use(store.get());
    Engine::reset();
    Random::seed(1);
    scenes::registerAll(Engine::get());
    const auto index = Engine::get().indexOfScene(args.scene);
    ASSERT_TRUE(index.has_value()) << "no scene named " << args.scene;
    ASSERT_TRUE(Engine::get().loadSceneNow(*index));
    for (int i = 0; i < args.frames; ++i) Engine::get().tick(args.step);
    std::string name;
    const Image* img = hudButton(&name);
    if (!img) {
        Engine::reset();
        Prefs::use(nullptr);
        GTEST_SKIP() << "scene " << args.scene << " shows no HUD button after " << args.frames << " frames";
    }
    expectButtonAt(pic, *img, name);
    Engine::reset();
    Prefs::use(nullptr);
}

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string k = argv[i], v = argv[i + 1];
        if (k == "--fixture") args.fixtureOut = v;
        else if (k == "--png") args.png = v;
        else if (k == "--scene") args.scene = v;
        else if (k == "--frames") args.frames = std::max(1, std::atoi(v.c_str()));
        else if (k == "--step") args.step = static_cast<float>(std::atof(v.c_str()));
        else {
            std::fprintf(stderr, "render_screenshot_check: unknown option %s\n", k.c_str());
            return 2;
        }
    }
    if (!(args.step > 0 && args.step <= 1)) args.step = 1.0f / 60.0f;
    return RUN_ALL_TESTS();
}
