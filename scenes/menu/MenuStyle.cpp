/*
 * Shared building blocks for the menu's screens: wiring a button to the controller, a titled card
 * on a shade, the red close button and a pill with an icon and a text. A screen is usually begun
 * with screenCard, filled through the returned card, and given buttons that onMenu ties to
 * operations by name. Nothing is kept between calls; what is made lives in the scene.
 */
#include "scenes/menu/MenuStyle.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace scenes::menu {

using namespace kit::ui;

// An empty argument means none: the operation is then bound without an argument list, so an empty
// string cannot be passed on through this helper.
void onMenu(engine::Button& b, GameObject& controller, const std::string& operation, const std::string& argument) {
    if (argument.empty()) b.bind(controller, "MenuController", operation);
    else b.bind(controller, "MenuController", operation, {argument});
}

GameObject& screenCard(Scene& s, const std::string& name, GameObject* parent, Vec2 size, const std::string& title,
                       GameObject** screenOut) {
    GameObject& screen = shade(s, name, parent, colors::shadeColor);
    GameObject& card = panel(s, name + "_card", &screen, kCentre, {0, 0}, size, colors::card);
    // Without a title there is no ribbon. With one it is half the card's width: a card of 1160
    // gets a ribbon of 580 and a label of 560.
    if (!title.empty()) {
        GameObject& ribbon = panel(s, name + "_ribbon", &card, kTop, {0, 0}, {size.x * 0.5f, 64}, colors::orange, "pill");
        ribbon.getComponent<engine::Image>()->raycastTarget = false;
        label(s, name + "_title", &ribbon, kCentre, {0, 0}, {size.x * 0.5f - 20, 60}, title, 32, colors::ink,
              engine::TextAlign::Center, true);
    }
    // Each screen starts hidden and has to be shown by name later. The caller can still add
    // children to it meanwhile.
    screen.setActive(false);
    if (screenOut) *screenOut = &screen;
    return card;
}

engine::Button& closeButton(Scene& s, const std::string& name, GameObject& card) {
    return roundButton(s, name, &card, kTopRight, {-14, -14}, 62, "close", colors::red);
}

// Sizes follow from the pill's height: for 200 by 54 the icon is 43.2 square, and the text is
// 140.6 wide, moved 18.9 to the right to clear it, in size 27.
engine::Text& chip(Scene& s, const std::string& name, GameObject* parent, Vec2 anchor, Vec2 position, Vec2 size,
                   const std::string& glyph, Color glyphColor, const std::string& text) {
    GameObject& pill = panel(s, name, parent, anchor, position, size, colors::chip, "pill");
    pill.getComponent<engine::Image>()->raycastTarget = false;
    icon(s, name + "_icon", &pill, {0, 0.5f}, {size.y * 0.55f, 0}, {size.y * 0.8f, size.y * 0.8f}, glyph, glyphColor);
    return label(s, name + "_text", &pill, kCentre, {size.y * 0.35f, 0}, {size.x - size.y * 1.1f, size.y}, text,
                 static_cast<int>(size.y * 0.5f), colors::ink, engine::TextAlign::Center, true);
}

}  // namespace scenes::menu
