#pragma once
// Scene 0 until the real menu exists: the game's name, a line saying what is there to play, and
// buttons that start the practice house or quit.
namespace engine {
class Scene;
}

namespace scenes {

class MenuPlaceholder {
public:
    static constexpr const char* kName = "MainMenu";
    static void build(engine::Scene& s);
};

}  // namespace scenes
