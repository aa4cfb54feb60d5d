/*
 * Turns a sprite name into shapes on the UI batch. A few names are rounded rectangles or outlines
 * drawn directly; the others are icon recipes, run through an IconPen whose strokes BatchSurface
 * passes on to the batch. A name found nowhere is drawn as "rounded". castsShadow() and
 * cornerRadiusOf() repeat the choices draw() makes, so the three must change together.
 */
#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <unordered_map>

#include "engine/ui/IconPen.h"

namespace engine {

namespace {

// Draws onto the batch.
class BatchSurface final : public IconSurface {
public:
    // Keeps a reference only, so the batch must outlive the surface; draw() makes one for a single
    // icon.
    explicit BatchSurface(UiBatch& b) : b_(b) {}
    void circle(Vec2 centre, float radius, const Color& c) override { b_.circle(centre, radius, c); }
    void ring(Vec2 centre, float radius, float thickness, const Color& c, float start, float sweep) override {
        b_.ring(centre, radius, thickness, c, start, sweep);
    }
    void segment(Vec2 from, Vec2 to, float width, const Color& c) override { b_.segment(from, to, width, c); }
    void roundRect(float x, float y, float w, float h, float radius, const Color& c) override {
        b_.roundRect({x, y, w, h}, radius, c);
    }
    void triangle(Vec2 p0, Vec2 p1, Vec2 p2, const Color& c, unsigned softEdges) override {
        b_.triangle(p0, p1, p2, c, softEdges);
    }

private:
    UiBatch& b_;
};

// The engine's own icons: the virtual joystick's base and knob.
const IconRecipe* builtIn(std::string_view name) {
    // Static, so the pointer handed out stays good for later calls.
    static const IconRecipe base = [](const IconPen& p) {
        p.disc(0, 0, 1.0f, p.own(0x1b2230, 0.28f));
        p.ring(0, 0, 0.95f, 0.05f, p.own(0xffffff, 0.55f));
        const Color mark = p.own(0xffffff, 0.45f);
        for (int k = 0; k < 4; ++k) {
            const float a = 90.0f * static_cast<float>(k) * kIconDegree;
            // d points along one of four directions a quarter turn apart and q lies across it. For
            // k = 0, d is (0, 1) and q is (-1, 0), giving an arrowhead with its tip at (0, 0.84)
            // and its base corners at (-0.1, 0.7) and (0.1, 0.7).
            const Vec2 d(std::sin(a), std::cos(a)), q(-d.y, d.x);
            const Vec2 tip = d * 0.84f, l = d * 0.7f + q * 0.1f, r = d * 0.7f - q * 0.1f;
            p.poly({tip, l, r}, mark);
        }
    };
    static const IconRecipe knob = [](const IconPen& p) {
        p.disc(0, -0.06f, 1.0f, p.own(0x000000, 0.18f));
        p.disc(0, 0, 0.96f, p.own(0xf4f6fa, 0.95f));
        p.ring(0, 0, 0.8f, 0.07f, p.own(0xc9d0dc, 0.95f));
    };
    if (name == "joystick_base") return &base;
    if (name == "joystick_knob") return &knob;
    return nullptr;
}

// The engine's own icons are looked up first, so they win over an entry of the same name in Icons.
const IconRecipe* recipeOf(std::string_view name) {
    if (const IconRecipe* r = builtIn(name)) return r;
    return Icons::find(name);
}

const std::vector<std::string> kShapes = {"rounded", "panel", "pill", "circle", "ring"};

}  // namespace

std::vector<std::string> Sprites::names() {
    std::vector<std::string> n = kShapes;
    n.push_back("joystick_base");
    n.push_back("joystick_knob");
    for (const std::string& k : Icons::names()) n.push_back(k);
    // The plain shapes keep their places at the front; only the icon names after them are sorted.
    std::sort(n.begin() + static_cast<long>(kShapes.size()), n.end());
    return n;
}

bool Sprites::known(std::string_view name) {
    // An empty name counts as known because draw() makes a plain rectangle of it.
    if (name.empty()) return true;
    if (std::find(kShapes.begin(), kShapes.end(), name) != kShapes.end()) return true;
    return recipeOf(name) != nullptr;
}

bool Sprites::castsShadow(std::string_view name) {
    if (name == "rounded" || name == "panel" || name == "pill" || name == "circle") return true;
    // An unknown name is drawn as a rounded rectangle and so gets its shadow; the ring, the icons
    // and the empty name get none.
    return !known(name);
}

// `r` is already in pixels while `cornerRadius` still has to be multiplied by `scale`. Pills,
// circles and rings ignore the radius asked for; for the remaining named sprites 0 or less means
// their default.
float Sprites::cornerRadiusOf(std::string_view name, const PxRect& r, float scale, float cornerRadius) {
    const float shortSide = std::min(r.w, r.h);
    if (name.empty()) return std::max(cornerRadius, 0.0f) * scale;
    if (name == "pill" || name == "circle" || name == "ring") return shortSide * 0.5f;
    if (cornerRadius > 0) return cornerRadius * scale;
    if (name == "panel") return 18.0f * scale;
    // At scale 1 a short side of 50 gives a radius of 11, while 200 would give 44 and is held at
    // 22.
    return std::min(shortSide * 0.22f, 22.0f * scale);
}

void Sprites::draw(UiBatch& batch, std::string_view name, const PxRect& r, const Color& tint, const Color& cutout,
                   float scale, float cornerRadius) {
    if (r.w <= 0 || r.h <= 0) return;
    const float shortSide = std::min(r.w, r.h);
    if (name.empty()) {
        batch.roundRect(r, std::max(cornerRadius, 0.0f) * scale, tint);
        return;
    }
    if (name == "pill" || name == "circle") {
        // A circle in an oblong area comes out as a pill: 100 x 40 gets a radius of 20.
        batch.roundRect(r, shortSide * 0.5f, tint, 0.08f);
        return;
    }
    if (name == "ring") {
        batch.roundRectOutline(r, shortSide * 0.5f, std::max(3.0f * scale, shortSide * 0.08f), tint);
        return;
    }
    if (name == "panel") {
        const float radius = cornerRadiusOf(name, r, scale, cornerRadius);
        batch.roundRect(r, radius, tint, 0.05f);
        // The rim's alpha follows the tint's, so it fades together with the panel.
        batch.roundRectOutline(r, radius, std::max(1.0f, 1.5f * scale), {1, 1, 1, 0.16f * tint.a});
        return;
    }
    const IconRecipe* recipe = recipeOf(name);
    if (!recipe) {  // "rounded" and every unknown name
        batch.roundRect(r, cornerRadiusOf("rounded", r, scale, cornerRadius), tint, 0.08f);
        return;
    }
    BatchSurface surface(batch);
    // Sized by the short side and centred, so an icon is not stretched in an oblong area.
    const IconPen pen{surface, r.centre(), shortSide * 0.5f, tint, cutout};
    (*recipe)(pen);
}

}  // namespace engine
