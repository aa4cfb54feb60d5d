#pragma once
// Building blocks of the on-screen layer, laid out on the 1280x720 reference canvas (+y up):
// elements placed by an anchor (a fraction of the parent), the offset of their centre from it and
// their size; panels and cards; texts; round icon buttons and captioned pill buttons.
#include <string>

#include "engine/core/Math.h"
#include "engine/ui/Text.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Scene;
class UiRect;
}  // namespace engine

namespace scenes::kit::ui {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

// Common anchors.
inline constexpr Vec2 kCentre{0.5f, 0.5f};
inline constexpr Vec2 kTopLeft{0, 1};
inline constexpr Vec2 kTop{0.5f, 1};
inline constexpr Vec2 kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f};
inline constexpr Vec2 kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0};
inline constexpr Vec2 kBottom{0.5f, 0};
inline constexpr Vec2 kBottomRight{1, 0};

// An element (a UiRect) centred `position` away from the anchor point of its parent.
GameObject& element(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size);
// An element stretched over its whole parent.
GameObject& filling(Scene& s, const std::string& name, GameObject* parent);

engine::Image& imageOn(GameObject& g, const std::string& sprite, engine::Color color, bool takesTouches = true);

// A panel (an image that takes touches, so it blocks what lies under it).
GameObject& panel(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                  engine::Color color, const std::string& sprite = "panel");
// A full-screen shade under a screen's card.
GameObject& shade(Scene& s, const std::string& name, GameObject* parent, engine::Color color);

engine::Text& label(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& text, int fontSize, engine::Color color,
                    engine::TextAlign align = engine::TextAlign::Center, bool bold = false);
// An icon (a sprite that does not take touches).
engine::Image& icon(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                    const std::string& sprite, engine::Color color);

// A round button showing a glyph, with an optional caption under it.
engine::Button& roundButton(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, float diameter,
                            const std::string& glyph, engine::Color background, const std::string& caption = {});
// The glyph and the caption of a round button (null where it has none).
engine::Image* roundButtonIcon(engine::Button& b);
engine::Text* roundButtonCaption(engine::Button& b);
// A pill button with a caption (and a glyph before it when given).
engine::Button& pillButton(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                           const std::string& caption, engine::Color background, const std::string& glyph = {});

}  // namespace scenes::kit::ui
