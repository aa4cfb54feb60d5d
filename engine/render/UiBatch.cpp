/*
 * Turns drawing calls into a flat list of UiPrimitive records, each holding the pixels to cover,
 * the shape's geometry and its colour. The shape methods work out a quad with room for the soft
 * edge, build the record with make() and hand it to push(), directly or through pushAround(),
 * which cuts out an area that needs no pixels. push() applies the current clip and radial fill, so
 * both affect only shapes added after they are set. List order is paint order.
 */
#include "engine/render/UiBatch.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Shape data:
//   RoundRect  a = centre x, y, half w, half h   b = corner radius, outline thickness (0 filled)
//   Circle     a = centre x, y, radius, ring thickness (0 filled)   b = arc start, arc sweep
//   Segment    a = from x, y, to x, y             b = half width
//   Triangle   a = p0 x, y, p1 x, y               b = p2 x, y, soft edge bits
//   Texture    a = x0, y0, x1, y1 of the image    b = u0, v0, u1, v1

namespace {

constexpr float kTurn = 6.2831853f;

Vec4 rgba(const Color& c) { return {c.r, c.g, c.b, c.a}; }

// The shape number travels as a float in extra.x and shape() reads it back. Softness has a floor
// because the shader divides by it. A fill amount of 1 means uncut; push() overwrites it while a
// radial fill is set.
UiPrimitive make(UiShape s, Vec4 quad, Vec4 a, Vec4 b, const Color& c, float softness = 1, float gradient = 0) {
    UiPrimitive p;
    p.quad = quad;
    p.a = a;
    p.b = b;
    p.color = rgba(c);
    p.extra = {static_cast<float>(static_cast<int>(s)), std::max(softness, 0.25f), gradient, 0};
    p.fill = {0, 0, 1, 0};
    return p;
}

}  // namespace

// Clips and radial fill go too, so a missing popClip() cannot affect the next list.
void UiBatch::clear() {
    prims_.clear();
    clips_.clear();
    radial_.reset();
    radialCentre_.reset();
}

std::vector<Vec4> UiBatch::opaqueAreas(float minSide) const {
    std::vector<Vec4> out;
    for (const UiPrimitive& p : prims_) {
        // Skips outlines, translucent colours and radially cut shapes, since what lies behind them
        // can show.
        if (p.shape() != UiShape::RoundRect || p.color.a < 0.999f || p.b.y != 0.0f || p.fill.z < 1.0f) continue;
        // Inside the corner radius and the soft edge the shape is solid; the quad may be clipped.
        const float in = std::max(p.b.x, 0.0f) + p.extra.y + 1.0f;
        // A 200 by 100 rectangle at the origin with radius 8 and softness 1 is inset by 10, giving
        // 10, 10 to 190, 90. Taking the quad into account keeps clipped-away parts from being
        // reported.
        const Vec4 r{std::max(p.a.x - p.a.z + in, p.quad.x), std::max(p.a.y - p.a.w + in, p.quad.y),
                     std::min(p.a.x + p.a.z - in, p.quad.z), std::min(p.a.y + p.a.w - in, p.quad.w)};
        if (r.z - r.x >= minSide && r.w - r.y >= minSide) out.push_back(r);
    }
    return out;
}

// Each stored clip is already intersected with those below it, so push() reads only the top one.
// Clips that don't overlap give zero size, and then nothing is drawn.
void UiBatch::pushClip(const PxRect& r) {
    PxRect c = r;
    if (!clips_.empty()) {
        const PxRect& o = clips_.back();
        const float x0 = std::max(c.x, o.x), y0 = std::max(c.y, o.y);
        const float x1 = std::min(c.x + c.w, o.x + o.w), y1 = std::min(c.y + c.h, o.y + o.h);
        c = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
    }
    clips_.push_back(c);
}

void UiBatch::popClip() {
    if (!clips_.empty()) clips_.pop_back();
}

// An amount that is not finite counts as full. Negative amounts become 0, which makes push() drop
// every shape.
void UiBatch::setRadialFill(Vec2 centre, float amount) {
    if (!std::isfinite(amount) || amount >= 1.0f) return clearRadialFill();
    radialCentre_ = centre;
    radial_ = std::max(amount, 0.0f);
}

