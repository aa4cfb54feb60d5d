#pragma once
// Every key of the saved-state store, with the default its readers supply. Names are exact and
// case-sensitive (the store outlives versions of the game, so never rename one).
#include <string>
#include <string_view>

namespace game::keys {

// ---- profile and settings ---------------------------------------------------------------------
inline constexpr std::string_view FirstTime = "FirstTime";  // 0: no profile yet, 1: profile made
inline constexpr int FirstTimeDefault = 0;
inline constexpr std::string_view nameOfPlayer = "nameOfPlayer";  // text
inline constexpr std::string_view nameOfPlayerDefault = "";
// Read with the menu's current avatar selection as default; there is no fixed default.
inline constexpr std::string_view SelectedAvatar = "SelectedAvatar";
inline constexpr std::string_view SFX = "SFX";  // 0: sound on, 1: sound off
inline constexpr int SFXDefault = 0;
inline constexpr std::string_view musicState = "musicState";  // 0: music on, 1: music off
inline constexpr int musicStateDefault = 0;

// ---- cash, experience, progress ---------------------------------------------------------------
inline constexpr std::string_view Cash = "Cash";
inline constexpr int CashDefault = 0;
inline constexpr std::string_view XP = "XP";
inline constexpr int XPDefault = 0;
inline constexpr std::string_view RobbedHouses = "RobbedHouses";  // highest level completed
inline constexpr int RobbedHousesDefault = 0;
inline constexpr std::string_view CompletedLevel = "CompletedLevel";  // scene the continue button loads
inline constexpr int CompletedLevelDefault = 1;
inline constexpr std::string_view LevelNumber = "LevelNumber";  // level slots unlocked beyond the first
inline constexpr int LevelNumberDefault = 0;

// ---- inventory and tools ----------------------------------------------------------------------
inline constexpr std::string_view ItemPrefix = "Item";
inline constexpr int ItemCount = 40;  // Item0 .. Item39
inline constexpr int ItemDefault = 0;
inline constexpr std::string_view ShopItemPrefix = "ShopItem";
inline constexpr int ShopItemCount = 5;  // 0 lamp, 1 flashlight, 2 lighter, 3 binoculars, 4 pick lock
inline constexpr int ShopItemDefault = 0;
inline constexpr std::string_view ItemAdopted = "ItemAdopted";  // last tool taken into use; never read
inline constexpr int ItemAdoptedBareHands = -1;

// "Item" + index in plain decimal, no padding: item(7) is "Item7". Indices outside 0..39 still
// give their key (see isItemIndex); nothing reads those.
std::string item(int index);
// "ShopItem" + index: shopItem(2) is "ShopItem2".
std::string shopItem(int index);
inline constexpr bool isItemIndex(int index) { return index >= 0 && index < ItemCount; }
inline constexpr bool isShopItemIndex(int index) { return index >= 0 && index < ShopItemCount; }

// ---- reward-video ladder and daily reward -----------------------------------------------------
inline constexpr std::string_view EnergyBars_Reward_Video = "EnergyBars_Reward_Video";
inline constexpr int EnergyBarsMaximum = 1;         // default at start-up, refill clamping, spending
inline constexpr int EnergyBarsDisplayDefault = 0;  // default of the per-frame checks and the bars
inline constexpr std::string_view LastEnergyFillTime_RewardVideo = "LastEnergyFillTime_RewardVideo";  // stored time
inline constexpr std::string_view LastEnergyFillTime_RewardVideoDefault = "";
inline constexpr std::string_view Active_Reward = "Active_Reward";  // next ladder step, 0..5
inline constexpr int Active_RewardDefault = 0;
inline constexpr std::string_view LastEnergyFillTime_RewardVideo1 = "LastEnergyFillTime_RewardVideo1";  // stored time
inline constexpr std::string_view LastEnergyFillTime_RewardVideo1Default = "";
inline constexpr std::string_view FirstTimeRewardGiven = "FirstTimeRewardGiven";
inline constexpr int FirstTimeRewardGivenDefault = 0;
inline constexpr std::string_view Claimed = "Claimed";
inline constexpr int ClaimedDefault = 0;
inline constexpr std::string_view StartDailyTimer = "StartDailyTimer";
inline constexpr int StartDailyTimerDefault = 0;

// ---- adverts ----------------------------------------------------------------------------------
inline constexpr std::string_view RewardAdCallDB = "RewardAdCallDB";  // 1 asks for a reward video
inline constexpr int RewardAdCallDBDefault = 0;
// Outcome of the last reward-video request (the spelling is the stored name): 0 none yet,
// 1 watched to the end, 2 not shown, failed or skipped. Never read.
inline constexpr std::string_view RewardWacthed = "RewardWacthed";
inline constexpr int RewardWacthedNone = 0;
inline constexpr int RewardWacthedFinished = 1;
inline constexpr int RewardWacthedNotShown = 2;

}  // namespace game::keys
