#pragma once
// The in-game inspector (F1): an overlay listing the objects of the active scene (and of the
// scene kept across loads) as a hierarchy, scrolled with the mouse wheel, an object selected by a
// click; beside it the selected object's state and every reflected field of each of its
// components, read live each frame. Drawn on top of the canvases in canvas units.
#include <string>
#include <vector>

#include "engine/core/GameObject.h"  // Ref<GameObject> is made inline below
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/render/UiBatch.h"

namespace engine {

class GameObject;
class TextCache;

class Inspector {
public:
    static constexpr float kRowHeight = 22.0f;  // canvas units
    // The two panels, in canvas units (origin bottom-left).
    static Rect listPanel();
    static Rect detailPanel();

    bool isOpen() const { return open_; }
    void toggle() { open_ = !open_; }
    void setOpen(bool on) { open_ = on; }

    // A press at a canvas point: true when it fell on the inspector (a row selects its object).
    bool press(Vec2 canvas);
    // Wheel steps (positive: up) over the panel under `canvas`.
    void scroll(float steps, Vec2 canvas);

    GameObject* selected() const { return selected_.get(); }
    void select(GameObject* object) { selected_ = Ref<GameObject>(object); }

    // The hierarchy as listed: objects with their depth.
    struct Row {
        GameObject* object;
        int depth;
    };
    static std::vector<Row> rows();

    void draw(UiBatch& batch, TextCache* text, int width, int height);

private:
    int visibleRows() const;
    bool open_ = false;
    float listScroll_ = 0;    // rows
    float detailScroll_ = 0;  // lines
    Ref<GameObject> selected_;
};

}  // namespace engine
