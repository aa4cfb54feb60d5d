/*
 * Builds a small scene with a camera, a lawn and one card with two buttons. The buttons carry
 * their own handlers and need no MenuController: one loads the practice house and the other quits.
 * Its scene name is the same as MainMenu's, so the two cannot be told apart by name.
 */
#include "scenes/menu/MenuPlaceholder.h"

#include "engine/audio/AudioListener.h"
#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "engine/device/Device.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/visual/Camera.h"
#include "engine/visual/MeshRenderer.h"
#include "scenes/kit/Palette.h"
#include "scenes/kit/Ui.h"
#include "scenes/practice/PracticeHouse.h"

namespace scenes {

using engine::Color;
using namespace kit::ui;

void MenuPlaceholder::build(engine::Scene& s) {
    engine::GameObject& cam = s.createObject("Main Camera");
    // The same tag as on MainMenu's camera.
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 1.6f, -5});
    cam.addComponent<engine::Camera>();
    cam.addComponent<engine::AudioListener>();

    // A lawn under the sky behind the card.
    engine::GameObject& lawn = s.createObject("Lawn");
    lawn.transform().setPosition({0, 0, 20});
    lawn.transform().setLocalScale({80, 0.2f, 60});
    lawn.addComponent<engine::MeshRenderer>().color = kit::palette::grass;

    engine::GameObject& canvas = s.createObject("Menu");
    // The canvas is made first because the card, and through it every label and button, hangs
    // below it.
    canvas.addComponent<engine::Canvas>();
    GameObject& card = panel(s, "Menu_card", &canvas, kCentre, {0, 0}, {620, 420}, kit::palette::uiCard);
    label(s, "Menu_title", &card, kTop, {0, -70}, {560, 80}, "Tiptoe", 64, kit::palette::uiInk, engine::TextAlign::Center,
          true);
    label(s, "Menu_line", &card, kCentre, {0, 40}, {560, 90},
          "The neighbour's fifteen days are on their way.\nUntil then, sneak round the practice house.", 24,
          kit::palette::uiInk);

    engine::Button& practice = pillButton(s, "Practice_button", &card, kCentre, {0, -70}, {360, 78}, "Practice",
                                          kit::palette::uiGreen, "play");
    // Looks the scene up by name when clicked, and does nothing if there is none. The handler
    // captures nothing, so it depends on no object of this scene.
    practice.bind([] {
        engine::Engine& e = engine::Engine::get();
        if (auto index = e.indexOfScene(PracticeHouse::kName)) e.loadScene(*index);
    });
    engine::Button& quit =
        pillButton(s, "Quit_button", &card, kCentre, {0, -160}, {360, 68}, "Quit", kit::palette::uiGrey, "home");
    quit.bind([] { engine::Device::quit(); });
}

}  // namespace scenes
