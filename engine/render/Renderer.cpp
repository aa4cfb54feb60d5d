/*
 * Composes a frame from two renderers that share one UI batch. The batch is filled first on the
 * CPU, the world is drawn with the batch's opaque areas at hand, and the batch then goes on top.
 * It is cleared at the start of the next render() and not after drawing, so lastUi() shows the
 * latest frame.
 */
#include "engine/render/Renderer.h"


#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/Inspector.h"
#include "engine/render/TextCache.h"
#include "engine/render/UiBatch.h"
#include "engine/render/UiRenderer.h"
#include "engine/visual/Camera.h"

namespace engine {

struct Renderer::Impl {
    WorldRenderer world;
    UiRenderer ui;
    TextCache text;
    UiBatch batch;
    bool textReady = false;
};

Renderer::Renderer() : impl_(std::make_unique<Impl>()) {}
Renderer::~Renderer() = default;

// Stops at the first renderer that fails, leaving textReady false; a font failure only clears
// textReady and still returns true.
bool Renderer::init(std::string& error, std::string& warning) {
    if (!impl_->world.init(error)) return false;
    if (!impl_->ui.init(error)) return false;
    impl_->textReady = impl_->text.init(warning);
    return true;
}

void Renderer::render(int width, int height, const Overlay& overlay) {
    Impl& m = *impl_;
    Engine& e = Engine::get();
    Scene* scenes[2] = {&e.activeScene(), &e.persistentScene()};
    // The canvas first (on the CPU), so that the world is not drawn under its opaque panels.
    m.batch.clear();
    CanvasDrawer::Frame f;
    f.width = width;
    f.height = height;
    f.seconds = overlay.seconds;
    f.joystick = overlay.joystick;
    // A null pointer stands for no font; the notice, band included, is then skipped.
    TextCache* text = m.textReady ? &m.text : nullptr;
    CanvasDrawer::draw(m.batch, text, f);
    if (overlay.inspector) overlay.inspector->draw(m.batch, text, width, height);
    if (!overlay.notice.empty() && text) {
        // A band across the top of the window, above the canvas.
        const float W = static_cast<float>(width), H = static_cast<float>(height);
        const float s = Canvas::windowScale(W, H);
        // In a window 1000 wide at scale 1 the band starts at x = 150, is 700 wide and 44 high,
        // with text of size 22; small scales stop at size 8.
        const PxRect band{W * 0.15f, 12 * s, W * 0.7f, 44 * s};
        m.batch.roundRect(band, 10 * s, Color::rgb(0x2a1414, 0.92f));
        CanvasDrawer::drawText(m.batch, *text, overlay.notice, band, std::max(8, static_cast<int>(22 * s)), true,
                               TextAlign::Center, Color::rgb(0xffe2c4));
    }
    // Has to come after the last addition to the batch, so that the inspector and the notice count
    // too, and before the world is drawn.
    const std::vector<Vec4> covered = m.batch.opaqueAreas();
    m.world.render(Camera::main(), e.activeScene(), scenes, width, height, covered);
    m.ui.draw(m.batch, width, height);
    if (m.textReady) m.text.endFrame();
}

TextCache& Renderer::text() { return impl_->text; }
const UiBatch& Renderer::lastUi() const { return impl_->batch; }
const WorldRenderer::Stats& Renderer::worldStats() const { return impl_->world.stats(); }
int Renderer::uiDrawCalls() const { return impl_->ui.drawCalls(); }

}  // namespace engine
