/*
 * Sells each tool once for cash and keeps the purchase in Prefs, from which the labels are
 * redrawn. A purchase goes through cashPurchasedBtnClicked, which checks index, balance, ownership
 * and price, takes the cash and hands over to Item_Purcahsed, which records the tool and makes it
 * the adopted one. Ownership is read again on each update, so a tool recorded by other code gets
 * its label too.
 */
#include "game/menu/ShopManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuController.h"
#include "game/state/Keys.h"

namespace game {

namespace {
engine::Text* labelOf(const engine::Ref<engine::GameObject>& button) {
    if (!button || button->children().size() < 2) return nullptr;
    engine::GameObject* second = button->children()[1];
    if (second->children().empty()) return nullptr;
    return second->children()[0]->getComponent<engine::Text>();
}

void playOnce(const engine::Ref<engine::AudioSource>& source) {
    if (source && source->clip) source->playOneShot(source->clip);
}

bool owned(int itemNo) { return engine::Prefs::getInt(keys::shopItem(itemNo), keys::ShopItemDefault) > 0; }
}  // namespace

// Prices go on first, because Change_States writes over the labels of owned tools; in the other
// order a price would cover the owned text.
void ShopManager::Start() {
    AsignCashes();
    Change_States();
}

void ShopManager::Update() { Change_States(); }

void ShopManager::AsignCashes() {
    for (std::size_t i = 0; i < cashBtns.size() && i < cashPrices.size(); ++i)
        if (engine::Text* t = labelOf(cashBtns[i])) t->text = std::to_string(cashPrices[i]);
}

// This runs on each update, so a label is assigned only when its text differs.
void ShopManager::Change_States() {
    for (std::size_t i = 0; i < cashBtns.size(); ++i)
        if (owned(static_cast<int>(i)))
            if (engine::Text* t = labelOf(cashBtns[i]); t && t->text != "PURCAHSED") t->text = "PURCAHSED";
}

// A balance equal to the price is enough: 200 cash buys a tool for 200 and leaves 0. An owned tool
// is refused before any cash is taken.
void ShopManager::cashPurchasedBtnClicked(int itemNo) {
    if (!keys::isShopItemIndex(itemNo) || static_cast<std::size_t>(itemNo) >= cashPrices.size()) {
        engine::Log::info("ShopManager: there is no tool " + std::to_string(itemNo));
        return;
    }
    const int cash = engine::Prefs::getInt(keys::Cash, keys::CashDefault);
    const int price = cashPrices[static_cast<std::size_t>(itemNo)];
    const bool has = owned(itemNo);
    // A negative price from a bad scene would pay the player; it buys nothing.
    if (cash < price || has || price < 0) {
        if (aMenuController) aMenuController->Notify(has ? "Already purchased" : "Don't Have Enough Money");
        playOnce(play_puchased_fail_sound);
        return;
    }
    engine::Prefs::setInt(keys::Cash, cash - price);
    Item_Purcahsed(itemNo);
    // Asign_Cash reads the saved balance, so it has to follow the deduction.
    if (aMenuController) aMenuController->Asign_Cash();
    playOnce(play_puchased_success_sound);
}

// Takes no cash itself; cashPurchasedBtnClicked has checked the index and deducted the price
// before it calls this.
void ShopManager::Item_Purcahsed(int itemNo) {
    engine::Prefs::setInt(keys::shopItem(itemNo), 1);
    engine::Prefs::setInt(keys::ItemAdopted, itemNo);
    Change_States();
}

// Changes only which tool is adopted; owned tools stay owned.
void ShopManager::Bare_Hands_Set() { engine::Prefs::setInt(keys::ItemAdopted, keys::ItemAdoptedBareHands); }

void ShopManager::reflect(engine::Reflector& r) {
    r.field("aMenuController", aMenuController);
    r.field("cashPrices", cashPrices);
    r.field("cashBtns", cashBtns);
    r.field("play_puchased_success_sound", play_puchased_success_sound);
    r.field("play_puchased_fail_sound", play_puchased_fail_sound);
    r.operation("cashPurchasedBtnClicked", [this](int i) { cashPurchasedBtnClicked(i); });
    r.operation("Item_Purcahsed", [this](int i) { Item_Purcahsed(i); });
    r.operation("Bare_Hands_Set", [this] { Bare_Hands_Set(); });
    r.operation("AsignCashes", [this] { AsignCashes(); });
    r.operation("Change_States", [this] { Change_States(); });
}

}  // namespace game
