// The create-profile screen (avatars, the name field with its on-screen keyboard, confirm) and the
// profile card (avatar, name, rank with the animated experience bar, houses, items, cash).
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuController.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::menu {

using namespace kit::ui;
using engine::Ref;
using engine::TextAlign;

namespace {

// Keys that type into the name field: letters (the first one of a name in capitals), a space and
// a backspace, for players without a keyboard.
void keyboard(MenuBuild& m, GameObject& card, engine::InputField& field) {
    // The rows use lower-case letters because the handler and the label both work out the capital
    // from them.
    const char* rows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
    const float key = 54, gap = 6;
    for (int r = 0; r < 3; ++r) {
        const std::string row = rows[r];
        // A key and its gap take 60, so the top row of ten is 600 wide.
        const float width = static_cast<float>(row.size()) * (key + gap);
        for (std::size_t i = 0; i < row.size(); ++i) {
            const char ch = row[i];
            // Centres each row on the card: "q" is at -300 + 60 * 0.5 = -270 and "p" at 270, while
            // the shorter second row starts at -240. The half step is there because x is the
            // middle of a key.
            const float x = -width * 0.5f + (key + gap) * (static_cast<float>(i) + 0.5f);
            GameObject& k = panel(m.scene, std::string("Key_") + ch, &card, kBottom,
                                  {x, 250 - static_cast<float>(r) * (key + gap)}, {key, key}, colors::slot, "rounded");
            label(m.scene, std::string("Key_") + ch + "_label", &k, kCentre, {0, 0}, {key, key},
                  std::string(1, static_cast<char>(ch - 'a' + 'A')), 26, colors::ink, TextAlign::Center, true);
            // The letter is captured by value, since the loop has moved on by the time of a click.
            // The field is held as a reference that is tested first, so a key pressed after the
            // field is gone does nothing.
            k.addComponent<engine::Button>().bind([f = Ref<engine::InputField>(&field), ch] {
                if (!f) return;
                // Only an empty field gives a capital, such as "q" turned into "Q". Once it holds
                // anything, even a space, letters are typed in lower case, although the keys show
                // capitals.
                const char typed = f->text.empty() ? static_cast<char>(ch - 'a' + 'A') : ch;
                f->type(std::string(1, typed));
            });
        }
    }
    // The fourth row, at 250 - 180 = 70. The space bar covers x from -210 to 90 and the backspace
    // from 95 to 205.
    GameObject& space = panel(m.scene, "Key_space", &card, kBottom, {-60, 250 - 3 * (key + gap)}, {300, key}, colors::slot,
                              "rounded");
    label(m.scene, "Key_space_label", &space, kCentre, {0, 0}, {300, key}, "space", 22, colors::muted);
    space.addComponent<engine::Button>().bind([f = Ref<engine::InputField>(&field)] {
        if (f) f->type(" ");
    });
    GameObject& back = panel(m.scene, "Key_backspace", &card, kBottom, {150, 250 - 3 * (key + gap)}, {110, key},
                             colors::red, "rounded");
    icon(m.scene, "Key_backspace_icon", &back, kCentre, {0, 0}, {36, 36}, "back", colors::ink);
    back.addComponent<engine::Button>().bind([f = Ref<engine::InputField>(&field)] {
        if (f) f->backspace();
    });
}

}  // namespace

void buildProfileScreens(MenuBuild& m) {
    Scene& s = m.scene;
    game::MenuController& c = m.controller;

    // ---- create profile ----
    GameObject* create = nullptr;
    GameObject& card = screenCard(s, "CreateProfile", &m.canvas, {960, 600}, "New thief", &create);
    c.allScreens.emplace_back(create);
    label(s, "CreateProfile_hint", &card, kTop, {0, -70}, {860, 36}, "Pick a face and a name", 26, colors::muted);
    // The count comes from the controller's list, so that list has to be filled before this runs;
    // an empty one gives no avatar buttons.
    const int avatars = static_cast<int>(c.avatarSprites.size());
    for (int i = 0; i < avatars; ++i) {
        // Spreads the buttons evenly about the middle. With six, x = (i - 2.5) * 136, so they run
        // from -340 to 340, with 16 between buttons of 120.
        const float x = (static_cast<float>(i) - (static_cast<float>(avatars) - 1) * 0.5f) * 136.0f;
        // The frame already shows the controller's current choice when the screen is built.
        GameObject& b = panel(s, "Avatar_" + std::to_string(i), &card, kTop, {x, -160}, {120, 120}, colors::gold,
                              i == c.selectedAvatar ? c.avatarSelectedSprite : c.avatarNotSelectedSprite);
        icon(s, "Avatar_" + std::to_string(i) + "_picture", &b, kCentre, {0, 0}, {84, 84}, c.avatarSprites[static_cast<std::size_t>(i)],
             colors::ink);
        // The index travels as text, and the button is added to the list in the same pass, so "2"
        // stands for the button at index 2.
        onMenu(b.addComponent<engine::Button>(), m.controllerObject, "SelectAvatar", std::to_string(i));
        c.avatarSelectionBtns.emplace_back(&b);
    }
    GameObject& fieldObject = panel(s, "Name_field", &card, kTop, {-130, -270}, {440, 64}, colors::ink, "rounded");
    auto& field = fieldObject.addComponent<engine::InputField>();
    field.placeholder = "Your name";
    field.characterLimit = 16;
    // Focused from the start, so no click on the field is needed before typing.
    field.focused = true;
    auto& fieldText = fieldObject.addComponent<engine::Text>();
    fieldText.fontSize = 30;
    // Dark text, because the field's panel uses the light colour that other labels use for their
    // writing.
    fieldText.color = Color::rgb(0x20283a);
    fieldText.bold = true;
    c.nameText = Ref<engine::InputField>(&field);
    // Comes after the field is made, because every key keeps a reference to it.
    keyboard(m, card, field);
    engine::Button& confirm =
        pillButton(s, "Profile_continue", &card, kTop, {250, -270}, {260, 70}, "Continue", colors::green, "check");
    onMenu(confirm, m.controllerObject, "Continue_NameAndAvatar");
    // Held as an object, not as a button, so the controller can act on the whole thing.
    c.avatarContinueBtn = Ref<GameObject>(&confirm.gameObject());

    // ---- profile card ----
    GameObject* profile = nullptr;
    GameObject& pc = screenCard(s, "Profile", &m.canvas, {720, 520}, "Profile", &profile);
    c.allScreens.emplace_back(profile);
    onMenu(closeButton(s, "Profile_close", pc), m.controllerObject, "Hide_ProfileScree");
    // Starts with avatar0, as the picture on the main screen does.
    engine::Image& big = icon(s, "Profile_big_avatar", &pc, kTopLeft, {130, -150}, {160, 160}, "avatar0", colors::ink);
    c.mainMenuAvatarDisplay.emplace_back(&big);
    c.mainMenuName.emplace_back(&label(s, "Profile_card_name", &pc, kTopLeft, {440, -110}, {420, 50}, "", 38, colors::ink,
                                       TextAlign::Left, true));
    label(s, "Profile_rank_label", &pc, kTopLeft, {300, -170}, {140, 36}, "Rank", 26, colors::muted, TextAlign::Left);
    c.rankText.emplace_back(&label(s, "Profile_rank", &pc, kTopLeft, {400, -170}, {100, 36}, "1", 30, colors::gold,
                                   TextAlign::Left, true));
    GameObject& xpBack = panel(s, "Profile_xp_back", &pc, kTopLeft, {440, -215}, {420, 24}, colors::slot, "pill");
    xpBack.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& xpFill = filling(s, "Profile_xp_fill", &xpBack);
    // Kept apart from rankBar, the main screen's bar, so the two can be filled separately.
    c.xp_fill_up = Ref<engine::Image>(&imageOn(xpFill, "pill", colors::gold, false));
    // A fixed text: it does not follow if the experience needed for a rank changes.
    label(s, "Profile_xp_hint", &pc, kTopLeft, {440, -250}, {420, 30}, "25 XP a rank", 20, colors::muted, TextAlign::Left);

    // Each row points at one of the controller's own lists, so the loop below adds its value label
    // straight to that list, after the main screen's chip.
    struct Row {
        const char* name;
        const char* caption;
        const char* glyph;
        std::vector<Ref<engine::Text>>* list;
    } rows[] = {{"Profile_houses", "Houses robbed", "home", &c.robbedHouses},
                {"Profile_items", "Items collected", "case", &c.totalItemsCollected},
                {"Profile_xp", "Experience", "star", &c.xpTexts},
                {"Profile_cash", "Cash", "coin", &c.cashes}};
    // The lines are 46 high and 52 apart, at 220, 168, 116 and 64 from the bottom. The 4 must
    // match the number of rows above.
    for (int i = 0; i < 4; ++i) {
        const Row& r = rows[i];
        GameObject& line = panel(s, r.name, &pc, kBottom, {0, 220 - 52 * static_cast<float>(i)}, {620, 46}, colors::cardLight,
                                 "pill");
        line.getComponent<engine::Image>()->raycastTarget = false;
        icon(s, std::string(r.name) + "_icon", &line, kLeft, {32, 0}, {34, 34}, r.glyph, colors::gold);
        label(s, std::string(r.name) + "_caption", &line, kLeft, {190, 0}, {260, 40}, r.caption, 24, colors::ink, TextAlign::Left);
        // "0" shows until a real figure is written through the list.
        r.list->emplace_back(&label(s, std::string(r.name) + "_value", &line, kRight, {-100, 0}, {160, 40}, "0", 26, colors::gold,
                                    TextAlign::Right, true));
    }
}

}  // namespace scenes::menu
