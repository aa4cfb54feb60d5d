#pragma once
// The root of an on-screen layer: a 1280x720 reference canvas scaled to the window. Children with
// a UiRect are laid out in it; later siblings draw on top. Hit testing gives a touch to the
// topmost active, interactable button.
//
// Drawing order: canvases by sortOrder (equal orders: those of the active scene, then those of the
// kept scene, each in creation order); within a canvas depth first, a parent below its children,
// earlier siblings below later ones. A canvas nested in another one draws as part of its parent.
//
// Hit testing looks, from the top down, for the first element under the point that takes touches:
// an object with an enabled Button (by its rectangle, with or without an image) or an enabled
// Image with raycastTarget. That element decides: the touch goes to the nearest enabled Button on
// it or above it (an icon on a button passes the touch to its button); when that button is not
// interactable, or there is none (a panel in front), the touch is blocked and nothing is hit.
//
// Window mapping: the canvas keeps its 16:9 shape. It is scaled uniformly by
// min(width / 1280, height / 720) and centred, leaving bars on the two sides of a wider window or
// above and below a taller one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/UiRect.h"

namespace engine {

class Button;
class GameObject;

class Canvas : public Component {
    TT_COMPONENT(Canvas)
public:
    // The reference canvas. A window of another shape widens (or heightens) the canvas to its
    // own shape, so elements anchored to an edge sit at the window's edge; see fitTo.
    static constexpr float kWidth = 1280.0f;
    static constexpr float kHeight = 720.0f;

    // The canvas in use: kWidth x kHeight, widened to a wider window (a phone's 19.5:9) or made
    // taller for a narrower one, so it always fills the window at one scale.
    static Vec2 size();
    static void fitTo(float windowW, float windowH);
    int sortOrder = 0;  // canvases with a higher order draw on top and are hit first

    // Topmost active, interactable button under a point in canvas units, over all canvases of the
    // active scene (and the kept scene).
    static Button* hitTest(float x, float y);
    // A touch: clicks the button hitTest finds; false when none.
    static bool tap(float x, float y);
    // Maps window pixels (origin top-left) to canvas units for a window of the given size.
    static Vec2 windowToCanvas(float px, float py, float windowW, float windowH);
    static Rect canvasToWindow(const Rect& r, float windowW, float windowH);  // origin top-left
    // The scale from canvas units to window pixels (1 for a 1280x720 window).
    static float windowScale(float windowW, float windowH);

    // Active canvases (root ones only), bottom first.
    static std::vector<Canvas*> canvasesInOrder();
    // Every active object under the active canvases, bottom first (the canvas objects included):
    // the order the client draws in and the reverse of the order touches look in.
    static std::vector<GameObject*> elementsInDrawOrder();

    void reflect(Reflector& r) override;
};

}  // namespace engine
