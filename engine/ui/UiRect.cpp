#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

// Maps layout coordinates of an element to canvas units: p * scale + offset (the scales of the
// element and its parents, each about its own pivot).
struct Frame {
    Vec2 scale{1, 1};
    Vec2 offset{0, 0};
    Vec2 apply(Vec2 p) const { return p * scale + offset; }
    Vec2 unapply(Vec2 p) const {
        Vec2 s = scale;
        if (std::abs(s.x) < 1e-6f) s.x = 1e-6f;
        if (std::abs(s.y) < 1e-6f) s.y = 1e-6f;
        return (p - offset) / s;
    }
};

struct Layout {
    Rect rect{0, 0, Canvas::size().x, Canvas::size().y};  // unscaled, in the parent's layout space
    Vec2 anchorRef{0, 0};                              // the anchor reference point
    Frame parent;                                      // the parent's frame
    Frame self;                                        // parent frame with the own scale applied
};

Layout layoutOf(const GameObject& g);

// What an object passes on to its children: its own layout rectangle and frame.
void inherited(const GameObject& g, Rect& rect, Frame& frame) {
    Layout l = layoutOf(g);
    rect = l.rect;
    frame = l.self;
}

Layout layoutOf(const GameObject& g) {
    Layout out;
    if (g.getComponent<Canvas>()) return out;  // a canvas spans the whole reference canvas
    const UiRect* u = g.getComponent<UiRect>();
    Rect parentRect{0, 0, Canvas::size().x, Canvas::size().y};
    Frame parentFrame;
    if (const GameObject* p = g.parent()) inherited(*p, parentRect, parentFrame);
    if (!u) {
        out.rect = parentRect;
        out.parent = parentFrame;
        out.self = parentFrame;
        out.anchorRef = {parentRect.x, parentRect.y};
        return out;
    }
    const Vec2 pOrigin{parentRect.x, parentRect.y};
    const Vec2 pSize{parentRect.w, parentRect.h};
    const Vec2 aMin = pOrigin + u->anchorMin * pSize;
    const Vec2 aMax = pOrigin + u->anchorMax * pSize;
    const Vec2 size = (aMax - aMin) + u->size;
    out.anchorRef = aMin + (aMax - aMin) * u->pivot;
    const Vec2 pivotPt = out.anchorRef + u->position;
    const Vec2 origin = pivotPt - u->pivot * size;
    out.rect = Rect{origin.x, origin.y, size.x, size.y};
    out.parent = parentFrame;
    const Vec3& ls = g.transform().localScale();
    const Vec2 s{ls.x, ls.y};
    // Scaling about the pivot, then the parent's frame.
    out.self.scale = s * parentFrame.scale;
    out.self.offset = (pivotPt * (Vec2(1, 1) - s)) * parentFrame.scale + parentFrame.offset;
    return out;
}

Rect mapped(const Rect& r, const Frame& f) {
    const Vec2 a = f.apply({r.x, r.y});
    const Vec2 b = f.apply({r.x + r.w, r.y + r.h});
    return Rect{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

}  // namespace

Rect UiRect::rectOf(const GameObject& object) {
    const Layout l = layoutOf(object);
    return mapped(l.rect, l.self);
}

Rect UiRect::worldRect() const { return rectOf(gameObject()); }

Vec2 UiRect::pivotPoint() const {
    const Layout l = layoutOf(gameObject());
    return l.parent.apply(l.anchorRef + position);
}

Vec2 UiRect::anchoredPositionAt(Vec2 canvasPoint) const {
    const Layout l = layoutOf(gameObject());
    return l.parent.unapply(canvasPoint) - l.anchorRef;
}

void UiRect::reflect(Reflector& r) {
    r.field("anchoredX", position.x);
    r.field("anchoredY", position.y);
    r.field("width", size.x);
    r.field("height", size.y);
}

}  // namespace engine
