// MenuController: start-up, screens by name, the profile, sound and music, the levels screen,
// continue and new game, the loading screens, exit, web pages, the notification box and the
// backdrop's owl and house lights.
#include "game/menu/MenuController.h"

#include <algorithm>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Statics.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "game/state/Keys.h"
#include "game/state/Progress.h"

namespace game {

// Static, so the value outlives a single menu object. If it is true when a menu starts, Start()
// goes straight on to the levels screen; Next and Back clear it.
bool MenuController::Calledfrom_LevelsNext = false;

namespace {
// Nothing about a new MenuController sets the static back, so its reset is registered with the
// engine's statics.
const engine::Statics::Registration resetMenuController([] { MenuController::Calledfrom_LevelsNext = false; });

constexpr double kLoadingSeconds = 4.0;
constexpr double kNotificationSeconds = 1.5;
constexpr float kLevelsFillStep = 0.05f;

// A null object or one without a Button is passed over, so callers may hand in optional references
// unchecked.
void setInteractable(engine::GameObject* g, bool on) {
    if (!g) return;
    if (auto* b = g->getComponent<engine::Button>()) b->interactable = on;
}
}  // namespace

// ---- start-up and frames ------------------------------------------------------------------------

void MenuController::Start() {
    // A lost or won day freezes the game (time scale 0) and its buttons come here without setting
    // it back: the loading screen, the notification box and the backdrop would never move.
    engine::Time::setTimeScale(1.0f);
    Sound_Cond();
    Music_Cond();
    // Despite the name, 0 means that no profile has been made yet; Continue_NameAndAvatar() stores
    // 1.
    isFirstTime = engine::Prefs::getInt(keys::FirstTime, keys::FirstTimeDefault);
    if (isFirstTime != 0) Show_MainScreen();
    else Show_CreateProfileScreen();
    // Comes after the choice of screen above, because Show_A_Screen() switches the listed screens
    // on or off and could undo the levels screen if it ran later.
    if (Calledfrom_LevelsNext) OnclickStartButton();
    refreshContinueButton();
    Set_States();
    startRoutine(Owl_eyes());
    // One routine for each light, so the two change at their own random times.
    startRoutine(House_light(house_light_1));
    startRoutine(House_light(house_light_2));
}

void MenuController::Update() {
    // The confirm button follows the typed name frame by frame and opens from two characters on;
    // "A" keeps it shut, "Al" opens it.
    if (isFirstTime == 0 && nameText) setAvatarConfirmInteractable(nameText->characterCount() >= 2);
    // Read in every frame, so a change of the stored music state takes hold even when it was not
    // made through Music_BtnClicked().
    if (menu_sound) menu_sound->mute = engine::Prefs::getInt(keys::musicState, keys::musicStateDefault) != 0;
    Asign_Cash();
}

void MenuController::setAvatarConfirmInteractable(bool on) {
    if (!avatarContinueBtn) return;
    setInteractable(avatarContinueBtn.get(), on);
    // The first child may carry a Button of its own, which has to change along with the outer one.
    if (!avatarContinueBtn->children().empty()) setInteractable(avatarContinueBtn->children().front(), on);
}

// Draws one of three states: no house robbed yet gives a dimmed caption, a completed game offers a
// new one, and a game under way has a plain white caption. Call it again after progress changes,
// as NewGameBtnClicked() does; Update() does not.
void MenuController::refreshContinueButton() {
    const int houses = engine::Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault);
    setInteractable(continue_btn.get(), Progress::continueEnabled());
    if (day_num_continue_btn) day_num_continue_btn->text = Progress::continueText();
    const engine::Color white{1, 1, 1, 1};
    // Tested first, so gameCompleted() has a say only once at least one house has been robbed.
    if (houses <= 0) {
        if (continue_text) continue_text->color = {1, 1, 1, 150.0f / 255.0f};
    } else if (Progress::gameCompleted()) {
        if (day_num_continue_btn) day_num_continue_btn->color = {0, 1, 0, 1};
        if (continue_text) {
            continue_text->text = "Start New Game";
            continue_text->color = white;
        }
    } else if (continue_text) {
        continue_text->color = white;
    }
}

