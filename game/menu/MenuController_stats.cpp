// MenuController: the player's standing (houses robbed, XP, rank, cash, items), the inventory with
// its quantity screen and selling, the random box, and the two store buttons of the settings.
#include <algorithm>
#include <limits>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/store/Prefs.h"
#include "game/menu/MenuController.h"
#include "game/state/Keys.h"
#include "game/state/Progress.h"

namespace game {

namespace {
constexpr int kXpPerRank = 25;
constexpr int kMaxRank = 100;
constexpr int kTempCash = 1000;

engine::Image* pictureOf(const engine::Ref<engine::GameObject>& slot) {
    if (!slot || slot->children().empty()) return nullptr;
    return slot->children()[0]->getComponent<engine::Image>();
}

engine::Text* countOf(const engine::Ref<engine::GameObject>& slot) {
    if (!slot || slot->children().size() < 2) return nullptr;
    return slot->children()[1]->getComponent<engine::Text>();
}

void copyPicture(engine::Image* to, const engine::Image* from) {
    if (!to || !from) return;
    to->sprite = from->sprite;
    to->color = from->color;
}

// A product of two counts, kept inside the 32-bit range.
int clampedProduct(long long a, long long b) {
    // The factors are 64-bit, so two int counts multiply without overflow before the clamp: 100000
    // times 50000 is 5000000000, which comes back as 2147483647.
    const long long p = a * b;
    return static_cast<int>(std::clamp<long long>(p, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
}  // namespace

// Integer division puts 0 to 24 XP in rank 1 and 60 XP in rank 60 / 25 + 1 = 3. Rank 100 is
// reached at 2475 XP and holds from there on; the lower clamp keeps negative XP at rank 1.
int MenuController::rankFromXp(int xp) { return std::clamp(xp / kXpPerRank + 1, 1, kMaxRank); }

// The fill is the part of the current rank already earned: 60 XP leaves 10 of 25, so 0.4, and
// exactly 75 XP starts the next rank at 0. Negative XP returns early because % would give a
// negative remainder.
float MenuController::rankBarFill(int xp) {
    if (xp < 0) return 0.0f;
    return static_cast<float>(xp % kXpPerRank) / static_cast<float>(kXpPerRank);
}

// A negative stored count reads as 0, but the stored value itself stays unchanged.
int MenuController::held(int item) const {
    return std::max(0, engine::Prefs::getInt(keys::item(item), keys::ItemDefault));
}

// Rebuilds the displayed figures from the saved values, so callers write to Prefs first and call
// this afterwards. It also sets xp_for_fill_up_rankBar, which xp_fill_up_func later takes as its
// target.
void MenuController::Set_States() {
    const std::string houses = std::to_string(engine::Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault));
    for (auto& t : robbedHouses)
        if (t) t->text = houses;
    const int xp = engine::Prefs::getInt(keys::XP, keys::XPDefault);
    for (auto& t : xpTexts)
        if (t) t->text = std::to_string(xp);
    rank = rankFromXp(xp);
    xp_for_fill_up_rankBar = rankBarFill(xp);
    if (rankBar) rankBar->fillAmount = xp_for_fill_up_rankBar;
    for (auto& t : rankText)
        if (t) t->text = std::to_string(rank);
    Asign_Cash();
    // The sum is 64-bit so that several large int counts can't overflow it. A slot without a count
    // label still adds to the total.
    long long total = 0;
    for (std::size_t i = 0; i < allInventries.size(); ++i) {
        const int count = held(static_cast<int>(i));
        total += count;
        if (engine::Text* t = countOf(allInventries[i])) t->text = "x " + std::to_string(count);
    }
    const std::string items = std::to_string(total);
    for (auto& t : totalItemsCollected)
        if (t) t->text = items;
}

void MenuController::Asign_Cash() {
    const std::string cash = std::to_string(engine::Prefs::getInt(keys::Cash, keys::CashDefault));
    for (auto& t : cashes)
        if (t && t->text != cash) t->text = cash;
}

void MenuController::Add_Cash(int cashQuan) {
    engine::Prefs::addInt(keys::Cash, cashQuan, keys::CashDefault);
    Set_States();
}

void MenuController::Add_XP(int xpQuan) {
    engine::Prefs::addInt(keys::XP, xpQuan, keys::XPDefault);
    Set_States();
}

// The target is whatever the last Set_States computed. No routine is started while the menu object
// is inactive in its hierarchy.
void MenuController::xp_fill_up_func() {
    if (gameObject().activeInHierarchy()) startRoutine(Xp_fill_up(xp_for_fill_up_rankBar));
}

// Fills from empty in steps of one hundredth of the target, so small and large fills take about
// the same number of steps: for 0.4 each step is 0.004, about 100 in all. A target of 0 skips the
// loop. The image is tested again on each pass because it may be gone after a wait.
engine::Routine MenuController::Xp_fill_up(float target) {
    if (!xp_fill_up) co_return;
    xp_fill_up->fillAmount = 0;
    co_await engine::GameSeconds(0.5);
    while (xp_fill_up && xp_fill_up->fillAmount < target) {
        xp_fill_up->fillAmount += 0.01f * target;
        co_await engine::GameSeconds(0.001);
    }
    co_await engine::NextFrame();
}

// ---- the quantity screen --------------------------------------------------------------------------

void MenuController::ShowInentoryName(const std::string& name) {
    if (inventory_item_selling_heading) inventory_item_selling_heading->text = name;
}

void MenuController::setSellInteractable(bool on) {
    if (!sellBtn) return;
    if (auto* b = sellBtn->getComponent<engine::Button>()) b->interactable = on;
    for (engine::GameObject* c : sellBtn->children())
        if (auto* b = c->getComponent<engine::Button>()) b->interactable = on;
}

// Opens the quantity screen with the whole holding selected: 5 held at price 40 shows "5 / 5" and
// 200. An item beyond the end of priceOfItems is priced 0.
void MenuController::OnItemClicked(int itemNo) {
    if (!keys::isItemIndex(itemNo)) {
        engine::Log::info("MenuController: there is no item kind " + std::to_string(itemNo));
        return;
    }
    if (static_cast<std::size_t>(itemNo) < allInventries.size())
        copyPicture(inventoryItemImage.get(), pictureOf(allInventries[static_cast<std::size_t>(itemNo)]));
    const int count = held(itemNo);
    setSellInteractable(count > 0);
    if (quantityText) quantityText->text = std::to_string(count) + " / " + std::to_string(count);
    reduceQuantity = count;
    const int price = static_cast<std::size_t>(itemNo) < priceOfItems.size() ? priceOfItems[static_cast<std::size_t>(itemNo)] : 0;
    if (totalCashToAddText) totalCashToAddText->text = std::to_string(clampedProduct(count, price));
    Show_Inventory_QuantityScreen();
    clickedItem = itemNo;
}

// The selection stops at 1 on the way down; a selection of 0, set when nothing is held, stays 0.
void MenuController::Minu_BtnClicked() {
    if (reduceQuantity <= 1) return;
    --reduceQuantity;
    AsignAfterReduce();
}

// The limit is read from Prefs on each tap, so it follows a holding that changed while the screen
// was open.
void MenuController::Plus_BtnClicked() {
    if (reduceQuantity >= held(clickedItem)) return;
    ++reduceQuantity;
    AsignAfterReduce();
}

void MenuController::AsignAfterReduce() {
    const int price = keys::isItemIndex(clickedItem) && static_cast<std::size_t>(clickedItem) < priceOfItems.size()
                          ? priceOfItems[static_cast<std::size_t>(clickedItem)]
                          : 0;
    if (quantityText) quantityText->text = std::to_string(reduceQuantity) + " /" + std::to_string(held(clickedItem));
    if (totalCashToAddText) totalCashToAddText->text = std::to_string(clampedProduct(reduceQuantity, price));
}

// Trades the selected count for cash and XP. With 5 held, 3 selected, price 40 and 18 XP an item,
// 2 stay in the inventory, cash grows by 120 and XP by 54, and the quantity screen then shows "2 /
// 2".
void MenuController::sellBtnClicked() {
    if (!keys::isItemIndex(clickedItem)) return;
    // Never more than is held (the holding may have changed since the screen opened) and never a
    // negative amount, so no counter goes below zero.
    const int count = held(clickedItem);
    const int sold = std::clamp(reduceQuantity, 0, count);
    if (sold == 0) return;
    const int price = static_cast<std::size_t>(clickedItem) < priceOfItems.size()
                          ? std::max(0, priceOfItems[static_cast<std::size_t>(clickedItem)])
                          : 0;
    // The new count is written before OnItemClicked and Set_States run, since both read the
    // holding back from Prefs.
    engine::Prefs::setInt(keys::item(clickedItem), count - sold);
    engine::Prefs::addInt(keys::Cash, clampedProduct(sold, price), keys::CashDefault);
    Asign_Cash();
    engine::Prefs::addInt(keys::XP, clampedProduct(sold, xpAddOnSingleItemSells), keys::XPDefault);
    OnItemClicked(clickedItem);
    Set_States();
}

// ---- random box and the store buttons ---------------------------------------------------------

void MenuController::Asign_RandomReward() {
    Show_RandomRewardMenu();
    const int kind = engine::Random::range(0, keys::ItemCount);
    // A negative stored count is set to 0 first; otherwise -3 plus 1 would give -2, which held
    // still reads as 0, and the reward wouldn't show.
    if (engine::Prefs::getInt(keys::item(kind), keys::ItemDefault) < 0) engine::Prefs::setInt(keys::item(kind), 0);
    engine::Prefs::addInt(keys::item(kind), 1, keys::ItemDefault);
    if (static_cast<std::size_t>(kind) < allInventries.size())
        copyPicture(rewardImage.get(), pictureOf(allInventries[static_cast<std::size_t>(kind)]));
    Set_States();
}

void MenuController::Set_Temp_Cash() {
    engine::Prefs::setInt(keys::Cash, kTempCash);
    Set_States();
}

void MenuController::Player_Prefs_DeleteAll() {
    Progress::eraseAll();
    engine::Log::info("MenuController: every saved key erased");
}

}  // namespace game
