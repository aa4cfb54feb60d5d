#pragma once
// Scene 0, "MainMenu": a night street with two houses and an owl in a tree behind the menu's
// canvas; the MenuController with every screen it shows by name, the shop, the reward-video
// ladder, the daily reward, the desktop settings and the advert caller (kept across loads).
namespace engine {
class Scene;
}

namespace scenes {

class MainMenu {
public:
    static constexpr const char* kName = "MainMenu";
    static void build(engine::Scene& s);
};

}  // namespace scenes
