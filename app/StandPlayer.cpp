/*
 * Moves the active scene's player to a place given as four numbers or as an object's name. The
 * text is tried as numbers first and looked up as a name only when that fails. Target and player
 * are both found before anything is changed, so a failure leaves the scene as it was.
 */
#include "app/StandPlayer.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/ui/Button.h"

namespace {

struct Place {
    engine::Vec3 at;
    float yaw;
};

std::optional<Place> numbers(const std::string& where) {
    float x, y, z, yaw;
    char end;
    // The %c catches trailing text: "1,2,3,90" converts 4 items, "1,2,3,90x" 5 and "1,2,3" only 3,
    // and the last two are then tried as names.
    if (std::sscanf(where.c_str(), "%f,%f,%f,%f%c", &x, &y, &z, &yaw, &end) != 4) return std::nullopt;
    // %f also reads nan and inf, which must not reach a transform.
    for (float v : {x, y, z, yaw})
        if (!std::isfinite(v) || std::abs(v) > 1e5f) return std::nullopt;
    return Place{{x, y, z}, yaw};
}

}  // namespace

bool standPlayer(const std::string& where, std::string& error) {
    engine::Scene& scene = engine::Engine::get().activeScene();
    std::optional<Place> place = numbers(where);
    if (!place) {
        const engine::GameObject* mark = scene.findAny(where);
        if (!mark) {
            error = "--stand: scene \"" + scene.name() + "\" has no object named \"" + engine::Log::printable(where) +
                    "\" (give a name or X,Y,Z,YAW)";
            return false;
        }
        place = Place{mark->transform().position(), mark->transform().eulerAngles().y};
    }
    engine::GameObject* player = scene.find("Player");
    if (!player) {
        error = "--stand: scene \"" + scene.name() + "\" has no player";
        return false;
    }
    // A scene without this object or its button is no error; the move goes ahead.
    if (engine::GameObject* close = scene.find("Objective_close"))
        if (auto* button = close->getComponent<engine::Button>()) button->click();
    player->transform().setPosition(place->at);
    // Only the yaw is replaced; the other two angles stay as they were.
    engine::Vec3 e = player->transform().eulerAngles();
    e.y = place->yaw;
    player->transform().setEulerAngles(e);
    return true;
}
