/*
 * Assembles interface elements in layers: a bare rectangle first, then an image or text on it,
 * then buttons made from those pieces. Each helper creates its object under the given parent and
 * returns the part a caller is likely to change next. Buttons name their children after themselves
 * with a fixed suffix, and the lookup functions find the icon and caption again by that name
 * alone.
 */
#include "scenes/kit/Ui.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "scenes/kit/Palette.h"

namespace scenes::kit::ui {

GameObject& element(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size) {
    GameObject& g = s.createObject(name, parent);
    auto& r = g.addComponent<engine::UiRect>();
    r.anchorMin = r.anchorMax = anchor;
    r.pivot = {0.5f, 0.5f};
    r.position = position;
    r.size = size;
    return g;
}

GameObject& filling(Scene& s, const std::string& name, GameObject* parent) {
    GameObject& g = s.createObject(name, parent);
    auto& r = g.addComponent<engine::UiRect>();
    r.anchorMin = {0, 0};
    r.anchorMax = {1, 1};
    // The anchors already span the parent, so the size adds nothing to it.
    r.size = {0, 0};
    return g;
}

engine::Image& imageOn(GameObject& g, const std::string& sprite, engine::Color color, bool takesTouches) {
    auto& img = g.addComponent<engine::Image>();
    img.sprite = sprite;
    img.color = color;
    img.raycastTarget = takesTouches;
    return img;
}

GameObject& panel(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                  engine::Color color, const std::string& sprite) {
    GameObject& g = element(s, name, parent, anchor, position, size);
    imageOn(g, sprite, color);
    return g;
}

GameObject& shade(Scene& s, const std::string& name, GameObject* parent, engine::Color color) {
    GameObject& g = filling(s, name, parent);
    // Takes touches by default, so they don't reach what lies under the shade.
    imageOn(g, "", color);
    return g;
}

engine::Text& label(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& text, int fontSize, engine::Color color, engine::TextAlign align, bool bold) {
    GameObject& g = element(s, name, parent, anchor, position, size);
    auto& t = g.addComponent<engine::Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.align = align;
    t.bold = bold;
    return t;
}

engine::Image& icon(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& sprite, engine::Color color) {
    GameObject& g = element(s, name, parent, anchor, position, size);
    // Lets touches through, so an icon laid over a button doesn't take its presses.
    return imageOn(g, sprite, color, false);
}

engine::Button& roundButton(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, float diameter,
                            const std::string& glyph, engine::Color background, const std::string& caption) {
    GameObject& g = element(s, name, parent, anchor, position, {diameter, diameter});
    imageOn(g, "circle", background);
    auto& b = g.addComponent<engine::Button>();
    // The glyph takes 0.56 of the diameter: 56 on a button of 100. The caption hangs from the
    // bottom edge, its middle 16 below, and is 60 wider than the button.
    icon(s, name + "_icon", &g, kCentre, {0, 0}, {diameter * 0.56f, diameter * 0.56f}, glyph, palette::white);
    if (!caption.empty())
        label(s, name + "_caption", &g, {0.5f, 0}, {0, -16}, {diameter + 60, 26}, caption, 18, palette::white,
              engine::TextAlign::Center, true);
    return b;
}

namespace {
// Matches the button's current name plus the suffix, so renaming the button or the child after
// building breaks the lookup. Destroyed children may still be listed and are passed over.
GameObject* childNamed(engine::Button& b, const std::string& suffix) {
    const std::string name = b.gameObject().name() + suffix;
    for (GameObject* c : b.gameObject().children())
        if (!c->destroyed() && c->name() == name) return c;
    return nullptr;
}
}  // namespace

engine::Image* roundButtonIcon(engine::Button& b) {
    GameObject* g = childNamed(b, "_icon");
    return g ? g->getComponent<engine::Image>() : nullptr;
}

engine::Text* roundButtonCaption(engine::Button& b) {
    GameObject* g = childNamed(b, "_caption");
    return g ? g->getComponent<engine::Text>() : nullptr;
}

engine::Button& pillButton(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, engine::Color background, const std::string& glyph) {
    GameObject& g = element(s, name, parent, anchor, position, size);
    imageOn(g, "pill", background);
    auto& b = g.addComponent<engine::Button>();
    // Icon at the left, the caption in the room right of it; both keep clear of the pill's round
    // ends (the drawer makes a caption smaller where it would not fit).
    const float iconSize = size.y * 0.5f;
    // All spacing follows the height. A 200 by 50 pill with a glyph has an icon of 25, a pad of 16
    // and a gap of 7, so the caption starts at 48 and has 136 of room, centred at 116. Without a
    // glyph it starts at 16 with 168, centred at 100, the pill's middle.
    const float pad = size.y * 0.32f;
    const float gap = size.y * 0.14f;
    float left = pad;
    if (!glyph.empty()) {
        icon(s, name + "_icon", &g, {0, 0.5f}, {pad + iconSize * 0.5f, 0}, {iconSize, iconSize}, glyph, palette::white);
        left = pad + iconSize + gap;
    }
    // A pill too narrow for its padding would give a negative width, so the room never drops below
    // 1.
    const float room = std::max(size.x - left - pad, 1.0f);
    label(s, name + "_caption", &g, {0, 0.5f}, {left + room * 0.5f, 0}, {room, size.y}, caption,
          static_cast<int>(size.y * 0.42f), palette::white, engine::TextAlign::Center, true);
    return b;
}

}  // namespace scenes::kit::ui
