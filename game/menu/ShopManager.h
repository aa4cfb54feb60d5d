#pragma once
// The tool shop on the menu's "ShopMenu" screen: five tools (0 lamp, 1 flashlight, 2 lighter,
// 3 binoculars, 4 pick lock) bought once for cash; ownership lives in "ShopItem" + index. Each
// buy button's label (the text on the first child of its second child) shows the price, or
// "PURCAHSED" once the tool is owned.
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {

class MenuController;

class ShopManager : public engine::Component {
    TT_COMPONENT(ShopManager)
public:
    engine::Ref<MenuController> aMenuController;
    std::vector<int> cashPrices;
    std::vector<engine::Ref<engine::GameObject>> cashBtns;
    engine::Ref<engine::AudioSource> play_puchased_success_sound;
    engine::Ref<engine::AudioSource> play_puchased_fail_sound;

    void cashPurchasedBtnClicked(int itemNo);
    void Item_Purcahsed(int itemNo);
    void Bare_Hands_Set();
    void AsignCashes();
    void Change_States();

    void Start() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace game