// ---- screens --------------------------------------------------------------------------------------

void MenuController::Show_A_Screen(const std::string& name) {
    // One pass both shows the match and hides the rest. The comparison is exact, so a misspelt
    // name leaves every listed screen hidden.
    for (auto& s : allScreens)
        if (s) s->setActive(s->name() == name);
}

// Leaves the other screens as they are, which lets a box lie over the current one; a name that is
// not in the list changes nothing.
void MenuController::Show_A_Screen_OnAnother(const std::string& name) {
    for (auto& s : allScreens)
        if (s && s->name() == name) s->setActive(true);
}

void MenuController::Hide_A_Screen(const std::string& name) {
    for (auto& s : allScreens)
        if (s && s->name() == name) s->setActive(false);
}

void MenuController::Show_CreateProfileScreen() { Show_A_Screen("CreateProfile"); }

void MenuController::Show_MainScreen() {
    // With nothing stored, the avatar currently held in selectedAvatar is used.
    const int avatar = engine::Prefs::getInt(keys::SelectedAvatar, selectedAvatar);
    // The stored number may not fit the list: with four sprites, 4 or -1 falls back to sprite 0.
    // The empty check below is still needed, as an empty list has no sprite 0 either.
    const bool known = avatar >= 0 && avatar < static_cast<int>(avatarSprites.size());
    if (!known) engine::Log::warn("MenuController: avatar " + std::to_string(avatar) + " is not in the list; showing 0");
    for (auto& img : mainMenuAvatarDisplay)
        if (img && !avatarSprites.empty()) img->sprite = avatarSprites[known ? static_cast<std::size_t>(avatar) : 0];
    const std::string name = engine::Prefs::getString(keys::nameOfPlayer, keys::nameOfPlayerDefault);
    for (auto& t : mainMenuName)
        if (t) t->text = name;
    Show_A_Screen("main_screen");
}

void MenuController::Show_Loading_screen() {
    Show_A_Screen("Loading_screen");
    // The string is the name under which reflect() registers AfterLoading(); keep the two alike.
    invoke("AfterLoading", kLoadingSeconds);
}

void MenuController::Show_Exit_screen() { Show_A_Screen_OnAnother("Exit_panel"); }
void MenuController::Show_Profile_screen() { Show_A_Screen_OnAnother("Profile"); }
void MenuController::Hide_ProfileScree() { Hide_A_Screen("Profile"); }
void MenuController::Show_Setting_screen() { Show_A_Screen_OnAnother("SettingScreen"); }

void MenuController::Show_NewGameConfirmationMenu() {
    // With no house robbed there is no progress to lose, so the question is skipped and the new
    // game starts at once.
    if (engine::Prefs::getInt(keys::RobbedHouses, keys::RobbedHousesDefault) <= 0) NewGameBtnClicked();
    else Show_A_Screen_OnAnother("NewGameConfirmationMenu");
}

// Store, shop and inventory replace one another on top of the main screen, so each of these
// methods must also hide the boxes it can be reached from.
void MenuController::Show_StoreScreen() {
    Show_A_Screen_OnAnother("Store");
    Hide_A_Screen("InventoryScreen");
    Hide_A_Screen("ShopMenu");
}

void MenuController::Show_ShopScreen() {
    Hide_A_Screen("Store");
    Show_A_Screen_OnAnother("ShopMenu");
}

void MenuController::Show_InventoryScreen() {
    Show_A_Screen_OnAnother("InventoryScreen");
    // Hides the quantity box too, so the item list is not covered by one left open.
    Hide_A_Screen("InventoryQuantity");
    Hide_A_Screen("Store");
}

void MenuController::Show_Inventory_QuantityScreen() { Show_A_Screen_OnAnother("InventoryQuantity"); }
void MenuController::Show_Reward_VideoScreen() { Show_A_Screen_OnAnother("Rewarded_Videos"); }

