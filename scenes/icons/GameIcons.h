#pragma once
// The game's icons, as recipes for the engine's icon pen: the HUD's actions and tools (hand, door,
// key, eye, rope, lamp, binoculars, pick lock, ...), the menu's (gear, sound, cart, video, user,
// ...), the pictures (coin, star, food, banana, tin, bomb, gift, trophy, cash), the six avatars and the
// finds of the inventory (item_vase ... item_bottle, drawn light to take the Image colour).
// registerAll hands them to the engine at start-up.
namespace scenes {

class GameIcons {
public:
    static void registerAll();
};

}  // namespace scenes