// The one way into the list: whatever can't show is dropped here, so the shape methods need not
// check for it.
void UiBatch::push(UiPrimitive p) {
    if (p.color.a <= 0.0f) return;
    for (float v : {p.quad.x, p.quad.y, p.quad.z, p.quad.w})
        if (!std::isfinite(v)) return;
    if (!clips_.empty()) {
        const PxRect& c = clips_.back();
        // Only the quad shrinks; the geometry in a and b stays whole. A clipped shape therefore
        // keeps its true edges, and a clipped image is cut, not squeezed.
        p.quad.x = std::max(p.quad.x, c.x);
        p.quad.y = std::max(p.quad.y, c.y);
        p.quad.z = std::min(p.quad.z, c.x + c.w);
        p.quad.w = std::min(p.quad.w, c.y + c.h);
    }
    if (p.quad.z <= p.quad.x || p.quad.w <= p.quad.y) return;
    if (radial_) {
        if (*radial_ <= 0.0f) return;
        p.fill = {radialCentre_->x, radialCentre_->y, *radial_, 0};
    }
    prims_.push_back(p);
}

void UiBatch::pushAround(const UiPrimitive& p, const PxRect& hole) {
    const float hx0 = std::max(hole.x, p.quad.x), hy0 = std::max(hole.y, p.quad.y);
    const float hx1 = std::min(hole.x + hole.w, p.quad.z), hy1 = std::min(hole.y + hole.h, p.quad.w);
    // The hole misses the quad or has no size, so the shape is drawn whole.
    if (hx1 <= hx0 || hy1 <= hy0) return push(p);
    auto band = [&](float x0, float y0, float x1, float y1) {
        UiPrimitive q = p;
        q.quad = {x0, y0, x1, y1};
        push(q);
    };
    // The bands don't overlap, as a translucent colour would be blended twice there. A 100 by 60
    // quad with an 80 by 40 hole at 10, 10 costs 2800 pixels, not 6000. Empty bands are dropped by
    // push().
    band(p.quad.x, p.quad.y, p.quad.z, hy0);
    band(p.quad.x, hy1, p.quad.z, p.quad.w);
    band(p.quad.x, hy0, hx0, hy1);
    band(hx1, hy0, p.quad.z, hy1);
}