// The reward boxes form a chain, Rewarded_Videos to BoxReward to BoxRewardRandomeMenu, and each
// later step hides the one before it.
void MenuController::Show_BoxReward_VideoScreen() {
    Show_A_Screen_OnAnother("BoxReward");
    Hide_A_Screen("Rewarded_Videos");
}

void MenuController::Show_RandomRewardMenu() {
    Show_A_Screen_OnAnother("BoxRewardRandomeMenu");
    Hide_A_Screen("BoxReward");
}

// ---- profile --------------------------------------------------------------------------------------

void MenuController::SelectAvatar(int avatarNo) {
    // Repaints all the buttons, so the earlier choice loses its mark without being remembered. A
    // number that fits no button marks none.
    for (std::size_t i = 0; i < avatarSelectionBtns.size(); ++i) {
        engine::GameObject* b = avatarSelectionBtns[i].get();
        if (!b) continue;
        if (auto* img = b->getComponent<engine::Image>())
            img->sprite = static_cast<int>(i) == avatarNo ? avatarSelectedSprite : avatarNotSelectedSprite;
    }
    // Held in memory for now; Continue_NameAndAvatar() is what stores it.
    selectedAvatar = avatarNo;
}

void MenuController::Continue_NameAndAvatar() {
    const std::string name = nameText ? nameText->text : std::string();
    // Name and avatar have to be stored before Show_MainScreen() runs, because it reads both back
    // from Prefs.
    engine::Prefs::setString(keys::nameOfPlayer, name);
    engine::Prefs::setInt(keys::SelectedAvatar, selectedAvatar);
    Set_States();
    Show_MainScreen();
    engine::Prefs::setInt(keys::FirstTime, 1);
}

// ---- sound and music ------------------------------------------------------------------------------

void MenuController::Sound_BtnClicked() {
    // The stored flag is reversed: 0 is sound on, 1 is sound off. The music state works the same
    // way.
    engine::Prefs::setInt(keys::SFX, engine::Prefs::getInt(keys::SFX, keys::SFXDefault) == 0 ? 1 : 0);
    Sound_Cond();
}

void MenuController::Music_BtnClicked() {
    engine::Prefs::setInt(keys::musicState,
                          engine::Prefs::getInt(keys::musicState, keys::musicStateDefault) == 0 ? 1 : 0);
    Music_Cond();
}

void MenuController::Sound_Cond() {
    const bool on = engine::Prefs::getInt(keys::SFX, keys::SFXDefault) == 0;
    if (soundBtn) soundBtn->sprite = on ? soundOn : soundOff;
}

// Sets the icon and brings the player in line with the stored state. Start() calls it as well as
// the button, so it must cope with music that is already playing.
void MenuController::Music_Cond() {
    const bool on = engine::Prefs::getInt(keys::musicState, keys::musicStateDefault) == 0;
    if (musicBtn) musicBtn->sprite = on ? musicOn : musicOff;
    if (!menu_sound) return;
    if (on) {
        // Asking isPlaying() first keeps running music from being started over, and a source that
        // is not active is not asked to play.
        if (!menu_sound->isPlaying() && menu_sound->isActiveAndEnabled()) menu_sound->play();
    } else {
        menu_sound->stop();
    }
}

// ---- levels screen --------------------------------------------------------------------------------

void MenuController::OnclickStartButton() {
    // Both lists go by slot, and slot 0 is day 1. The button list may be the shorter one, hence
    // its own bounds test.
    for (std::size_t i = 0; i < Locked_Textures.size(); ++i) {
        const bool locked = Progress::levelSlotLocked(static_cast<int>(i));
        if (Locked_Textures[i]) Locked_Textures[i]->gameObject().setActive(locked);
        if (i < Levels_buttons.size() && Levels_buttons[i]) Levels_buttons[i]->interactable = !locked;
    }
    if (Main_screen) Main_screen->setActive(false);
    if (Levels_screen) Levels_screen->setActive(true);
    // With the flag set this was called from Start() and not by a press, so there is no click to
    // sound.
    if (!Calledfrom_LevelsNext) Play_buttonSound();
}

