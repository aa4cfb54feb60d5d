#include "app/StandPlayer.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

bool standPlayer(const std::array<float, 4>& where, std::string& error) {
    engine::Scene& scene = engine::Engine::get().activeScene();
    if (engine::GameObject* close = scene.find("Objective_close"))
        if (auto* button = close->getComponent<engine::Button>()) button->click();
    engine::GameObject* player = scene.find("Player");
    if (!player) {
        error = "--stand: scene \"" + scene.name() + "\" has no player";
        return false;
    }
    player->transform().setPosition({where[0], where[1], where[2]});
    engine::Vec3 e = player->transform().eulerAngles();
    e.y = where[3];
    player->transform().setEulerAngles(e);
    return true;
}
