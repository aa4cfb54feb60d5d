// The store (the way into the tool shop and the inventory), the shop with the five tools, the
// inventory with a slot per item kind, and the quantity screen that sells them.
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuController.h"
#include "game/menu/ShopManager.h"
#include "scenes/kit/ItemCatalog.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::menu {

using namespace kit::ui;
using engine::Ref;
using engine::TextAlign;
using kit::ItemCatalog;

namespace {

// One line of the shop's fixed table: the name and use shown on the card, the sprite and the
// price. The pointers refer to string literals, so nothing has to own or free them.
struct Tool {
    const char* name;
    const char* glyph;
    int price;
    const char* use;
};
// The position in this table is the tool's identity: Flashlight is entry 1, so its card is Tool_1,
// its button sends "1" and its 300 lands in cashPrices[1]. Reordering the entries changes which
// index ShopManager receives for a tool. The size 5 is repeated in the loop that builds the cards.
const Tool kTools[5] = {{"Lamp", "lamp", 150, "Light in dark rooms"},
                        {"Flashlight", "flashlight", 300, "A beam of your own"},
                        {"Lighter", "lighter", 100, "A small flame"},
                        {"Binoculars", "binoculars", 500, "Night vision"},
                        {"Pick lock", "picklock", 800, "Opens locked doors"}};

// Maps a catalogue look to its sprite name. The switch has no default, so a compiler that checks
// enum switches can point out a look that was added without a picture.
std::string pictureOf(ItemCatalog::Look look) {
    switch (look) {
        case ItemCatalog::Look::Vase: return "item_vase";
        case ItemCatalog::Look::Picture: return "item_picture";
        case ItemCatalog::Look::WallClock: return "item_clock";
        case ItemCatalog::Look::Trophy: return "item_trophy";
        case ItemCatalog::Look::Device: return "item_device";
        case ItemCatalog::Look::Casket: return "item_casket";
        case ItemCatalog::Look::Globe: return "item_globe";
        case ItemCatalog::Look::Figure: return "item_figure";
        case ItemCatalog::Look::Instrument: return "item_instrument";
        case ItemCatalog::Look::Bottle: return "item_bottle";
    }
    // Reached only by a value not listed above; it falls back to the casket, so the caller gets a
    // usable name and not an empty one.
    return "item_casket";
}

}  // namespace