void MenuController::OnclickLevelsButton(int level_number) {
    // Slot i plays the day with build index i + 1; a locked slot takes no tap even when called by
    // name.
    if (Progress::levelSlotLocked(level_number - 1)) {
        engine::Log::info("MenuController: " + Progress::dayText(level_number) + " is locked");
        return;
    }
    // A tap only notes the day and brings up Next; the loading waits for OnclickNextButton(), so
    // the player can still pick another day.
    Level_toLoad = level_number;
    if (Next_button) Next_button->gameObject().setActive(true);
    Play_buttonSound();
}

void MenuController::OnclickNextButton() {
    // Checked before anything is shown: if the scene does not exist, the player stays on the
    // levels screen and gets the notice.
    if (!dayAvailable(Level_toLoad)) return;
    if (Loading_screen) Loading_screen->setActive(true);
    startRoutine(Levels_loading());
    // Cleared before leaving, since the static would otherwise still be set when the menu next
    // starts and would open the levels screen again.
    Calledfrom_LevelsNext = false;
    Play_buttonSound();
    // Loads in the background, which leaves frames for Levels_loading() to move the bar.
    engine::Engine::get().loadSceneAsync(Level_toLoad);
}

void MenuController::OnclickBackButton() {
    if (Main_screen) Main_screen->setActive(true);
    if (Levels_screen) Levels_screen->setActive(false);
    if (Next_button) Next_button->gameObject().setActive(false);
    Calledfrom_LevelsNext = false;
    Play_buttonSound();
}

// Fills the bar by the clock, not by load progress. Loading_speed is the wait between steps in
// real seconds, so a larger value is slower: at 0.1 an empty bar takes 20 steps, about 2 s. The
// loop has no end of its own.
engine::Routine MenuController::Levels_loading() {
    co_await engine::RealSeconds(Loading_speed);
    for (;;) {
        // The test comes before the step, so the amount can end slightly above 1 but by no more
        // than one step.
        if (Filling_object && Filling_object->fillAmount <= 1.0f) Filling_object->fillAmount += kLevelsFillStep;
        co_await engine::RealSeconds(Loading_speed);
    }
}

// ---- continue, new game, loading ----------------------------------------------------------------

int MenuController::continueTarget() const { return Progress::continueScene(); }

// More than a query: on failure it also tells the player and the log, so callers just return. The
// build index doubles as the day number in the message.
bool MenuController::dayAvailable(int buildIndex) {
    if (engine::Engine::get().sceneExists(buildIndex)) return true;
    Notify(Progress::dayText(buildIndex) + " is not in this build yet");
    engine::Log::info("MenuController: no scene with build index " + std::to_string(buildIndex));
    return false;
}

void MenuController::ContinueBtnClicked() {
    if (!dayAvailable(continueTarget())) return;
    Show_Loading_screen();
}

void MenuController::NewGameBtnClicked() {
    // Reset first, because the button's text and continueTarget() below are both worked out from
    // the progress and must already describe the new game.
    Progress::newGame();
    refreshContinueButton();
    Hide_A_Screen("NewGameConfirmationMenu");
    if (!dayAvailable(continueTarget())) return;
    Show_Loading_screen();
}

void MenuController::AfterLoading() {
    // Worked out afresh after the wait and not carried over from the press that opened the loading
    // screen.
    const int target = continueTarget();
    if (!dayAvailable(target)) {
        // Without this the loading screen would stay up with nothing left to end it.
        Show_MainScreen();
        return;
    }
    engine::Engine::get().loadScene(target);
}

// Goes to the scene directly, with no loading screen and no wait.
void MenuController::Load_Level(int sceneToLoad) {
    if (!dayAvailable(sceneToLoad)) return;
    engine::Engine::get().loadScene(sceneToLoad);
}

// ---- exit and pages -------------------------------------------------------------------------------

