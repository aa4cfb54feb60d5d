/*
 * Works out which elements are drawn and in what order, which button a touch reaches, and how
 * canvas units map to window pixels. Drawing and hit testing share one flattened list, so a touch
 * meets first what is drawn last. The mappings read the shared canvasSize, which fitTo() sets, so
 * call fitTo() with a new window size before mapping points for it.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/Statics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

namespace engine {

namespace {

// An inactive or destroyed object ends the walk at that point, so its whole subtree is left out,
// active children included.
void collect(GameObject& g, std::vector<GameObject*>& out) {
    if (!g.activeSelf() || g.destroyed()) return;
    out.push_back(&g);
    for (GameObject* c : g.children()) collect(*c, out);
}

bool takesTouches(const GameObject& g) {
    if (const Button* b = g.getComponent<Button>(); b && b->enabled()) return true;
    for (const Image* i : g.getComponents<Image>())
        if (i->enabled() && i->raycastTarget) return true;
    return false;
}

Button* handlerFor(GameObject& hit) {
    for (GameObject* g = &hit; g; g = g->parent()) {
        for (Button* b : g->getComponents<Button>())
            if (b->enabled()) return b;
        // The climb passes through nested canvases and ends at the outermost one, after that
        // object's own buttons have been tried. Buttons further up do not get the touch.
        if (g->getComponent<Canvas>() && !(g->parent() && g->parent()->getComponentInParent<Canvas>())) break;
    }
    return nullptr;
}

// Guards the divisions below: a zero height has no aspect, and a zero side would give a scale of
// 0, by which windowToCanvas() divides.
bool usable(float w, float h) { return std::isfinite(w) && std::isfinite(h) && w > 0 && h > 0; }

Vec2 canvasSize{Canvas::kWidth, Canvas::kHeight};
const Statics::Registration resetCanvasSize([] { canvasSize = {Canvas::kWidth, Canvas::kHeight}; });

}  // namespace

std::vector<Canvas*> Canvas::canvasesInOrder() {
    std::vector<Canvas*> out;
    Scene* scenes[2] = {&Engine::get().activeScene(), &Engine::get().persistentScene()};
    for (Scene* s : scenes)
        for (Canvas* c : s->findObjectsOfType<Canvas>()) {
            if (!c->enabled() || c->gameObject().destroyed()) continue;
            // The search starts at the parent so that a canvas does not find itself and count as
            // nested.
            const GameObject* p = c->gameObject().parent();
            if (p && p->getComponentInParent<Canvas>()) continue;  // nested: part of its parent
            out.push_back(c);
        }
    // Stability matters: equal orders keep the sequence gathered above, with the active scene
    // below the persistent one.
    std::stable_sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) { return a->sortOrder < b->sortOrder; });
    return out;
}

std::vector<GameObject*> Canvas::elementsInDrawOrder() {
    std::vector<GameObject*> out;
    for (Canvas* c : canvasesInOrder()) collect(c->gameObject(), out);
    return out;
}

Button* Canvas::hitTest(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return nullptr;
    const auto elements = elementsInDrawOrder();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        GameObject& g = **it;
        if (!takesTouches(g) || !UiRect::rectOf(g).contains(x, y)) continue;
        Button* b = handlerFor(g);
        return b && b->interactable ? b : nullptr;
    }
    return nullptr;
}

bool Canvas::tap(float x, float y) {
    Button* b = hitTest(x, y);
    return b && b->click();
}

Vec2 Canvas::size() { return canvasSize; }

void Canvas::fitTo(float windowW, float windowH) {
    if (!usable(windowW, windowH)) return;
    const float aspect = windowW / windowH;
    // One side keeps its reference length and the other follows the window: 2400x1080 gives
    // 1600x720, and 1024x768 gives 1280x960. The growing side stops at 8 times its reference
    // length, so a window more extreme than that gets bars.
    if (aspect >= kWidth / kHeight) canvasSize = {std::min(kHeight * aspect, kWidth * 8), kHeight};
    else canvasSize = {kWidth, std::min(kWidth / aspect, kHeight * 8)};
}

float Canvas::windowScale(float windowW, float windowH) {
    if (!usable(windowW, windowH)) return 1.0f;
    // After fitTo() with the same window both ratios agree (2400/1600 and 1080/720 are 1.5). The
    // smaller one keeps the whole canvas visible when they differ.
    return std::min(windowW / canvasSize.x, windowH / canvasSize.y);
}

Vec2 Canvas::windowToCanvas(float px, float py, float windowW, float windowH) {
    if (!usable(windowW, windowH)) return {-1.0f, -1.0f};  // off the canvas: hits nothing
    const float s = windowScale(windowW, windowH);
    const float ox = (windowW - canvasSize.x * s) * 0.5f;
    const float oy = (windowH - canvasSize.y * s) * 0.5f;
    // Window y runs down and canvas y runs up, hence the subtraction. In a 2400x1080 window with a
    // 1600x720 canvas, pixel (300, 150) becomes (200, 620).
    return {(px - ox) / s, canvasSize.y - (py - oy) / s};
}

Rect Canvas::canvasToWindow(const Rect& r, float windowW, float windowH) {
    if (!usable(windowW, windowH)) return r;
    const float s = windowScale(windowW, windowH);
    const float ox = (windowW - canvasSize.x * s) * 0.5f;
    const float oy = (windowH - canvasSize.y * s) * 0.5f;
    // r.y is the bottom edge, while the result needs the top one, r.y + r.h. At scale 1.5 on a 720
    // high canvas, y 50 and h 80 give a top of (720 - 130) * 1.5 = 885.
    return Rect{ox + r.x * s, oy + (canvasSize.y - (r.y + r.h)) * s, r.w * s, r.h * s};
}

void Canvas::reflect(Reflector& r) { r.field("sortOrder", sortOrder); }

}  // namespace engine
