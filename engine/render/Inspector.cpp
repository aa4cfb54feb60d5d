/*
 * Draws an overlay with the object hierarchy on the left and the selected object's components and
 * field values on the right, and handles presses and scrolling on it. Nothing is kept of the
 * scenes but the selection: rows() walks them anew for each press, list scroll and draw, so the
 * panels show the present state. press() and draw() have to lay out the rows alike, from the same
 * order, row height and whole-number scroll offset, or a press would select a different object
 * from the one under it. Scroll positions count rows or lines, not pixels.
 */
#include "engine/render/Inspector.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/render/CanvasDrawer.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Canvas.h"

namespace engine {

namespace {

constexpr float kHeader = 34.0f;
constexpr float kPad = 10.0f;
constexpr int kFontSize = 15;
constexpr std::size_t kMaxValue = 60;

// Adds an object ahead of its children, so the list reads as an indented tree. A destroyed object
// is left out together with everything below it.
void collect(GameObject& g, int depth, std::vector<Inspector::Row>& out) {
    if (g.destroyed()) return;
    out.push_back({&g, depth});
    for (GameObject* c : g.children()) collect(*c, depth + 1, out);
}

// Makes a value fit on one line: control characters such as line breaks become spaces, and the
// text is cut to at most 60 bytes plus the dots.
std::string clipped(std::string s) {
    for (char& ch : s)
        if (static_cast<unsigned char>(ch) < 0x20) ch = ' ';
    if (s.size() > kMaxValue) {
        // Steps back while the first dropped byte continues a character. With a two-byte character
        // at bytes 59 and 60, cut moves from 60 to 59 and the character is dropped whole.
        std::size_t cut = kMaxValue;
        while (cut > 0 && (static_cast<unsigned char>(s[cut]) & 0xC0) == 0x80) --cut;  // whole UTF-8 characters
        s = s.substr(0, cut) + "...";
    }
    return s;
}

// One line of the detail panel, collected before drawing because the scroll limit depends on how
// many there are.
struct Line {
    std::string text;
    Color color;
    bool bold = false;
};

}  // namespace

Rect Inspector::listPanel() { return {8, 8, 400, Canvas::size().y - 16}; }
Rect Inspector::detailPanel() { return {Canvas::size().x - 448, 8, 440, Canvas::size().y - 16}; }

// Counts whole rows only; draw() adds one more for the part left over.
int Inspector::visibleRows() const {
    return static_cast<int>((listPanel().h - kHeader - kPad) / kRowHeight);
}

// Lists the active scene first, then the persistent one. The rows hold plain object pointers, so
// use them at once and do not store them.
std::vector<Inspector::Row> Inspector::rows() {
    std::vector<Row> out;
    for (Scene* s : {&Engine::get().activeScene(), &Engine::get().persistentScene()})
        for (GameObject* root : s->roots()) collect(*root, 0, out);
    return out;
}

// True means the press is used up and must not reach the game. That holds for both panels
// entirely, including the header and the space below the last row.
bool Inspector::press(Vec2 c) {
    if (!open_) return false;
    const Rect list = listPanel();
    if (list.contains(c.x, c.y)) {
        const float top = list.y + list.h - kHeader;
        if (c.y <= top) {
            // Rows run downwards from top while canvas y grows upwards. A press 2.5 rows below top
            // with a scroll of 7 gives 2 + 7 = 9, the third row shown.
            const int index = static_cast<int>(std::floor((top - c.y) / kRowHeight)) + static_cast<int>(listScroll_);
            const auto all = rows();
            if (index >= 0 && index < static_cast<int>(all.size())) {
                selected_ = Ref<GameObject>(all[static_cast<std::size_t>(index)].object);
                // A new selection starts at its first line.
                detailScroll_ = 0;
            }
        }
        return true;
    }
    return detailPanel().contains(c.x, c.y);
}

// Each wheel step moves three rows, and a positive step goes back towards the start. Outside the
// detail panel the list scrolls, wherever the pointer is.
void Inspector::scroll(float steps, Vec2 c) {
    if (!open_ || !std::isfinite(steps)) return;
    if (detailPanel().contains(c.x, c.y)) {
        // Only the lower bound is kept here; draw() applies the upper one, as it knows the number
        // of lines.
        detailScroll_ = std::max(0.0f, detailScroll_ - steps * 3);
        return;
    }
    const float maxScroll = std::max(0.0f, static_cast<float>(rows().size()) - static_cast<float>(visibleRows()));
    listScroll_ = std::clamp(listScroll_ - steps * 3, 0.0f, maxScroll);
}

// Everything is laid out in canvas units and converted by px() at the last moment. Without a text
// cache the panels are drawn with no text.
void Inspector::draw(UiBatch& batch, TextCache* text, int width, int height) {
    if (!open_) return;
    const float W = static_cast<float>(width), H = static_cast<float>(height);
    const float s = Canvas::windowScale(W, H);
    auto px = [&](const Rect& r) {
        const Rect w = Canvas::canvasToWindow(r, W, H);
        return PxRect{w.x, w.y, w.w, w.h};
    };
    const Color panel = Color::rgb(0x121821, 0.9f);
    const Color ink = Color::rgb(0xe8edf5);
    const Color faint = Color::rgb(0x7d8796);
    const Color accent = Color::rgb(0x5fb3ff);
    // Never below 6 pixels, however small the window.
    const int fontPx = std::max(6, static_cast<int>(std::lround(kFontSize * s)));

    auto textLine = [&](const std::string& t, const Rect& r, const Color& c, bool bold = false) {
        if (text) CanvasDrawer::drawText(batch, *text, t, px(r), fontPx, bold, TextAlign::Left, c, false);
    };

    // The hierarchy.
    const Rect list = listPanel();
    batch.roundRect(px(list), 10 * s, panel);
    const Scene& scene = Engine::get().activeScene();
    const auto all = rows();
    textLine(fmt::format("{}  (scene {})  {} objects   F1 closes", scene.name(), scene.buildIndex(), all.size()),
             {list.x + kPad, list.y + list.h - kHeader + 6, list.w - 2 * kPad, kHeader - 8}, accent, true);
    const float maxScroll = std::max(0.0f, static_cast<float>(all.size()) - static_cast<float>(visibleRows()));
    // Objects may have gone since the last scroll, so the position is limited again before it
    // picks the first row.
    listScroll_ = std::clamp(listScroll_, 0.0f, maxScroll);
    const float top = list.y + list.h - kHeader;
    batch.pushClip(px({list.x, list.y + 4, list.w, top - list.y - 4}));
    const int first = static_cast<int>(listScroll_);
    // The extra row fills the partly visible space at the bottom, where the clip cuts it off below
    // the panel's edge.
    for (int i = first; i < static_cast<int>(all.size()) && i < first + visibleRows() + 1; ++i) {
        const Row& row = all[static_cast<std::size_t>(i)];
        const Rect r{list.x + 4, top - static_cast<float>(i - first + 1) * kRowHeight, list.w - 8, kRowHeight};
        if (row.object == selected_.get()) batch.roundRect(px(r), 4 * s, Color::rgb(0x2c4a6e, 0.95f));
        // Depth 3 indents by 10 + 42 = 52 units. Past depth 12 the indent stops growing, so deep
        // objects keep room for their names.
        const float indent = kPad + 14.0f * static_cast<float>(std::min(row.depth, 12));
        const bool on = row.object->activeInHierarchy();
        std::string label = row.object->name().empty() ? std::string("(unnamed)") : row.object->name();
        if (!row.object->children().empty()) label = "- " + label;
        textLine(clipped(label), {r.x + indent, r.y, r.w - indent, r.h}, on ? ink : faint);
    }
    batch.popClip();
    if (maxScroll > 0) {  // a scroll bar
        const float trackH = top - list.y - 12;
        // The bar's share of the track is the share of rows in view: 30 of 120 gives a quarter,
        // but at least 20 units. The division is sound, as maxScroll above 0 means the list is not
        // empty.
        const float barH = std::max(20.0f, trackH * static_cast<float>(visibleRows()) / static_cast<float>(all.size()));
        // At scroll 0 the bar's upper end is 6 units below top; at maxScroll its lower end is 6
        // units above the panel's bottom.
        const float y = top - 6 - barH - (trackH - barH) * (listScroll_ / maxScroll);
        batch.roundRect(px({list.x + list.w - 8, y, 4, barH}), 2 * s, Color::rgb(0x8aa0bb, 0.7f));
    }

    // The selected object.
    const Rect detail = detailPanel();
    batch.roundRect(px(detail), 10 * s, panel);
    std::vector<Line> lines;
    // Fetched anew each frame; when it yields null, the panel shows the hint instead.
    GameObject* g = selected_.get();
    if (!g) {
        lines.push_back({"Click an object on the left.", faint});
    } else {
        lines.push_back({clipped(g->name()), accent, true});
        lines.push_back({fmt::format("active {}  (in hierarchy {})   tag {}   layer {}", g->activeSelf(),
                                     g->activeInHierarchy(), clipped(g->tag()), g->layer()),
                         ink});
        const Transform& t = g->transform();
        const Vec3 p = t.position(), e = t.localEulerAngles(), sc = t.localScale();
        lines.push_back({fmt::format("position {:.2f} {:.2f} {:.2f}", p.x, p.y, p.z), ink});
        lines.push_back({fmt::format("rotation {:.1f} {:.1f} {:.1f}   scale {:.2f} {:.2f} {:.2f}", e.x, e.y, e.z, sc.x,
                                     sc.y, sc.z),
                         ink});
        for (const auto& c : g->components()) {
            lines.push_back({"", ink});
            lines.push_back({std::string(c->typeName()) + (c->enabled() ? "" : "   (disabled)"), accent, true});
            const Reflection r = c->reflection();
            // A field without a getter is still listed, with a question mark for its value.
            for (const FieldAccess& f : r.fields)
                lines.push_back({clipped(f.name + " = " + (f.get ? f.get() : std::string("?"))), ink});
            if (!r.operations.empty()) {
                std::string ops;
                for (const OperationAccess& op : r.operations) ops += (ops.empty() ? "" : ", ") + op.name;
                lines.push_back({clipped("operations: " + ops), faint});
            }
        }
    }
    const float lh = kRowHeight * 0.9f;
    const int fit = static_cast<int>((detail.h - 2 * kPad) / lh);
    // Limits the scroll to the lines there are now, since another selection or a removed component
    // can shorten the list. When all lines fit, it is 0.
    detailScroll_ = std::clamp(detailScroll_, 0.0f, std::max(0.0f, static_cast<float>(lines.size()) - static_cast<float>(fit)));
    batch.pushClip(px(detail));
    const int skip = static_cast<int>(detailScroll_);
    for (int i = skip; i < static_cast<int>(lines.size()) && i - skip < fit; ++i) {
        const Line& l = lines[static_cast<std::size_t>(i)];
        const Rect r{detail.x + kPad, detail.y + detail.h - kPad - static_cast<float>(i - skip + 1) * lh, detail.w - 2 * kPad, lh};
        textLine(l.text, r, l.color, l.bold);
    }
    batch.popClip();
}

}  // namespace engine