void MenuController::OnclickExitButton() {
    // Swaps the main screen for the quit panel, where Show_Exit_screen() lays its panel over what
    // is there; OnclickNoButton() swaps them back.
    if (Quit_panel) Quit_panel->setActive(true);
    if (Main_screen) Main_screen->setActive(false);
    Play_buttonSound();
}

void MenuController::OnclickNoButton() {
    if (Quit_panel) Quit_panel->setActive(false);
    if (Main_screen) Main_screen->setActive(true);
    Play_buttonSound();
}

void MenuController::OnclickYesButton() { engine::Device::quit(); }

void MenuController::OnclickRateUs() {
    Play_buttonSound();
    engine::Device::openUrl(engine::Settings::current().storePage);
}

void MenuController::OnclickSocial_networks(int value) {
    Play_buttonSound();
    const engine::Settings& s = engine::Settings::current();
    // Values other than 1 to 3 open no page, though the click has already sounded.
    switch (value) {
        case 1: engine::Device::openUrl(s.facebookPage); break;
        case 2: engine::Device::openUrl(s.twitterPage); break;
        case 3: engine::Device::openUrl(s.instagramPage); break;
        default: break;
    }
}

void MenuController::Play_buttonSound() {
    if (sound_source && Button_sound) sound_source->playOneShot(Button_sound);
}

// ---- notification box and backdrop ----------------------------------------------------------------

void MenuController::Notify(const std::string& message) {
    // While the menu is inactive in the scene the message is dropped, not kept for later.
    if (gameObject().activeInHierarchy()) startRoutine(notification_box_show_routine(message));
}

// Takes the string by value so that the text lives in the routine itself; a reference could point
// to a string that is gone once the routine resumes.
engine::Routine MenuController::notification_box_show_routine(std::string input_string) {
    // Other components host this routine: the menu may be gone when the wait is over.
    const engine::Ref<MenuController> self(this);
    if (!notification_box) co_return;
    // A box already on screen keeps its message for its full time; the new one is dropped and not
    // queued.
    if (notification_box->activeSelf()) {
        co_await engine::NextFrame();
        co_return;
    }
    notification_box->setActive(true);
    engine::Text* text = nullptr;
    if (!notification_box->children().empty()) text = notification_box->children().front()->getComponent<engine::Text>();
    if (text) text->text = input_string;
    engine::Device::vibrate();
    // Counted in game time, so at time scale 0 the box would stay up.
    co_await engine::GameSeconds(kNotificationSeconds);
    // self has to be tested first: notification_box is a member and may not be read once the menu
    // is gone.
    if (!self || !notification_box) co_return;
    // The text is looked up again because the raw pointer found before the wait may no longer be
    // valid.
    if (!notification_box->children().empty())
        if (auto* t = notification_box->children().front()->getComponent<engine::Text>()) t->text.clear();
    notification_box->setActive(false);
}

engine::Routine MenuController::Owl_eyes() {
    for (;;) {
        // Repeated in each round, so the routine ends by itself if either eye disappears during a
        // wait.
        if (owl_eyes.size() < 2 || !owl_eyes[0] || !owl_eyes[1]) co_return;
        // The first eye's state decides for both, which brings them into step even if the scene
        // starts them differently. They stay dark for 0.3 to 1 s and lit for at least 1 s.
        if (owl_eyes[0]->activeSelf()) {
            owl_eyes[0]->setActive(false);
            owl_eyes[1]->setActive(false);
            co_await engine::GameSeconds(engine::Random::range(0.3f, 1.0f));
        } else {
            owl_eyes[0]->setActive(true);
            owl_eyes[1]->setActive(true);
            co_await engine::GameSeconds(engine::Random::range(1, 5));
        }
    }
}

// The reference is taken by value, so the routine holds its own for as long as it runs. It flips
// the light from whatever state it has and then waits a random 1 to 3 s.
engine::Routine MenuController::House_light(engine::Ref<engine::GameObject> light) {
    for (;;) {
        if (!light) co_return;
        light->setActive(!light->activeSelf());
        co_await engine::GameSeconds(engine::Random::range(1.0f, 3.0f));
    }
}