// Builds four screens that lead into one another: the store opens the shop or the inventory, and
// an inventory slot starts a sale on the quantity screen. Shop purchases go through ShopManager on
// the shop's screen, while inventory and selling go through the menu controller, whose lists and
// references are filled here.
void buildStoreScreens(MenuBuild& m) {
    Scene& s = m.scene;
    game::MenuController& c = m.controller;

    // ---- store ----
    GameObject* store = nullptr;
    GameObject& sc = screenCard(s, "Store", &m.canvas, {760, 420}, "Store", &store);
    c.allScreens.emplace_back(store);
    onMenu(closeButton(s, "Store_close", sc), m.controllerObject, "Hide_A_Screen", "Store");
    // Makes one large button out of a panel, an icon and a caption. The operation takes no
    // argument, since each tile has its own. At x = -170 and 170, with a width of 300, the two
    // leave 40 between them.
    auto tile = [&](const std::string& name, float x, const std::string& glyph, const std::string& caption, Color color,
                    const char* op) {
        GameObject& t = panel(s, name, &sc, kCentre, {x, -20}, {300, 240}, color, "rounded");
        icon(s, name + "_icon", &t, kCentre, {0, 30}, {120, 120}, glyph, colors::ink);
        label(s, name + "_caption", &t, kBottom, {0, 40}, {280, 50}, caption, 32, colors::ink, TextAlign::Center, true);
        onMenu(t.addComponent<engine::Button>(), m.controllerObject, op);
    };
    tile("Store_shop", -170, "cart", "Tool shop", colors::orange, "Show_ShopScreen");
    tile("Store_inventory", 170, "case", "Inventory", colors::blue, "Show_InventoryScreen");

    // ---- shop ----
    GameObject* shopScreen = nullptr;
    GameObject& shop = screenCard(s, "ShopMenu", &m.canvas, {1160, 520}, "Tool shop", &shopScreen);
    c.allScreens.emplace_back(shopScreen);
    onMenu(closeButton(s, "Shop_close", shop), m.controllerObject, "Hide_A_Screen", "ShopMenu");
    // chip returns its text, so the list receives the label to write the amount into, not the
    // pill. It is appended, which keeps entries made by other screens.
    c.cashes.emplace_back(&chip(s, "Shop_cash", &shop, kTopLeft, {130, -40}, {200, 54}, "coin", colors::ink));
    auto& manager = shopScreen->addComponent<game::ShopManager>();
    manager.aMenuController = Ref<game::MenuController>(&c);
    // The two sounds get separate objects with a source each, so success and failure keep their
    // own clips and neither has to be swapped before playing. Both hang on the screen, not on the
    // card.
    GameObject& sounds = s.createObject("Shop_sounds", shopScreen);
    auto& ok = sounds.addComponent<engine::AudioSource>();
    ok.clip = engine::AudioLibrary::get("cash");
    auto& no = s.createObject("Shop_fail_sound", shopScreen).addComponent<engine::AudioSource>();
    no.clip = engine::AudioLibrary::get("warning");
    manager.play_puchased_success_sound = Ref<engine::AudioSource>(&ok);
    manager.play_puchased_fail_sound = Ref<engine::AudioSource>(&no);
    for (int i = 0; i < 5; ++i) {
        const Tool& t = kTools[i];
        const std::string name = std::string("Tool_") + std::to_string(i);
        // Five cards, 220 apart from -440 to 440; at 200 wide they leave 20 between them.
        GameObject& card = panel(s, name, &shop, kCentre, {-440 + 220 * static_cast<float>(i), 0}, {200, 340}, colors::cardLight,
                                 "rounded");
        // The card and its disc ignore the pointer, which leaves the buy pill as the one part of
        // the card that reacts.
        card.getComponent<engine::Image>()->raycastTarget = false;
        GameObject& disc = panel(s, name + "_disc", &card, kTop, {0, -90}, {130, 130}, colors::slot, "circle");
        disc.getComponent<engine::Image>()->raycastTarget = false;
        icon(s, name + "_icon", &disc, kCentre, {0, 0}, {84, 84}, t.glyph, colors::gold);
        label(s, name + "_name", &card, kCentre, {0, -10}, {190, 40}, t.name, 28, colors::ink, TextAlign::Center, true);
        label(s, name + "_use", &card, kCentre, {0, -50}, {190, 40}, t.use, 18, colors::muted);
        // The buy button: its second child holds the label.
        GameObject& buy = panel(s, name + "_buy", &card, kBottom, {0, 46}, {170, 60}, colors::green, "pill");
        buy.addComponent<engine::Button>().bind(*shopScreen, "ShopManager", "cashPurchasedBtnClicked", {std::to_string(i)});
        // The coin has to be made before the holder: it is child 0, and the holder with the price
        // label is child 1. Swapping the two would break a lookup by position.
        icon(s, name + "_buy_coin", &buy, kLeft, {30, 0}, {34, 34}, "coin", colors::ink);
        GameObject& holder = element(s, name + "_buy_price", &buy, kCentre, {16, 0}, {120, 56});
        label(s, name + "_buy_label", &holder, kCentre, {0, 0}, {120, 56}, "", 24, colors::ink, TextAlign::Center, true);
        // Button and price are pushed in the same pass, so both lists share the index that the
        // button sends.
        manager.cashBtns.emplace_back(&buy);
        manager.cashPrices.push_back(t.price);
    }

    // Bare hands is not a purchase: it has no price, sends no index and stays out of cashBtns, so
    // the five entries there still match the tools.
    pillButton(s, "Bare_hands_button", &shop, kBottom, {0, 42}, {300, 56}, "Bare hands", colors::slot, "hand")
        .bind(*shopScreen, "ShopManager", "Bare_Hands_Set");

    // ---- inventory ----
    GameObject* inventory = nullptr;
    GameObject& ic = screenCard(s, "InventoryScreen", &m.canvas, {1200, 640}, "Inventory", &inventory);
    c.allScreens.emplace_back(inventory);
    onMenu(closeButton(s, "Inventory_close", ic), m.controllerObject, "Hide_A_Screen", "InventoryScreen");
    label(s, "Inventory_hint", &ic, kTop, {0, -74}, {900, 30}, "Tap a find to sell it for cash and XP", 22, colors::muted);
    for (const ItemCatalog::Kind& k : ItemCatalog::all()) {
        // Ten slots to a row, numbered from 0 at the top left. Number 23 gives column 3 and row 2,
        // so its slot is at x = -513 + 342 = -171 and y = -160 - 240 = -400.
        const int col = k.number % 10, row = k.number / 10;
        const std::string name = "Inventory_slot_" + std::to_string(k.number);
        GameObject& slot = panel(s, name, &ic, kTop, {-513 + 114 * static_cast<float>(col), -160 - 120 * static_cast<float>(row)},
                                 {104, 110}, colors::slot, "");
        slot.getComponent<engine::Image>()->cornerRadius = 14;  // flat: forty shadows cost a frame
        GameObject& picture = element(s, name + "_picture", &slot, kCentre, {0, 12}, {72, 72});
        // The sprite depends on the look alone, so kinds that share a look are told apart by the
        // tint taken from their main colour.
        imageOn(picture, pictureOf(k.look), k.main, false);
        label(s, name + "_count", &slot, kBottom, {0, 14}, {100, 26}, "x 0", 20, colors::ink, TextAlign::Center, true);
        auto& b = slot.addComponent<engine::Button>();
        // A tap runs two operations, bound in this order: the first receives the kind's name, the
        // second its number as text.
        onMenu(b, m.controllerObject, "ShowInentoryName", std::string(k.name));
        onMenu(b, m.controllerObject, "OnItemClicked", std::to_string(k.number));
        // These two lists are filled in catalogue order, while the slot's place and the click
        // argument come from k.number. An index and a number mean the same kind only as long as
        // the catalogue runs from 0 without gaps.
        c.allInventries.emplace_back(&slot);
        c.priceOfItems.push_back(k.price);
    }

    // ---- quantity ----
    GameObject* quantity = nullptr;
    GameObject& qc = screenCard(s, "InventoryQuantity", &m.canvas, {620, 520}, "Sell", &quantity);
    c.allScreens.emplace_back(quantity);
    onMenu(closeButton(s, "Quantity_close", qc), m.controllerObject, "Hide_A_Screen", "InventoryQuantity");
    // The heading starts blank. It, the picture, the count and the total are each stored in the
    // controller, so one screen can serve whichever kind was tapped.
    c.inventory_item_selling_heading = Ref<engine::Text>(
        &label(s, "Quantity_heading", &qc, kTop, {0, -80}, {560, 44}, "", 32, colors::ink, TextAlign::Center, true));
    GameObject& pic = panel(s, "Quantity_picture_back", &qc, kTop, {0, -175}, {130, 130}, colors::slot, "circle");
    pic.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& picture = element(s, "Quantity_picture", &pic, kCentre, {0, 0}, {96, 96});
    c.inventoryItemImage = Ref<engine::Image>(&imageOn(picture, "item_casket", colors::ink, false));
    // Minus and plus stand 170 to either side of the count and carry no argument, so the kind
    // being sold has to be known to the controller already.
    onMenu(roundButton(s, "Quantity_minus", &qc, kCentre, {-170, -60}, 64, "minus", colors::slot), m.controllerObject,
           "Minu_BtnClicked");
    onMenu(roundButton(s, "Quantity_plus", &qc, kCentre, {170, -60}, 64, "plus", colors::slot), m.controllerObject,
           "Plus_BtnClicked");
    // The starting text only shows the shape of the count and holds until the controller writes to
    // this label.
    c.quantityText = Ref<engine::Text>(
        &label(s, "Quantity_text", &qc, kCentre, {0, -60}, {240, 50}, "0 / 0", 36, colors::ink, TextAlign::Center, true));
    GameObject& total = panel(s, "Quantity_total", &qc, kCentre, {0, -130}, {240, 54}, colors::chip, "pill");
    total.getComponent<engine::Image>()->raycastTarget = false;
    icon(s, "Quantity_total_coin", &total, kLeft, {30, 0}, {36, 36}, "coin", colors::ink);
    c.totalCashToAddText = Ref<engine::Text>(
        &label(s, "Quantity_total_text", &total, kCentre, {16, 0}, {170, 50}, "0", 30, colors::gold, TextAlign::Center, true));
    engine::Button& sell = pillButton(s, "Sell_button", &qc, kBottom, {0, 56}, {280, 74}, "Sell", colors::green, "cash");
    onMenu(sell, m.controllerObject, "sellBtnClicked");
    // Stored as the whole object and not as its Button, so switching it off also takes the label
    // and the glyph away.
    c.sellBtn = Ref<GameObject>(&sell.gameObject());
}

}  // namespace scenes::menu
