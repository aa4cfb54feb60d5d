#include "engine/render/Sprites.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <unordered_map>

namespace engine {

namespace {

constexpr float kDeg = 3.14159265f / 180.0f;

Color withAlpha(Color c, float a) {
    c.a *= a;
    return c;
}

// Draws in icon units: a square of half size `h` around `c`, u to the right, v up, -1..1.
struct Pen {
    UiBatch& b;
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
        b.ring(P(u, v), r * h, t * h, col, startDeg * kDeg, sweepDeg >= 360 ? 7.0f : sweepDeg * kDeg);
    }
    void line(float u0, float v0, float u1, float v1, float w, const Color& col) const {
        b.segment(P(u0, v0), P(u1, v1), w * h, col);
    }
    void box(float u, float v, float hw, float hh, float r, const Color& col) const {
        b.roundRect({c.x + (u - hw) * h, c.y - (v + hh) * h, 2 * hw * h, 2 * hh * h}, r * h, col);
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

using IconFn = std::function<void(const Pen&)>;

void speaker(const Pen& p) {
    p.box(-0.55f, 0, 0.15f, 0.22f, 0.04f, p.tint);
    p.poly({{-0.48f, 0.22f}, {-0.48f, -0.22f}, {-0.08f, -0.55f}, {-0.08f, 0.55f}}, p.tint);
}

void note(const Pen& p) {
    p.disc(-0.42f, -0.5f, 0.21f, p.tint);
    p.disc(0.38f, -0.36f, 0.21f, p.tint);
    p.line(-0.24f, -0.48f, -0.24f, 0.52f, 0.12f, p.tint);
    p.line(0.56f, -0.34f, 0.56f, 0.68f, 0.12f, p.tint);
    p.line(-0.24f, 0.55f, 0.56f, 0.7f, 0.24f, p.tint);
}

void slash(const Pen& p) {
    if (p.cut.a > 0) p.line(-0.78f, -0.78f, 0.78f, 0.78f, 0.3f, p.cut);
    p.line(-0.72f, -0.72f, 0.72f, 0.72f, 0.13f, p.tint);
}

struct AvatarLook {
    unsigned bg, skin, hair, shirt;
    int style;  // 0 short, 1 long, 2 cap, 3 glasses, 4 beard, 5 long with fringe
};

void avatar(const Pen& p, const AvatarLook& a) {
    p.disc(0, 0, 1.0f, p.own(a.bg));
    p.ring(0, 0, 0.94f, 0.06f, p.own(0xffffff, 0.35f));
    if (a.style == 1 || a.style == 5) p.box(0, -0.02f, 0.4f, 0.42f, 0.3f, p.own(a.hair));
    p.ring(0, -0.8f, 0.26f, 0.52f, p.own(a.shirt), 270, 180);
    p.disc(0, 0.14f, 0.35f, p.own(a.skin));
    switch (a.style) {
        case 2:
            p.ring(0, 0.2f, 0.19f, 0.38f, p.own(0xd64541), 270, 180);
            p.line(0.0f, 0.22f, 0.5f, 0.2f, 0.09f, p.own(0xb0302c));
            break;
        case 5:
            p.ring(0, 0.14f, 0.3f, 0.14f, p.own(a.hair), 285, 150);
            p.box(0, 0.38f, 0.3f, 0.08f, 0.08f, p.own(a.hair));
            break;
        default: p.ring(0, 0.14f, 0.31f, 0.14f, p.own(a.hair), 275, 170); break;
    }
    const Color dark = p.own(0x2b2b2b);
    p.disc(-0.12f, 0.14f, 0.045f, dark);
    p.disc(0.12f, 0.14f, 0.045f, dark);
    if (a.style == 3) {
        p.ring(-0.13f, 0.14f, 0.1f, 0.04f, dark);
        p.ring(0.13f, 0.14f, 0.1f, 0.04f, dark);
        p.line(-0.03f, 0.15f, 0.03f, 0.15f, 0.03f, dark);
    }
    if (a.style == 4) p.ring(0, 0.12f, 0.28f, 0.12f, p.own(a.hair), 105, 150);
    p.ring(0, 0.07f, 0.13f, 0.035f, dark, 120, 120);
}

const std::unordered_map<std::string, IconFn>& icons() {
    static const std::unordered_map<std::string, IconFn> table = [] {
        std::unordered_map<std::string, IconFn> t;
        t["pause"] = [](const Pen& p) {
            p.box(-0.3f, 0, 0.15f, 0.62f, 0.07f, p.tint);
            p.box(0.3f, 0, 0.15f, 0.62f, 0.07f, p.tint);
        };
        t["play"] = [](const Pen& p) { p.roundTri({-0.38f, 0.56f}, {-0.38f, -0.56f}, {0.58f, 0}, 0.07f, p.tint); };
        t["next"] = [](const Pen& p) {
            p.roundTri({-0.55f, 0.52f}, {-0.55f, -0.52f}, {0.28f, 0}, 0.07f, p.tint);
            p.box(0.5f, 0, 0.11f, 0.58f, 0.05f, p.tint);
        };
        t["home"] = [](const Pen& p) {
            p.roundTri({-0.78f, 0.04f}, {0.78f, 0.04f}, {0, 0.78f}, 0.06f, p.tint);
            p.box(0, -0.38f, 0.56f, 0.44f, 0.06f, p.tint);
            p.box(0, -0.54f, 0.15f, 0.28f, 0.05f, p.hole());
        };
        t["restart"] = [](const Pen& p) {
            p.ring(0, 0, 0.55f, 0.2f, p.tint, 45, 315);
            p.roundTri({-0.02f, 0.88f}, {-0.02f, 0.22f}, {0.34f, 0.55f}, 0.04f, p.tint);
        };
        t["arrow_up"] = [](const Pen& p) { p.arrow({0, 1}); };
        t["arrow_down"] = [](const Pen& p) { p.arrow({0, -1}); };
        t["arrow_left"] = [](const Pen& p) { p.arrow({-1, 0}); };
        t["arrow_right"] = [](const Pen& p) { p.arrow({1, 0}); };
        t["back"] = [](const Pen& p) {
            p.line(0.22f, 0.55f, -0.3f, 0, 0.24f, p.tint);
            p.line(-0.3f, 0, 0.22f, -0.55f, 0.24f, p.tint);
        };
        t["close"] = [](const Pen& p) {
            p.line(-0.5f, 0.5f, 0.5f, -0.5f, 0.24f, p.tint);
            p.line(-0.5f, -0.5f, 0.5f, 0.5f, 0.24f, p.tint);
        };
        t["check"] = [](const Pen& p) {
            p.line(-0.58f, 0.04f, -0.16f, -0.4f, 0.24f, p.tint);
            p.line(-0.16f, -0.4f, 0.6f, 0.46f, 0.24f, p.tint);
        };
        t["plus"] = [](const Pen& p) {
            p.line(-0.58f, 0, 0.58f, 0, 0.24f, p.tint);
            p.line(0, -0.58f, 0, 0.58f, 0.24f, p.tint);
        };
        t["minus"] = [](const Pen& p) { p.line(-0.58f, 0, 0.58f, 0, 0.24f, p.tint); };
        t["hand"] = [](const Pen& p) {
            p.box(0.02f, -0.3f, 0.42f, 0.4f, 0.22f, p.tint);
            p.line(-0.3f, -0.12f, -0.33f, 0.5f, 0.2f, p.tint);
            p.line(-0.08f, -0.05f, -0.08f, 0.72f, 0.2f, p.tint);
            p.line(0.15f, -0.05f, 0.17f, 0.66f, 0.2f, p.tint);
            p.line(0.35f, -0.15f, 0.39f, 0.44f, 0.18f, p.tint);
            p.line(-0.38f, -0.4f, -0.66f, -0.02f, 0.2f, p.tint);
        };
        t["door"] = [](const Pen& p) {
            p.box(0, 0.02f, 0.46f, 0.8f, 0.06f, p.tint);
            const Color hole = p.hole();
            p.disc(0.25f, -0.02f, 0.085f, hole);
            p.line(-0.75f, -0.85f, 0.75f, -0.85f, 0.1f, p.tint);
        };
        t["key"] = [](const Pen& p) {
            p.ring(-0.48f, 0, 0.26f, 0.17f, p.tint);
            p.line(-0.2f, 0, 0.8f, 0, 0.17f, p.tint);
            p.line(0.56f, 0, 0.56f, -0.3f, 0.15f, p.tint);
            p.line(0.78f, 0, 0.78f, -0.24f, 0.15f, p.tint);
        };
        t["eye"] = [](const Pen& p) {
            p.poly({{-0.9f, 0},
                    {-0.62f, 0.3f},
                    {-0.3f, 0.46f},
                    {0, 0.5f},
                    {0.3f, 0.46f},
                    {0.62f, 0.3f},
                    {0.9f, 0},
                    {0.62f, -0.3f},
                    {0.3f, -0.46f},
                    {0, -0.5f},
                    {-0.3f, -0.46f},
                    {-0.62f, -0.3f}},
                   p.tint);
            p.disc(0, 0, 0.32f, p.hole());
            p.disc(0, 0, 0.16f, p.tint);
        };
        t["run"] = [](const Pen& p) {
            const Color& c = p.tint;
            p.disc(0.28f, 0.7f, 0.16f, c);
            p.line(0.14f, 0.42f, -0.04f, -0.08f, 0.2f, c);
            p.line(0.12f, 0.34f, 0.44f, 0.1f, 0.16f, c);
            p.line(0.44f, 0.1f, 0.62f, 0.32f, 0.16f, c);
            p.line(0.12f, 0.34f, -0.22f, 0.22f, 0.16f, c);
            p.line(-0.22f, 0.22f, -0.38f, -0.02f, 0.16f, c);
            p.line(-0.04f, -0.08f, 0.3f, -0.34f, 0.18f, c);
            p.line(0.3f, -0.34f, 0.26f, -0.78f, 0.18f, c);
            p.line(-0.04f, -0.08f, -0.3f, -0.42f, 0.18f, c);
            p.line(-0.3f, -0.42f, -0.64f, -0.46f, 0.18f, c);
        };
        t["walk"] = [](const Pen& p) {
            const Color& c = p.tint;
            p.disc(0.06f, 0.72f, 0.16f, c);
            p.line(0.03f, 0.45f, 0.0f, -0.1f, 0.2f, c);
            p.line(0.03f, 0.36f, 0.24f, 0.02f, 0.16f, c);
            p.line(0.03f, 0.36f, -0.2f, 0.04f, 0.16f, c);
            p.line(0.0f, -0.1f, 0.24f, -0.8f, 0.18f, c);
            p.line(0.0f, -0.1f, -0.22f, -0.8f, 0.18f, c);
        };
        t["lock"] = [](const Pen& p) {
            p.ring(0, 0.24f, 0.32f, 0.15f, p.tint, 270, 180);
            p.line(-0.32f, 0.24f, -0.32f, 0.0f, 0.15f, p.tint);
            p.line(0.32f, 0.24f, 0.32f, 0.0f, 0.15f, p.tint);
            p.box(0, -0.32f, 0.52f, 0.4f, 0.09f, p.tint);
            const Color hole = p.hole();
            p.disc(0, -0.24f, 0.1f, hole);
            p.line(0, -0.24f, 0, -0.48f, 0.09f, hole);
        };
        t["rope"] = [](const Pen& p) {
            p.ring(0, 0.05f, 0.66f, 0.16f, p.tint);
            p.ring(0, 0.05f, 0.42f, 0.16f, p.tint);
            p.ring(0, 0.05f, 0.18f, 0.16f, p.tint);
            p.line(0.66f, 0.05f, 0.82f, -0.75f, 0.16f, p.tint);
        };
        t["lamp"] = [](const Pen& p) {
            p.poly({{-0.56f, 0.02f}, {0.56f, 0.02f}, {0.3f, 0.72f}, {-0.3f, 0.72f}}, p.tint);
            p.line(0, 0.02f, 0, -0.6f, 0.13f, p.tint);
            p.box(0, -0.68f, 0.42f, 0.1f, 0.08f, p.tint);
        };
        t["flashlight"] = [](const Pen& p) {
            p.poly({{0.5f, 0.28f}, {0.5f, -0.28f}, {0.98f, -0.62f}, {0.98f, 0.62f}}, withAlpha(p.tint, 0.35f));
            p.box(-0.36f, 0, 0.46f, 0.2f, 0.08f, p.tint);
            p.poly({{0.08f, 0.2f}, {0.08f, -0.2f}, {0.44f, -0.36f}, {0.44f, 0.36f}}, p.tint);
            p.box(-0.36f, 0, 0.09f, 0.08f, 0.03f, p.hole());
        };
        t["lighter"] = [](const Pen& p) {
            p.box(0, -0.38f, 0.32f, 0.46f, 0.09f, p.tint);
            p.box(0.12f, 0.16f, 0.2f, 0.08f, 0.02f, p.tint);
            p.disc(0.04f, 0.46f, 0.15f, p.tint);
            p.roundTri({-0.1f, 0.48f}, {0.18f, 0.48f}, {0.06f, 0.9f}, 0.02f, p.tint);
            p.line(-0.32f, -0.2f, 0.32f, -0.2f, 0.05f, p.hole());
        };
        t["binoculars"] = [](const Pen& p) {
            p.box(-0.38f, 0.2f, 0.2f, 0.32f, 0.08f, p.tint);
            p.box(0.38f, 0.2f, 0.2f, 0.32f, 0.08f, p.tint);
            p.box(0, 0.12f, 0.22f, 0.1f, 0.04f, p.tint);
            p.disc(-0.42f, -0.22f, 0.35f, p.tint);
            p.disc(0.42f, -0.22f, 0.35f, p.tint);
            const Color hole = p.hole();
            p.disc(-0.42f, -0.22f, 0.18f, hole);
            p.disc(0.42f, -0.22f, 0.18f, hole);
        };
        t["picklock"] = [](const Pen& p) {
            p.line(-0.75f, -0.55f, -0.38f, -0.18f, 0.28f, p.tint);
            p.line(-0.38f, -0.18f, 0.45f, 0.65f, 0.1f, p.tint);
            p.line(0.45f, 0.65f, 0.64f, 0.52f, 0.1f, p.tint);
            p.line(0.1f, -0.72f, 0.72f, -0.1f, 0.12f, p.tint);
            p.line(0.72f, -0.1f, 0.56f, 0.06f, 0.12f, p.tint);
        };
        t["gear"] = [](const Pen& p) {
            for (int k = 0; k < 8; ++k) {
                const float a = (22.5f + 45.0f * static_cast<float>(k)) * kDeg;
                const Vec2 d(std::sin(a), std::cos(a));
                p.line(d.x * 0.5f, d.y * 0.5f, d.x * 0.78f, d.y * 0.78f, 0.26f, p.tint);
            }
            p.disc(0, 0, 0.6f, p.tint);
            p.disc(0, 0, 0.24f, p.hole());
        };
        t["sound_on"] = [](const Pen& p) {
            speaker(p);
            p.ring(-0.08f, 0, 0.36f, 0.12f, p.tint, 45, 90);
            p.ring(-0.08f, 0, 0.64f, 0.12f, p.tint, 45, 90);
        };
        t["sound_off"] = [](const Pen& p) {
            speaker(p);
            p.line(0.22f, 0.28f, 0.76f, -0.28f, 0.14f, p.tint);
            p.line(0.22f, -0.28f, 0.76f, 0.28f, 0.14f, p.tint);
        };
        t["music_on"] = [](const Pen& p) { note(p); };
        t["music_off"] = [](const Pen& p) {
            note(p);
            slash(p);
        };
        t["cart"] = [](const Pen& p) {
            p.poly({{-0.6f, 0.38f}, {0.74f, 0.38f}, {0.56f, -0.2f}, {-0.44f, -0.2f}}, p.tint);
            p.line(-0.6f, 0.38f, -0.82f, 0.66f, 0.13f, p.tint);
            p.line(-0.44f, -0.2f, -0.5f, -0.34f, 0.1f, p.tint);
            p.line(-0.5f, -0.34f, 0.6f, -0.34f, 0.1f, p.tint);
            p.disc(-0.32f, -0.56f, 0.14f, p.tint);
            p.disc(0.44f, -0.56f, 0.14f, p.tint);
        };
        t["video"] = [](const Pen& p) {
            p.box(0, 0, 0.8f, 0.56f, 0.16f, p.tint);
            p.roundTri({-0.16f, 0.24f}, {-0.16f, -0.24f}, {0.26f, 0}, 0.03f,
                       p.hole());
        };
        t["bolt"] = [](const Pen& p) {
            p.poly({{0.22f, 0.95f}, {-0.46f, -0.08f}, {0.12f, -0.08f}}, p.tint);
            p.poly({{-0.22f, -0.95f}, {0.46f, 0.08f}, {-0.12f, 0.08f}}, p.tint);
            p.poly({{-0.3f, -0.08f}, {0.12f, -0.08f}, {0.3f, 0.08f}, {-0.12f, 0.08f}}, p.tint);
        };
        t["clock"] = [](const Pen& p) {
            p.ring(0, 0, 0.72f, 0.16f, p.tint);
            p.line(0, 0, 0, 0.44f, 0.13f, p.tint);
            p.line(0, 0, 0.3f, -0.14f, 0.13f, p.tint);
        };
        t["info"] = [](const Pen& p) {
            p.disc(0, 0, 0.86f, p.tint);
            const Color hole = p.hole();
            p.disc(0, 0.4f, 0.11f, hole);
            p.line(0, 0.1f, 0, -0.46f, 0.18f, hole);
        };
        t["case"] = [](const Pen& p) {
            p.ring(0, 0.4f, 0.22f, 0.12f, p.tint, 270, 180);
            p.line(-0.22f, 0.4f, -0.22f, 0.3f, 0.12f, p.tint);
            p.line(0.22f, 0.4f, 0.22f, 0.3f, 0.12f, p.tint);
            p.box(0, -0.14f, 0.82f, 0.5f, 0.1f, p.tint);
            const Color hole = p.hole();
            p.line(-0.82f, 0.02f, 0.82f, 0.02f, 0.06f, hole);
            p.box(0, 0.02f, 0.11f, 0.09f, 0.03f, p.tint);
        };
        t["list"] = [](const Pen& p) {
            p.box(0, -0.06f, 0.62f, 0.82f, 0.1f, p.tint);
            const Color hole = p.hole();
            p.box(0, 0.76f, 0.26f, 0.11f, 0.05f, hole);
            for (float v : {0.38f, 0.08f, -0.22f, -0.52f}) p.line(-0.34f, v, 0.34f, v, 0.1f, hole);
        };
        t["user"] = [](const Pen& p) {
            p.disc(0, 0.36f, 0.32f, p.tint);
            p.ring(0, -0.72f, 0.3f, 0.6f, p.tint, 270, 180);
        };
        t["drop"] = [](const Pen& p) {
            p.line(0, 0.8f, 0, 0.0f, 0.22f, p.tint);
            p.roundTri({0, -0.28f}, {-0.38f, 0.12f}, {0.38f, 0.12f}, 0.04f, p.tint);
            p.line(-0.72f, -0.3f, -0.72f, -0.72f, 0.14f, p.tint);
            p.line(-0.72f, -0.72f, 0.72f, -0.72f, 0.14f, p.tint);
            p.line(0.72f, -0.72f, 0.72f, -0.3f, 0.14f, p.tint);
        };
        t["oil"] = [](const Pen& p) {
            p.disc(0, -0.26f, 0.5f, p.tint);
            p.poly({{-0.46f, -0.08f}, {0.46f, -0.08f}, {0, 0.86f}}, p.tint);
        };
        // Pictures.
        t["coin"] = [](const Pen& p) {
            p.disc(0, 0, 0.86f, p.own(0xe0a526));
            p.disc(0, 0.04f, 0.8f, p.own(0xf7c948));
            p.ring(0, 0.04f, 0.6f, 0.08f, p.own(0xe0a526));
            p.line(0, 0.34f, 0, -0.26f, 0.16f, p.own(0xe0a526));
            p.ring(-0.2f, 0.3f, 0.36f, 0.08f, p.own(0xffffff, 0.6f), 300, 40);
        };
        t["star"] = [](const Pen& p) {
            std::vector<Vec2> pts;
            for (int k = 0; k < 10; ++k) {
                const float a = 36.0f * static_cast<float>(k) * kDeg;
                const float r = k % 2 == 0 ? 0.95f : 0.42f;
                pts.push_back({std::sin(a) * r, std::cos(a) * r - 0.05f});
            }
            p.fan({0, -0.05f}, pts, p.own(0xffc83d));
        };
        t["food"] = [](const Pen& p) {
            const Color red = p.own(0xe5493a);
            p.disc(-0.24f, -0.06f, 0.54f, red);
            p.disc(0.24f, -0.06f, 0.54f, red);
            p.disc(0, -0.26f, 0.52f, red);
            p.disc(-0.3f, 0.12f, 0.14f, p.own(0xffffff, 0.35f));
            p.line(0.0f, 0.42f, 0.08f, 0.8f, 0.1f, p.own(0x7a4a21));
            p.line(0.14f, 0.62f, 0.48f, 0.78f, 0.2f, p.own(0x5dbb63));
        };
        t["banana"] = [](const Pen& p) {
            p.ring(0, 0.45f, 0.75f, 0.32f, p.own(0xffd84d), 112, 136);
            p.ring(0, 0.45f, 0.62f, 0.06f, p.own(0xe8b923), 122, 116);
            p.line(0.68f, 0.14f, 0.84f, 0.22f, 0.12f, p.own(0x6b4e1e));
            p.line(-0.68f, 0.14f, -0.8f, 0.2f, 0.1f, p.own(0x6b4e1e));
        };
        t["bomb"] = [](const Pen& p) {
            p.disc(-0.1f, -0.16f, 0.64f, p.own(0x2f3640));
            p.disc(-0.32f, 0.06f, 0.14f, p.own(0x5a6270));
            p.box(0.3f, 0.38f, 0.15f, 0.11f, 0.03f, p.own(0x4a5260));
            p.line(0.36f, 0.46f, 0.56f, 0.72f, 0.08f, p.own(0xc8a060));
            p.disc(0.6f, 0.78f, 0.15f, p.own(0xff9f1c));
            p.disc(0.6f, 0.78f, 0.07f, p.own(0xfff3b0));
        };
        t["gift"] = [](const Pen& p) {
            p.box(0, -0.26f, 0.62f, 0.5f, 0.06f, p.own(0xe94f64));
            p.box(0, 0.28f, 0.74f, 0.15f, 0.05f, p.own(0xf26d80));
            p.box(0, -0.1f, 0.12f, 0.68f, 0.02f, p.own(0xffd166));
            p.ring(-0.22f, 0.58f, 0.17f, 0.1f, p.own(0xffd166));
            p.ring(0.22f, 0.58f, 0.17f, 0.1f, p.own(0xffd166));
        };
        t["trophy"] = [](const Pen& p) {
            const Color gold = p.own(0xf2b632);
            p.ring(-0.5f, 0.42f, 0.2f, 0.1f, gold, 180, 180);
            p.ring(0.5f, 0.42f, 0.2f, 0.1f, gold, 0, 180);
            p.poly({{-0.52f, 0.74f}, {0.52f, 0.74f}, {0.3f, 0.02f}, {-0.3f, 0.02f}}, gold);
            p.disc(0, 0.1f, 0.3f, gold);
            p.line(0, 0.0f, 0, -0.46f, 0.15f, gold);
            p.box(0, -0.62f, 0.4f, 0.13f, 0.05f, p.own(0xc98f1c));
            p.line(-0.22f, 0.62f, -0.12f, 0.2f, 0.07f, p.own(0xffffff, 0.45f));
        };
        t["cash"] = [](const Pen& p) {
            p.box(0, 0, 0.92f, 0.52f, 0.08f, p.own(0x4fa862));
            p.box(0, 0, 0.8f, 0.4f, 0.06f, p.own(0x67c27a));
            p.disc(0, 0, 0.24f, p.own(0x3d8f50));
            p.disc(-0.6f, 0, 0.08f, p.own(0x3d8f50));
            p.disc(0.6f, 0, 0.08f, p.own(0x3d8f50));
        };
        // Finds from the houses, drawn light so the Image colour paints them.
        t["item_vase"] = [](const Pen& p) {
            p.disc(0, -0.3f, 0.52f, p.own(0xffffff));
            p.box(0, 0.32f, 0.2f, 0.3f, 0.08f, p.own(0xe6e6e6));
            p.box(0, 0.66f, 0.32f, 0.08f, 0.06f, p.own(0xcfcfcf));
            p.line(-0.3f, -0.3f, 0.3f, -0.3f, 0.08f, p.own(0xb0b0b0));
            p.disc(-0.22f, -0.1f, 0.1f, p.own(0xffffff, 0.6f));
        };
        t["item_picture"] = [](const Pen& p) {
            p.box(0, 0, 0.86f, 0.66f, 0.06f, p.own(0x8a6a45));
            p.box(0, 0, 0.7f, 0.5f, 0.03f, p.own(0xffffff));
            p.poly({{-0.6f, -0.4f}, {-0.15f, 0.2f}, {0.25f, -0.4f}}, p.own(0xa8a8a8));
            p.poly({{0.0f, -0.4f}, {0.35f, 0.05f}, {0.62f, -0.4f}}, p.own(0xc8c8c8));
            p.disc(0.38f, 0.26f, 0.12f, p.own(0xf5d76e));
        };
        t["item_clock"] = [](const Pen& p) {
            p.disc(0, 0, 0.86f, p.own(0x9a9a9a));
            p.disc(0, 0, 0.72f, p.own(0xffffff));
            for (int k = 0; k < 12; ++k) {
                const float a = 30.0f * static_cast<float>(k) * kDeg;
                p.disc(std::sin(a) * 0.58f, std::cos(a) * 0.58f, k % 3 == 0 ? 0.06f : 0.035f, p.own(0x555555));
            }
            p.line(0, 0, 0, 0.42f, 0.08f, p.own(0x333333));
            p.line(0, 0, 0.3f, -0.12f, 0.06f, p.own(0x333333));
            p.disc(0, 0, 0.07f, p.own(0x333333));
        };
        t["item_trophy"] = [](const Pen& p) {
            p.ring(-0.46f, 0.4f, 0.18f, 0.09f, p.own(0xdedede), 180, 180);
            p.ring(0.46f, 0.4f, 0.18f, 0.09f, p.own(0xdedede), 0, 180);
            p.poly({{-0.5f, 0.7f}, {0.5f, 0.7f}, {0.28f, 0.0f}, {-0.28f, 0.0f}}, p.own(0xffffff));
            p.line(0, 0, 0, -0.45f, 0.14f, p.own(0xdedede));
            p.box(0, -0.62f, 0.4f, 0.12f, 0.04f, p.own(0x8a6a45));
        };
        t["item_device"] = [](const Pen& p) {
            p.box(0, 0.1f, 0.8f, 0.55f, 0.08f, p.own(0xffffff));
            p.box(0, 0.14f, 0.66f, 0.42f, 0.04f, p.own(0x2b3442));
            p.line(-0.4f, 0.36f, 0.1f, -0.06f, 0.05f, p.own(0x5b7fa6, 0.8f));
            p.box(0, -0.56f, 0.92f, 0.08f, 0.04f, p.own(0xcfcfcf));
        };
        t["item_casket"] = [](const Pen& p) {
            p.box(0, -0.22f, 0.78f, 0.44f, 0.06f, p.own(0xffffff));
            p.box(0, 0.34f, 0.84f, 0.2f, 0.08f, p.own(0xdedede));
            p.line(-0.84f, 0.16f, 0.84f, 0.16f, 0.06f, p.own(0x9a9a9a));
            p.box(0, 0.08f, 0.12f, 0.16f, 0.03f, p.own(0xf5d76e));
        };
        t["item_globe"] = [](const Pen& p) {
            p.disc(0, 0.14f, 0.62f, p.own(0xffffff));
            p.disc(-0.2f, 0.3f, 0.22f, p.own(0xc8c8c8));
            p.disc(0.24f, -0.02f, 0.18f, p.own(0xc8c8c8));
            p.ring(0, 0.14f, 0.72f, 0.06f, p.own(0x9a7a50), 200, 220);
            p.line(0, -0.56f, 0, -0.72f, 0.1f, p.own(0x8a6a45));
            p.box(0, -0.78f, 0.36f, 0.07f, 0.04f, p.own(0x8a6a45));
        };
        t["item_figure"] = [](const Pen& p) {
            p.disc(0, 0.5f, 0.26f, p.own(0xffffff));
            p.poly({{-0.42f, -0.45f}, {0.42f, -0.45f}, {0.22f, 0.24f}, {-0.22f, 0.24f}}, p.own(0xe6e6e6));
            p.box(0, -0.62f, 0.55f, 0.14f, 0.04f, p.own(0xb0b0b0));
        };
        t["item_instrument"] = [](const Pen& p) {
            p.disc(-0.22f, -0.36f, 0.42f, p.own(0xffffff));
            p.disc(0.02f, -0.02f, 0.3f, p.own(0xffffff));
            p.disc(-0.16f, -0.26f, 0.12f, p.own(0x4a3a2a));
            p.line(0.1f, 0.1f, 0.64f, 0.7f, 0.12f, p.own(0x8a6a45));
            p.box(0.7f, 0.76f, 0.1f, 0.1f, 0.03f, p.own(0x6a5038));
        };
        t["item_bottle"] = [](const Pen& p) {
            p.box(0, -0.3f, 0.3f, 0.46f, 0.14f, p.own(0xffffff));
            p.box(0, 0.32f, 0.1f, 0.22f, 0.04f, p.own(0xe6e6e6));
            p.box(0, 0.6f, 0.13f, 0.08f, 0.03f, p.own(0x9a9a9a));
            p.box(0, -0.3f, 0.3f, 0.14f, 0.02f, p.own(0xcfcfcf));
        };
        const AvatarLook looks[6] = {
            {0x4fa3e0, 0xf2c9a0, 0x4a3222, 0x2d6fb5, 0}, {0xf28b50, 0xe0ac7e, 0xe8c35a, 0x8e44ad, 1},
            {0x5cc28a, 0xc68a5a, 0x2b2b2b, 0x3b8f5f, 2}, {0x9b7fd4, 0xf5d0b0, 0xc4622d, 0x5a4a8a, 3},
            {0xe8c547, 0x8d5a3b, 0x1e1e1e, 0xc0392b, 4}, {0xef6f9a, 0xf0c2a2, 0x23232b, 0x2c3e50, 5},
        };
        for (int i = 0; i < 6; ++i) {
            const AvatarLook look = looks[i];
            t["avatar" + std::to_string(i)] = [look](const Pen& p) { avatar(p, look); };
        }
        t["joystick_base"] = [](const Pen& p) {
            p.disc(0, 0, 1.0f, p.own(0x1b2230, 0.28f));
            p.ring(0, 0, 0.95f, 0.05f, p.own(0xffffff, 0.55f));
            const Color mark = p.own(0xffffff, 0.45f);
            for (int k = 0; k < 4; ++k) {
                const float a = 90.0f * static_cast<float>(k) * kDeg;
                const Vec2 d(std::sin(a), std::cos(a)), q(-d.y, d.x);
                const Vec2 tip = d * 0.84f, l = d * 0.7f + q * 0.1f, r = d * 0.7f - q * 0.1f;
                p.poly({tip, l, r}, mark);
            }
        };
        t["joystick_knob"] = [](const Pen& p) {
            p.disc(0, -0.06f, 1.0f, p.own(0x000000, 0.18f));
            p.disc(0, 0, 0.96f, p.own(0xf4f6fa, 0.95f));
            p.ring(0, 0, 0.8f, 0.07f, p.own(0xc9d0dc, 0.95f));
        };
        return t;
    }();
    return table;
}

const std::vector<std::string> kShapes = {"rounded", "panel", "pill", "circle", "ring"};

}  // namespace

const std::vector<std::string>& Sprites::names() {
    static const std::vector<std::string> all = [] {
        std::vector<std::string> n = kShapes;
        for (const auto& [k, v] : icons()) n.push_back(k);
        std::sort(n.begin() + static_cast<long>(kShapes.size()), n.end());
        return n;
    }();
    return all;
}

bool Sprites::known(std::string_view name) {
    if (name.empty()) return true;
    if (std::find(kShapes.begin(), kShapes.end(), name) != kShapes.end()) return true;
    return icons().count(std::string(name)) > 0;
}

bool Sprites::castsShadow(std::string_view name) {
    if (name == "rounded" || name == "panel" || name == "pill" || name == "circle") return true;
    return !known(name);
}

float Sprites::cornerRadiusOf(std::string_view name, const PxRect& r, float scale, float cornerRadius) {
    const float shortSide = std::min(r.w, r.h);
    if (name.empty()) return std::max(cornerRadius, 0.0f) * scale;
    if (name == "pill" || name == "circle" || name == "ring") return shortSide * 0.5f;
    if (cornerRadius > 0) return cornerRadius * scale;
    if (name == "panel") return 18.0f * scale;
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
        batch.roundRectOutline(r, radius, std::max(1.0f, 1.5f * scale), {1, 1, 1, 0.16f * tint.a});
        return;
    }
    auto it = icons().find(std::string(name));
    if (it == icons().end()) {  // "rounded" and every unknown name
        batch.roundRect(r, cornerRadiusOf("rounded", r, scale, cornerRadius), tint, 0.08f);
        return;
    }
    const Pen pen{batch, r.centre(), shortSide * 0.5f, tint, cutout};
    it->second(pen);
}

}  // namespace engine
