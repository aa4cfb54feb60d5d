#pragma once
// The root of an on-screen layer: a 1280x720 reference canvas scaled to the window. Children with
// a UiRect are laid out in it; later siblings draw on top. Hit testing gives a touch to the
// topmost active, interactable button.
#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Button;

class Canvas : public Component {
    TT_COMPONENT(Canvas)
public:
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;
    int sortOrder = 0;  // canvases with a higher order draw on top and are hit first

    // Topmost active, interactable button under a point in canvas units, over all canvases of the
    // active scene (and the kept scene).
    static Button* hitTest(float x, float y);
    // A touch: clicks the button hitTest finds; false when none.
    static bool tap(float x, float y);
    // Maps window pixels (origin top-left) to canvas units for a window of the given size.
    static Vec2 windowToCanvas(float px, float py, float windowW, float windowH);
    static Rect canvasToWindow(const Rect& r, float windowW, float windowH);  // origin top-left
};

}  // namespace engine
