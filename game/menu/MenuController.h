#pragma once
// The menu scene's controller. It creates the profile on the first run, shows the main screen,
// continues with the next day, starts a new game, opens the levels screen, toggles sound and
// music, quits and opens the store and social pages (MenuController.cpp); it shows the player's
// standing and runs the inventory, the selling and the random box (MenuController_stats.cpp).
// It also owns what the other menu components use: screens by name, the click sound, the
// loading screens and the notification box.
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace game {

class MenuController : public engine::Component {
    TT_COMPONENT(MenuController)
public:
    // Raised by the level HUD's next button: the menu opens its levels screen at once.
    static bool Calledfrom_LevelsNext;

    // ---- profile, screens, settings, levels ---------------------------------------------------
    engine::Ref<engine::Image> soundBtn;
    std::string soundOn = "sound_on", soundOff = "sound_off";
    engine::Ref<engine::Image> musicBtn;
    std::string musicOn = "music_on", musicOff = "music_off";
    engine::Ref<engine::AudioSource> menu_sound;
    std::vector<engine::Ref<engine::Image>> mainMenuAvatarDisplay;
    std::vector<engine::Ref<engine::Text>> mainMenuName;
    std::vector<std::string> avatarSprites;
    std::vector<engine::Ref<engine::GameObject>> avatarSelectionBtns;  // each carries an Image
    std::string avatarSelectedSprite = "circle", avatarNotSelectedSprite = "ring";
    engine::Ref<engine::GameObject> avatarContinueBtn;
    engine::Ref<engine::InputField> nameText;
    int selectedAvatar = 0;
    std::vector<engine::Ref<engine::GameObject>> allScreens;
    engine::Ref<engine::GameObject> Quit_panel;
    engine::Ref<engine::GameObject> Main_screen;
    engine::Ref<engine::GameObject> Levels_screen;
    engine::Ref<engine::GameObject> Loading_screen;
    engine::Ref<engine::Button> Next_button;
    std::vector<engine::Ref<engine::Image>> Locked_Textures;
    // The level slots' buttons, slot 0 first: a slot whose lock shows takes no tap.
    std::vector<engine::Ref<engine::Button>> Levels_buttons;
    engine::Ref<engine::Image> Filling_object;
    float Loading_speed = 0.1f;
    engine::Ref<engine::AudioSource> sound_source;
    engine::AudioClipPtr Button_sound;
    std::vector<engine::Ref<engine::GameObject>> owl_eyes;
    engine::Ref<engine::GameObject> house_light_1;
    engine::Ref<engine::GameObject> house_light_2;
    engine::Ref<engine::GameObject> continue_btn;
    engine::Ref<engine::Text> day_num_continue_btn;
    engine::Ref<engine::Text> continue_text;
    engine::Ref<engine::GameObject> notification_box;
    int Level_toLoad = 1;
    int isFirstTime = 0;

    // ---- standing, inventory, selling ---------------------------------------------------------
    std::vector<engine::Ref<engine::Text>> robbedHouses;
    std::vector<engine::Ref<engine::Text>> xpTexts;
    std::vector<engine::Ref<engine::Text>> rankText;
    std::vector<engine::Ref<engine::Text>> cashes;
    std::vector<engine::Ref<engine::Text>> totalItemsCollected;
    engine::Ref<engine::Image> rankBar;
    int rank = 1;
    float xp_for_fill_up_rankBar = 0;
    engine::Ref<engine::Image> xp_fill_up;
    std::vector<engine::Ref<engine::GameObject>> allInventries;  // child 0 the picture, child 1 the count
    std::vector<int> priceOfItems;
    int xpAddOnSingleItemSells = 18;
    engine::Ref<engine::Text> inventory_item_selling_heading;
    engine::Ref<engine::Image> inventoryItemImage;
    engine::Ref<engine::Text> quantityText;
    engine::Ref<engine::Text> totalCashToAddText;
    engine::Ref<engine::GameObject> sellBtn;
    int clickedItem = 0;
    int reduceQuantity = 0;
    engine::Ref<engine::Image> rewardImage;

    // Rank and rank-bar fill from experience points: each rank takes 25 XP, ranks 1 to 100.
    static int rankFromXp(int xp);
    static float rankBarFill(int xp);

    // ---- operations ---------------------------------------------------------------------------
    void Show_A_Screen(const std::string& name);
    void Show_A_Screen_OnAnother(const std::string& name);
    void Hide_A_Screen(const std::string& name);
    void Show_CreateProfileScreen();
    void Show_MainScreen();
    void Show_Loading_screen();
    void Show_Exit_screen();
    void Show_Profile_screen();
    void Hide_ProfileScree();
    void Show_Setting_screen();
    void Show_NewGameConfirmationMenu();
    void Show_StoreScreen();
    void Show_ShopScreen();
    void Show_InventoryScreen();
    void Show_Inventory_QuantityScreen();
    void Show_Reward_VideoScreen();
    void Show_BoxReward_VideoScreen();
    void Show_RandomRewardMenu();

    void SelectAvatar(int avatarNo);
    void Continue_NameAndAvatar();
    void Sound_BtnClicked();
    void Music_BtnClicked();
    void Sound_Cond();
    void Music_Cond();

    void OnclickStartButton();
    void OnclickLevelsButton(int level_number);
    void OnclickNextButton();
    void OnclickBackButton();
    void ContinueBtnClicked();
    void NewGameBtnClicked();
    void AfterLoading();
    void Load_Level(int sceneToLoad);
    void OnclickExitButton();
    void OnclickYesButton();
    void OnclickNoButton();
    void OnclickRateUs();
    void OnclickSocial_networks(int value);
    void Play_buttonSound();

    void Set_States();
    void Asign_Cash();
    void Add_Cash(int cashQuan);
    void Add_XP(int xpQuan);
    void xp_fill_up_func();
    void ShowInentoryName(const std::string& name);
    void OnItemClicked(int itemNo);
    void Minu_BtnClicked();
    void Plus_BtnClicked();
    void AsignAfterReduce();
    void sellBtnClicked();
    void Asign_RandomReward();
    void Set_Temp_Cash();
    void Player_Prefs_DeleteAll();

    // Step-wise routines. The notification box may be started by other components as their host.
    engine::Routine notification_box_show_routine(std::string input_string);
    engine::Routine Levels_loading();
    engine::Routine Owl_eyes();
    engine::Routine House_light(engine::Ref<engine::GameObject> light);
    engine::Routine Xp_fill_up(float target);

    // Starts the notification routine on this menu (the usual way for other components).
    void Notify(const std::string& message);

    void Start() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    // Whether `buildIndex` can be loaded; otherwise the player is told so and false is returned.
    bool dayAvailable(int buildIndex);
    int continueTarget() const;
    void refreshContinueButton();
    void setAvatarConfirmInteractable(bool on);
    void setSellInteractable(bool on);
    int held(int item) const;
};

}  // namespace game
