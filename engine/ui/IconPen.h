#pragma once
// Icons drawn from simple shapes at any size, for Images to show by name: a game hands its
// recipes in at start-up (Icons::add) and the renderer draws them with an IconPen onto its own
// surface. A recipe draws in icon units: u to the right, v up, -1..1 across the largest square
// centred in the image. Glyphs draw in `tint` (holes show `hole()`); pictures use own colours
// (`own`, multiplied by the tint).
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

inline constexpr float kIconDegree = 3.14159265f / 180.0f;

// What an icon is drawn onto, in pixels (y down); angles in radians clockwise from 12 o'clock.
class IconSurface {
public:
    virtual ~IconSurface() = default;
    virtual void circle(Vec2 centre, float radius, const Color& c) = 0;
    virtual void ring(Vec2 centre, float radius, float thickness, const Color& c, float start, float sweep) = 0;
    virtual void segment(Vec2 from, Vec2 to, float width, const Color& c) = 0;
    virtual void roundRect(float x, float y, float w, float h, float radius, const Color& c) = 0;
    // `softEdges`: bit i set when the edge from point i to the next is anti-aliased.
    virtual void triangle(Vec2 p0, Vec2 p1, Vec2 p2, const Color& c, unsigned softEdges = 7) = 0;
};


// Draws in icon units: a square of half size `h` around `c`, u to the right, v up, -1..1.
struct IconPen {
    IconSurface& b;
    Vec2 c;
    float h;
    Color tint;
    Color cut;

    Vec2 P(float u, float v) const { return {c.x + u * h, c.y - v * h}; }
    // What shows through a hole of a glyph: the colour below it, or a dark shade of the glyph.
    Color hole() const { return cut.a > 0 ? cut : Color{tint.r * 0.3f, tint.g * 0.3f, tint.b * 0.3f, tint.a}; }
    Vec2 P(Vec2 uv) const { return P(uv.x, uv.y); }
    // An own colour, tinted.
    Color own(unsigned hex, float alpha = 1.0f) const {
        const Color o = Color::rgb(hex, alpha);
        return {o.r * tint.r, o.g * tint.g, o.b * tint.b, o.a * tint.a};
    }
    void disc(float u, float v, float r, const Color& col) const { b.circle(P(u, v), r * h, col); }
    void ring(float u, float v, float r, float t, const Color& col, float startDeg = 0, float sweepDeg = 360) const {
        b.ring(P(u, v), r * h, t * h, col, startDeg * kIconDegree, sweepDeg >= 360 ? 7.0f : sweepDeg * kIconDegree);
    }
    void line(float u0, float v0, float u1, float v1, float w, const Color& col) const {
        b.segment(P(u0, v0), P(u1, v1), w * h, col);
    }
    void box(float u, float v, float hw, float hh, float r, const Color& col) const {
        b.roundRect(c.x + (u - hw) * h, c.y - (v + hh) * h, 2 * hw * h, 2 * hh * h, r * h, col);
    }
    // A polygon that every point of can see `centre` (convex ones, stars), fanned from there:
    // hard edges inside, smooth ones outside.
    void fan(Vec2 centre, const std::vector<Vec2>& pts, const Color& col) const {
        if (pts.size() < 3) return;
        for (std::size_t i = 0; i < pts.size(); ++i) b.triangle(P(centre), P(pts[i]), P(pts[(i + 1) % pts.size()]), col, 2u);
    }
    void poly(std::initializer_list<Vec2> pts, const Color& col) const {
        std::vector<Vec2> p(pts);
        if (p.size() == 3) {
            b.triangle(P(p[0]), P(p[1]), P(p[2]), col);
            return;
        }
        Vec2 m(0);
        for (Vec2 q : p) m += q;
        fan(m / static_cast<float>(p.size()), p, col);
    }
    void roundTri(Vec2 p0, Vec2 p1, Vec2 p2, float r, const Color& col) const {
        b.triangle(P(p0), P(p1), P(p2), col);
        line(p0.x, p0.y, p1.x, p1.y, 2 * r, col);
        line(p1.x, p1.y, p2.x, p2.y, 2 * r, col);
        line(p2.x, p2.y, p0.x, p0.y, 2 * r, col);
    }
    void arrow(Vec2 dir) const {
        const Vec2 perp(-dir.y, dir.x);
        const Vec2 tail = dir * -0.62f, neck = dir * 0.08f, tip = dir * 0.7f;
        line(tail.x, tail.y, neck.x, neck.y, 0.24f, tint);
        roundTri(tip, neck + perp * 0.46f, neck - perp * 0.46f, 0.05f, tint);
    }
};

using IconRecipe = std::function<void(const IconPen&)>;

class Icons {
public:
    // Adds a recipe (one of a name already known replaces it).
    static void add(std::string name, IconRecipe recipe);
    // Null for a name no recipe has.
    static const IconRecipe* find(std::string_view name);
    static std::vector<std::string> names();
};

}  // namespace engine
