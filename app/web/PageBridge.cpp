// What the page and its smoke test may ask the running game in a browser (web/pre.js, called
// through Module.ccall): which scene is shown, where its buttons are, and the saved values by key.
// Only the browser build has these; the desktop executable gets an empty file.
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#include <fmt/format.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace {

std::string& answer() {
    static std::string s;
    return s;
}

std::string jsonText(std::string_view s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        if (c == '"' || c == '\\') out += {'\\', static_cast<char>(c)};
        else if (c < 0x20) out += fmt::format("\\u{:04x}", c);
        else out += static_cast<char>(c);
    }
    return out + "\"";
}

}  // namespace

extern "C" {

// {"index": N, "name": "..."} of the scene on screen.
EMSCRIPTEN_KEEPALIVE const char* tiptoe_scene() {
    answer() = fmt::format("{{\"index\":{},\"name\":{}}}", engine::scene::activeBuildIndex(),
                           jsonText(engine::scene::activeName()));
    return answer().c_str();
}

// The buttons a tap would reach now, front first: [{"name", "x", "y", "w", "h"}] in canvas
// pixels of the 1280x720 canvas, origin top-left.
EMSCRIPTEN_KEEPALIVE const char* tiptoe_buttons() {
    using namespace engine;
    std::string out = "[";
    const auto elements = Canvas::elementsInDrawOrder();
    for (auto it = elements.rbegin(); it != elements.rend(); ++it) {
        GameObject* g = *it;
        Button* b = g->getComponent<Button>();
        if (!b || !b->isActiveAndEnabled() || !b->interactable) continue;
        const Rect r = UiRect::rectOf(*g);
        if (Canvas::hitTest(r.x + r.w / 2, r.y + r.h / 2) != b) continue;  // covered
        const Rect w = Canvas::canvasToWindow(r, Canvas::kWidth, Canvas::kHeight);
        out += fmt::format("{}{{\"name\":{},\"x\":{:.1f},\"y\":{:.1f},\"w\":{:.1f},\"h\":{:.1f}}}", out.size() > 1 ? "," : "",
                           jsonText(g->name()), w.x, w.y, w.w, w.h);
    }
    answer() = out + "]";
    return answer().c_str();
}

// The file the saved state is kept in, or ":memory:" when it is not kept.
EMSCRIPTEN_KEEPALIVE const char* tiptoe_save_file() {
    answer() = engine::Prefs::current().path().string();
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE int tiptoe_saved_int(const char* key, int def) { return engine::Prefs::getInt(key, def); }

EMSCRIPTEN_KEEPALIVE const char* tiptoe_saved_text(const char* key) {
    answer() = engine::Prefs::getString(key);
    return answer().c_str();
}

EMSCRIPTEN_KEEPALIVE int tiptoe_has_saved(const char* key) { return engine::Prefs::hasKey(key) ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE void tiptoe_save_int(const char* key, int value) { engine::Prefs::setInt(key, value); }

EMSCRIPTEN_KEEPALIVE void tiptoe_save_text(const char* key, const char* value) { engine::Prefs::setString(key, value); }
}
#endif
