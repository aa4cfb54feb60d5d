// The reward-video ladder (five steps, the refill countdown), the reward box and what it gave.
#include <string>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menu/DailyRewardScript.h"
#include "game/menu/MenuController.h"
#include "game/menu/VideoReward.h"
#include "scenes/menu/MenuScreens.h"
#include "scenes/menu/MenuStyle.h"

namespace scenes::menu {

using namespace kit::ui;
using engine::Ref;
using engine::TextAlign;

// Builds three cards in order: the ladder, the box and the result. The VideoReward component made
// for the ladder is also filled in by the box section, so the ladder has to come first. Buttons
// find their target by component name and operation name, and screens by the name given to
// screenCard, so a renamed screen needs the same change in its Hide_A_Screen argument.
void buildRewardScreens(MenuBuild& m) {
    Scene& s = m.scene;
    game::MenuController& c = m.controller;

    // ---- the ladder ----
    GameObject* ladder = nullptr;
    // screenCard returns the card, on which the content is placed, and hands out the full screen
    // through the last argument. The controller's list takes the screen, because hiding the card
    // alone would leave the shade behind it.
    GameObject& lc = screenCard(s, "Rewarded_Videos", &m.canvas, {1160, 540}, "Free rewards", &ladder);
    c.allScreens.emplace_back(ladder);
    onMenu(closeButton(s, "Rewards_close", lc), m.controllerObject, "Hide_A_Screen", "Rewarded_Videos");
    // The component sits on the controller's object, not on the ladder screen, so its buttons bind
    // to m.controllerObject. They call bind directly because onMenu always names MenuController as
    // the target.
    auto& reward = m.controllerObject.addComponent<game::VideoReward>();
    reward.aMenuController = Ref<game::MenuController>(&c);
    // Four amounts for five steps: indices 0 to 3 belong to the coin and star steps. The box step,
    // index 4, has no entry here, so this list must not be read with that index.
    reward.rewardQuantity = {50, 10, 100, 20};
    const char* glyphs[5] = {"coin", "star", "coin", "star", "gift"};
    const char* captions[5] = {"Cash", "XP", "Cash", "XP", "Box"};
    for (int i = 0; i < 5; ++i) {
        reward.claimed.push_back("panel");
        reward.notClaimed.push_back("rounded");
        // Object names count from 1 while the button argument counts from 0: Reward_step_1 sends
        // "0" and Reward_step_5 sends "4".
        const std::string name = "Reward_step_" + std::to_string(i + 1);
        // The steps sit 220 apart around the card's centre: i = 0 gives -440, i = 2 gives 0 and i
        // = 4 gives 440. At 196 wide they leave a gap of 24.
        GameObject& step = element(s, name, &lc, kCentre, {-440 + 220 * static_cast<float>(i), 10}, {196, 300});
        // Child 0: the frame with its background and state badge.
        GameObject& frame = filling(s, name + "_frame", &step);
        // The background is made before the badge, so it is the frame's first child and the badge
        // its second.
        GameObject& bg = filling(s, name + "_background", &frame);
        imageOn(bg, "rounded", colors::cardLight, false);
        GameObject& badge = element(s, name + "_badge", &frame, kTopRight, {-22, -22}, {44, 44});
        imageOn(badge, "check", colors::green, false);
        // Children 1 to 3: the picture, the watch button with the amount, the video sign.
        GameObject& pictureButton = panel(s, name + "_picture", &step, kTop, {0, -90}, {120, 120}, colors::slot, "circle");
        icon(s, name + "_picture_icon", &pictureButton, kCentre, {0, 0}, {80, 80}, glyphs[i], colors::ink);
        // The picture, the watch pill and the video sign bind the same operation with the same
        // index, so a tap on one of them claims the same step as a tap on another.
        pictureButton.addComponent<engine::Button>().bind(m.controllerObject, "VideoReward", "Reward_Button_Clicked", {std::to_string(i)});
        GameObject& watch = panel(s, name + "_watch", &step, kCentre, {0, -40}, {170, 56}, colors::gold, "pill");
        // The amount starts blank for steps 0 to 3; the box has no amount, so its word is fixed
        // here.
        label(s, name + "_amount", &watch, kCentre, {0, 0}, {160, 50}, i == 4 ? "Box" : "", 28, Color::rgb(0x3b2a00),
              TextAlign::Center, true);
        watch.addComponent<engine::Button>().bind(m.controllerObject, "VideoReward", "Reward_Button_Clicked", {std::to_string(i)});
        GameObject& video = panel(s, name + "_video", &step, kBottom, {0, 40}, {170, 52}, colors::purple, "pill");
        icon(s, name + "_video_icon", &video, kLeft, {30, 0}, {32, 32}, "video", colors::ink);
        label(s, name + "_video_caption", &video, kCentre, {16, 0}, {120, 48}, captions[i], 22, colors::ink, TextAlign::Center,
              true);
        video.addComponent<engine::Button>().bind(m.controllerObject, "VideoReward", "Reward_Button_Clicked", {std::to_string(i)});
        // Made after the four children counted above, so it becomes child 4 and leaves their
        // positions unchanged. A new child placed earlier would shift them.
        GameObject& none = element(s, name + "_no_video", &step, kCentre, {0, 0}, {190, 60});
        imageOn(none, "pill", colors::red, false);
        label(s, name + "_no_video_text", &none, kCentre, {0, 0}, {180, 50}, "No video", 24, colors::ink);
        // Both lists grow once per pass, so entry i of each belongs to step i, as do claimed and
        // notClaimed.
        reward.videoNoAvailable.emplace_back(&none);
        reward.rewardBtns.emplace_back(&step);
    }
    GameObject& hint = element(s, "Rewards_hint", &lc, kBottom, {0, 40}, {900, 40});
    label(s, "Rewards_hint_text", &hint, kCentre, {0, 0}, {900, 40}, "Watch a video for each reward, one after another",
          24, colors::muted);
    // The list gets the holder, not the label, so switching the holder off takes its text along.
    reward.objectsShow_ifTimerHide.emplace_back(&hint);
    GameObject& timer = panel(s, "Refill_timer", &lc, kBottom, {120, 40}, {260, 50}, colors::chip, "pill");
    timer.getComponent<engine::Image>()->raycastTarget = false;
    icon(s, "Refill_timer_icon", &timer, kLeft, {28, 0}, {32, 32}, "clock", colors::gold);
    label(s, "Refill_timer_text", &timer, kCentre, {16, 0}, {200, 46}, "", 28, colors::ink, TextAlign::Center, true);
    reward.timer = Ref<GameObject>(&timer);
    GameObject& later = element(s, "Rewards_later", &lc, kBottom, {-150, 40}, {300, 40});
    label(s, "Rewards_later_text", &later, kCentre, {0, 0}, {300, 40}, "All taken. More in", 24, colors::muted);
    reward.objectShowWithTimer.emplace_back(&later);
    // The starting state is the one without a countdown: the hint shows, the timer and its caption
    // do not. They share the strip 40 above the card's bottom edge, so showing both sets at once
    // would overlap them.
    timer.setActive(false);
    later.setActive(false);

    // ---- the box ----
    GameObject* box = nullptr;
    GameObject& bc = screenCard(s, "BoxReward", &m.canvas, {600, 480}, "Reward box", &box);
    c.allScreens.emplace_back(box);
    onMenu(closeButton(s, "Box_close", bc), m.controllerObject, "Hide_A_Screen", "BoxReward");
    engine::Image& closed = icon(s, "Box_closed", &bc, kCentre, {0, 40}, {200, 200}, "gift", colors::ink);
    engine::Image& open = icon(s, "Box_open", &bc, kCentre, {0, 40}, {200, 200}, "star", colors::ink);
    // The closed and open pictures have the same place and size, so one of them has to be off; the
    // box starts closed.
    open.gameObject().setActive(false);
    // The order matters to code that picks by index: 0 is the closed box, 1 the open one.
    reward.rewardBoxesSprites = {Ref<GameObject>(&closed.gameObject()), Ref<GameObject>(&open.gameObject())};
    engine::Button& openIt = pillButton(s, "Box_open_button", &bc, kBottom, {0, 60}, {280, 76}, "Open it", colors::green, "gift");
    // This button carries two operations on two components, bound in this order: first the picture
    // change on VideoReward, then Asign_RandomReward on the controller.
    openIt.bind(m.controllerObject, "VideoReward", "Change_ImageSprites");
    onMenu(openIt, m.controllerObject, "Asign_RandomReward");
    // The daily script gets the box screen only if it is already on the controller's object at
    // this point. Otherwise the step is passed over without a message and the reward box still
    // works from the ladder's side.
    if (auto* daily = m.controllerObject.getComponent<game::DailyRewardScript>())
        daily->Box_reward_Panel = Ref<GameObject>(box);

    // ---- what the box gave ----
    GameObject* found = nullptr;
    GameObject& fc = screenCard(s, "BoxRewardRandomeMenu", &m.canvas, {560, 440}, "You found", &found);
    c.allScreens.emplace_back(found);
    GameObject& back = panel(s, "Found_back", &fc, kCentre, {0, 30}, {180, 180}, colors::slot, "circle");
    back.getComponent<engine::Image>()->raycastTarget = false;
    GameObject& picture = element(s, "Found_picture", &back, kCentre, {0, 0}, {130, 130});
    c.rewardImage = Ref<engine::Image>(&imageOn(picture, "item_casket", colors::ink, false));
    // Collect does no more than hide this screen. The card has no close button, so this is the way
    // out of it.
    onMenu(pillButton(s, "Found_collect", &fc, kBottom, {0, 56}, {260, 72}, "Collect", colors::green, "check"),
           m.controllerObject, "Hide_A_Screen", "BoxRewardRandomeMenu");
}

// The box hangs directly on the canvas and is not added to allScreens, so code that walks that
// list does not reach it. It starts hidden with an empty text, and the controller holds the whole
// box, not the label inside.
void buildNotificationBox(MenuBuild& m) {
    GameObject& box = panel(m.scene, "Notification_box", &m.canvas, kTop, {0, -130}, {620, 70}, Color::rgb(0x10151f, 0.92f),
                            "pill");
    box.getComponent<engine::Image>()->raycastTarget = false;
    label(m.scene, "Notification_text", &box, kCentre, {0, 0}, {600, 64}, "", 28, colors::ink, TextAlign::Center, true);
    box.setActive(false);
    m.controller.notification_box = Ref<GameObject>(&box);
}

}  // namespace scenes::menu
