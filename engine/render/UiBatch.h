#pragma once
// A list of 2D shapes in window pixels (origin top-left, +y down) that the UI pass draws in
// order: rounded rectangles, circles, rings and arcs, thick line segments, triangles and textured
// rectangles (text), each anti-aliased from its distance field, optionally blurred (shadows),
// clipped to a rectangle, and cut to a radial fill. Built on the CPU, so tests can read it.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/Math.h"
#include "engine/ui/UiRect.h"

namespace engine {

enum class UiShape : int { RoundRect = 0, Circle = 1, Segment = 2, Triangle = 3, Texture = 4 };

struct UiPrimitive {
    Vec4 quad;   // x0, y0, x1, y1: the pixels to cover
    Vec4 a;      // shape data (see UiBatch.cpp)
    Vec4 b;
    Vec4 color;  // straight alpha
    Vec4 extra;  // shape, softness in pixels, gradient, unused
    Vec4 fill;   // radial fill: centre x, y, amount (1: none), unused
    std::uint32_t texture = 0;
    UiShape shape() const { return static_cast<UiShape>(static_cast<int>(extra.x)); }
};

// A rectangle in window pixels, origin top-left.
struct PxRect {
    float x = 0, y = 0, w = 0, h = 0;
    Vec2 centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
};

class UiBatch {
public:
    void clear();
    const std::vector<UiPrimitive>& primitives() const { return prims_; }
    // Rectangles (x0, y0, x1, y1) that the batch paints over with opaque colour, at least
    // `minSide` pixels on each side: the inside of filled, solid rectangles, less their corners and
    // rims. Nothing drawn before the batch shows there, so the world need not be drawn there.
    std::vector<Vec4> opaqueAreas(float minSide = 64.0f) const;
    bool empty() const { return prims_.empty(); }

    // Subsequent shapes are cut to this rectangle (intersected with any clip already set).
    void pushClip(const PxRect& r);
    void popClip();
    // Subsequent shapes show only the part swept clockwise from 12 o'clock around `centre` by
    // `amount` of a full turn (1 or more: all of it).
    void setRadialFill(Vec2 centre, float amount);
    void clearRadialFill() { radial_.reset(); }

    void roundRect(const PxRect& r, float radius, const Color& c, float gradient = 0, float softness = 1);
    void roundRectOutline(const PxRect& r, float radius, float thickness, const Color& c);
    // A soft shadow: the rounded rectangle blurred over `blur` pixels. `covered`, when given, is
    // a part that something opaque will be drawn over: no pixels are spent there.
    void shadow(const PxRect& r, float radius, float blur, const Color& c, const PxRect* covered = nullptr);
    void circle(Vec2 centre, float radius, const Color& c, float softness = 1);
    // A ring of the given thickness centred on the radius; an arc when sweep < 2 pi (radians,
    // clockwise from 12 o'clock).
    void ring(Vec2 centre, float radius, float thickness, const Color& c, float start = 0, float sweep = 7.0f);
    void segment(Vec2 from, Vec2 to, float width, const Color& c);
    // `softEdges`: bit i set when the edge from point i to the next is anti-aliased; edges left
    // hard join other triangles of a polygon without a seam.
    void triangle(Vec2 p0, Vec2 p1, Vec2 p2, const Color& c, unsigned softEdges = 7);
    void texture(const PxRect& r, std::uint32_t texture, const Color& tint, Vec4 uv = {0, 0, 1, 1});

private:
    void push(UiPrimitive p);
    // Pushes `p` as up to four bands around `hole`: the pixels of its quad outside the hole.
    void pushAround(const UiPrimitive& p, const PxRect& hole);
    std::vector<UiPrimitive> prims_;
    std::vector<PxRect> clips_;
    std::optional<Vec2> radialCentre_;
    std::optional<float> radial_;
};

}  // namespace engine
