#pragma once
// Layout of a canvas element in the 1280x720 reference space: anchors (fractions of the parent
// rectangle), a pivot, a position of the pivot relative to the anchor point, and a size. Canvas
// units have +x right and +y up, origin at the bottom-left of the parent.
#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

struct Rect {
    float x = 0, y = 0, w = 0, h = 0;  // bottom-left corner and size, canvas units
    bool contains(float px, float py) const { return px >= x && px <= x + w && py >= y && py <= y + h; }
};

class UiRect : public Component {
    TT_COMPONENT(UiRect)
public:
    Vec2 anchorMin{0.5f, 0.5f};
    Vec2 anchorMax{0.5f, 0.5f};
    Vec2 pivot{0.5f, 0.5f};
    Vec2 position{0, 0};  // anchored position
    Vec2 size{100, 100};  // extra size beyond the anchors' span

    // The rectangle on the canvas (walks the parents up to the canvas). The rectangle spans the
    // anchors plus `size`, placed so that the pivot sits at the anchor reference point (the pivot's
    // place between the anchors) plus `position`. The object's local scale (x, y) scales it about
    // its pivot, and scales its children with it. The object holding the Canvas spans the whole
    // 1280x720 canvas; an object without a UiRect passes its parent's rectangle on to its children.
    Rect worldRect() const;
    // Where the pivot lies on the canvas.
    Vec2 pivotPoint() const;
    // The anchored position that would put the pivot on the given canvas point.
    Vec2 anchoredPositionAt(Vec2 canvasPoint) const;
    // The rectangle of any object: its UiRect's, or, for an object without one, what it passes on
    // to its children (the whole canvas at the top).
    static Rect rectOf(const GameObject& object);
    void reflect(Reflector& r) override;
};

}  // namespace engine