// ---- reflection -----------------------------------------------------------------------------------

void MenuController::reflect(engine::Reflector& r) {
    // A static registered through one object: setting it here changes it for all menus.
    r.field("Calledfrom_LevelsNext", Calledfrom_LevelsNext);
    r.field("soundBtn", soundBtn);
    r.field("soundOn", soundOn);
    r.field("soundOff", soundOff);
    r.field("musicBtn", musicBtn);
    r.field("musicOn", musicOn);
    r.field("musicOff", musicOff);
    r.field("menu_sound", menu_sound);
    r.field("mainMenuAvatarDisplay", mainMenuAvatarDisplay);
    r.field("mainMenuName", mainMenuName);
    r.field("avatarSprites", avatarSprites);
    r.field("avatarSelectionBtns", avatarSelectionBtns);
    r.field("avatarSelectedSprite", avatarSelectedSprite);
    r.field("avatarNotSelectedSprite", avatarNotSelectedSprite);
    r.field("avatarContinueBtn", avatarContinueBtn);
    r.field("nameText", nameText);
    r.field("selectedAvatar", selectedAvatar);
    r.field("allScreens", allScreens);
    r.field("Quit_panel", Quit_panel);
    r.field("Main_screen", Main_screen);
    r.field("Levels_screen", Levels_screen);
    r.field("Loading_screen", Loading_screen);
    r.field("Next_button", Next_button);
    r.field("Locked_Textures", Locked_Textures);
    r.field("Levels_buttons", Levels_buttons);
    r.field("Filling_object", Filling_object);
    r.field("Loading_speed", Loading_speed);
    r.field("sound_source", sound_source);
    r.field("Button_sound", Button_sound);
    r.field("owl_eyes", owl_eyes);
    r.field("house_light_1", house_light_1);
    r.field("house_light_2", house_light_2);
    r.field("continue_btn", continue_btn);
    r.field("day_num_continue_btn", day_num_continue_btn);
    r.field("continue_text", continue_text);
    r.field("notification_box", notification_box);
    r.field("Level_toLoad", Level_toLoad);
    r.field("isFirstTime", isFirstTime);
    r.field("robbedHouses", robbedHouses);
    r.field("xpTexts", xpTexts);
    r.field("rankText", rankText);
    r.field("cashes", cashes);
    r.field("totalItemsCollected", totalItemsCollected);
    r.field("rankBar", rankBar);
    r.field("rank", rank);
    r.field("xp_for_fill_up_rankBar", xp_for_fill_up_rankBar);
    r.field("xp_fill_up", xp_fill_up);
    r.field("allInventries", allInventries);
    r.field("priceOfItems", priceOfItems);
    r.field("xpAddOnSingleItemSells", xpAddOnSingleItemSells);
    r.field("inventory_item_selling_heading", inventory_item_selling_heading);
    r.field("inventoryItemImage", inventoryItemImage);
    r.field("quantityText", quantityText);
    r.field("totalCashToAddText", totalCashToAddText);
    r.field("sellBtn", sellBtn);
    r.field("clickedItem", clickedItem);
    r.field("reduceQuantity", reduceQuantity);
    r.field("rewardImage", rewardImage);

    r.operation("Show_A_Screen", [this](std::string n) { Show_A_Screen(n); });
    r.operation("Show_A_Screen_OnAnother", [this](std::string n) { Show_A_Screen_OnAnother(n); });
    r.operation("Hide_A_Screen", [this](std::string n) { Hide_A_Screen(n); });
    r.operation("Show_CreateProfileScreen", [this] { Show_CreateProfileScreen(); });
    r.operation("Show_MainScreen", [this] { Show_MainScreen(); });
    r.operation("Show_Loading_screen", [this] { Show_Loading_screen(); });
    r.operation("Show_Exit_screen", [this] { Show_Exit_screen(); });
    r.operation("Show_Profile_screen", [this] { Show_Profile_screen(); });
    // The spelling matches the method, and callers by name depend on it, so a rename has to reach
    // them too.
    r.operation("Hide_ProfileScree", [this] { Hide_ProfileScree(); });
    r.operation("Show_Setting_screen", [this] { Show_Setting_screen(); });
    r.operation("Show_NewGameConfirmationMenu", [this] { Show_NewGameConfirmationMenu(); });
    r.operation("Show_StoreScreen", [this] { Show_StoreScreen(); });
    r.operation("Show_ShopScreen", [this] { Show_ShopScreen(); });
    r.operation("Show_InventoryScreen", [this] { Show_InventoryScreen(); });
    r.operation("Show_Inventory_QuantityScreen", [this] { Show_Inventory_QuantityScreen(); });
    r.operation("Show_Reward_VideoScreen", [this] { Show_Reward_VideoScreen(); });
    r.operation("Show_BoxReward_VideoScreen", [this] { Show_BoxReward_VideoScreen(); });
    r.operation("Show_RandomRewardMenu", [this] { Show_RandomRewardMenu(); });
    r.operation("SelectAvatar", [this](int i) { SelectAvatar(i); });
    r.operation("Continue_NameAndAvatar", [this] { Continue_NameAndAvatar(); });
    r.operation("Sound_BtnClicked", [this] { Sound_BtnClicked(); });
    r.operation("Music_BtnClicked", [this] { Music_BtnClicked(); });
    r.operation("Sound_Cond", [this] { Sound_Cond(); });
    r.operation("Music_Cond", [this] { Music_Cond(); });
    r.operation("OnclickStartButton", [this] { OnclickStartButton(); });
    r.operation("OnclickLevelsButton", [this](int level) { OnclickLevelsButton(level); });
    r.operation("OnclickNextButton", [this] { OnclickNextButton(); });
    r.operation("OnclickBackButton", [this] { OnclickBackButton(); });
    r.operation("ContinueBtnClicked", [this] { ContinueBtnClicked(); });
    r.operation("NewGameBtnClicked", [this] { NewGameBtnClicked(); });
    r.operation("AfterLoading", [this] { AfterLoading(); });
    r.operation("Load_Level", [this](int index) { Load_Level(index); });
    r.operation("OnclickExitButton", [this] { OnclickExitButton(); });
    r.operation("OnclickYesButton", [this] { OnclickYesButton(); });
    r.operation("OnclickNoButton", [this] { OnclickNoButton(); });
    r.operation("OnclickRateUs", [this] { OnclickRateUs(); });
    r.operation("OnclickSocial_networks", [this](int v) { OnclickSocial_networks(v); });
    r.operation("Play_buttonSound", [this] { Play_buttonSound(); });
    // Runs Notify() and not the routine of that name, so the check for an active menu applies here
    // as well.
    r.operation("notification_box_show_routine", [this](std::string m) { Notify(m); });
    r.operation("Set_States", [this] { Set_States(); });
    r.operation("Asign_Cash", [this] { Asign_Cash(); });
    r.operation("Add_Cash", [this](int c) { Add_Cash(c); });
    r.operation("Add_XP", [this](int x) { Add_XP(x); });
    r.operation("xp_fill_up_func", [this] { xp_fill_up_func(); });
    r.operation("ShowInentoryName", [this](std::string n) { ShowInentoryName(n); });
    r.operation("OnItemClicked", [this](int i) { OnItemClicked(i); });
    r.operation("Minu_BtnClicked", [this] { Minu_BtnClicked(); });
    r.operation("Plus_BtnClicked", [this] { Plus_BtnClicked(); });
    r.operation("AsignAfterReduce", [this] { AsignAfterReduce(); });
    r.operation("sellBtnClicked", [this] { sellBtnClicked(); });
    r.operation("Asign_RandomReward", [this] { Asign_RandomReward(); });
    r.operation("Set_Temp_Cash", [this] { Set_Temp_Cash(); });
    r.operation("Player_Prefs_DeleteAll", [this] { Player_Prefs_DeleteAll(); });
}

}  // namespace game