void UiBatch::roundRect(const PxRect& r, float radius, const Color& c, float gradient, float softness) {
    if (r.w <= 0 || r.h <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    const float m = softness + 1;
    push(make(UiShape::RoundRect, {r.x - m, r.y - m, r.x + r.w + m, r.y + r.h + m},
              {r.x + r.w * 0.5f, r.y + r.h * 0.5f, r.w * 0.5f, r.h * 0.5f}, {radius, 0, 0, 0}, c, softness, gradient));
}

void UiBatch::roundRectOutline(const PxRect& r, float radius, float thickness, const Color& c) {
    if (r.w <= 0 || r.h <= 0 || thickness <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    // Only the band along the edge: further in than the corner radius and the width, nothing shows.
    const float in = std::max(radius, thickness) + 2;
    // The line lies inside the rectangle's edge. On small rectangles the hole's size turns
    // negative and pushAround() draws the full quad: 40 pixels wide with radius 20 gives 40 - 44 =
    // -4.
    pushAround(make(UiShape::RoundRect, {r.x - 2, r.y - 2, r.x + r.w + 2, r.y + r.h + 2},
                    {r.x + r.w * 0.5f, r.y + r.h * 0.5f, r.w * 0.5f, r.h * 0.5f}, {radius, thickness, 0, 0}, c),
               {r.x + in, r.y + in, r.w - 2 * in, r.h - 2 * in});
}

void UiBatch::shadow(const PxRect& r, float radius, float blur, const Color& c, const PxRect* covered) {
    blur = std::max(blur, 1.0f);
    if (r.w <= 0 || r.h <= 0) return;
    radius = std::clamp(radius, 0.0f, std::min(r.w, r.h) * 0.5f);
    // Blur is passed as softness: coverage is half at the rectangle's edge and reaches zero blur /
    // 2 outside it, well within the quad.
    const UiPrimitive p = make(UiShape::RoundRect, {r.x - blur, r.y - blur, r.x + r.w + blur, r.y + r.h + blur},
                               {r.x + r.w * 0.5f, r.y + r.h * 0.5f, r.w * 0.5f, r.h * 0.5f}, {radius, 0, 0, 0}, c, blur);
    if (covered) pushAround(p, *covered);
    else push(p);
}

void UiBatch::circle(Vec2 centre, float radius, const Color& c, float softness) {
    if (radius <= 0) return;
    const float e = radius + softness + 1;
    // An arc sweep of 8 is more than a full turn, so the shader skips its arc test.
    push(make(UiShape::Circle, {centre.x - e, centre.y - e, centre.x + e, centre.y + e},
              {centre.x, centre.y, radius, 0}, {0, 8.0f, 0, 0}, c, softness));
}

void UiBatch::ring(Vec2 centre, float radius, float thickness, const Color& c, float start, float sweep) {
    if (radius <= 0 || thickness <= 0) return;
    const float e = radius + thickness * 0.5f + 2;
    Vec4 quad{centre.x - e, centre.y - e, centre.x + e, centre.y + e};
    if (sweep < kTurn) {
        // Only what the arc covers: its two ends and the quarter points it passes, plus the width.
        Vec2 lo(1e9f), hi(-1e9f);
        auto take = [&](float a) {
            const Vec2 p = centre + Vec2(std::sin(a), -std::cos(a)) * radius;
            lo = glm::min(lo, p);
            hi = glm::max(hi, p);
        };
        take(start);
        take(start + sweep);
        // Eight quarter points span two turns, enough for an arc that starts within the first turn
        // and runs past 12 o'clock. They matter because an arc can bulge beyond both of its ends.
        for (int q = 0; q < 8; ++q) {
            const float a = static_cast<float>(q) * (kTurn / 4);
            if (a > start && a < start + sweep) take(a);
        }
        const float m = thickness * 0.5f + 2;
        // A quarter arc from 12 o'clock at the origin, radius 50 and thickness 10, covers -7, -57
        // to 57, 7.
        quad = {lo.x - m, lo.y - m, hi.x + m, hi.y + m};
    }
    push(make(UiShape::Circle, quad, {centre.x, centre.y, radius, thickness}, {start, sweep >= kTurn ? 8.0f : sweep, 0, 0},
              c));
}

// The shape is every point within half the width of the line, so the ends are round and reach past
// both points.
void UiBatch::segment(Vec2 from, Vec2 to, float width, const Color& c) {
    const float h = width * 0.5f;
    if (h <= 0) return;
    const float e = h + 2;
    push(make(UiShape::Segment,
              {std::min(from.x, to.x) - e, std::min(from.y, to.y) - e, std::max(from.x, to.x) + e,
               std::max(from.y, to.y) + e},
              {from.x, from.y, to.x, to.y}, {h, 0, 0, 0}, c));
}

void UiBatch::triangle(Vec2 p0, Vec2 p1, Vec2 p2, const Color& c, unsigned softEdges) {
    const float e = 2;
    push(make(UiShape::Triangle,
              {std::min({p0.x, p1.x, p2.x}) - e, std::min({p0.y, p1.y, p2.y}) - e, std::max({p0.x, p1.x, p2.x}) + e,
               std::max({p0.y, p1.y, p2.y}) + e},
              {p0.x, p0.y, p1.x, p1.y}, {p2.x, p2.y, static_cast<float>(softEdges & 7u), 0}, c));
}

// Texture 0, which a text line without a picture has, draws nothing. The quad gets no margin
// because the image carries its own soft edges.
void UiBatch::texture(const PxRect& r, std::uint32_t tex, const Color& tint, Vec4 uv) {
    if (r.w <= 0 || r.h <= 0 || tex == 0) return;
    UiPrimitive p = make(UiShape::Texture, {r.x, r.y, r.x + r.w, r.y + r.h}, {r.x, r.y, r.x + r.w, r.y + r.h}, uv, tint);
    p.texture = tex;
    push(p);
}

}  // namespace engine
