#pragma once
// The level scripts by class name ("Level2", "Level3_Manager", ... "Level15_manager"), so a house
// file can place a day's script ([[level_script]]); its references and values are then set by
// object path in [set].
#include <span>
#include <string_view>
#include <vector>

#include "scenes/kit/HouseKinds.h"

namespace engine {
class Component;
class GameObject;
}  // namespace engine

namespace scenes::kit {

class LevelScripts {
public:
    // Every script's class name, day 2 first.
    static std::span<const std::string_view> names();
    // Adds the script of that class name to `object`; null for a name that is none of them.
    static engine::Component* add(engine::GameObject& object, std::string_view name);
    // The house files' kinds of a day's script:
    // - "level_script": an object `name` holding the script of class `script`, switched on unless
    //   `enabled = false` (a script that a scenario switches on); its references and values are
    //   set in [set];
    // - "stand_in": an empty object `name` at `at`, shown unless `shown = false`, where a house has
    //   no figure of its own for a script to show and hide (the neighbour reading, his child).
    static std::vector<HouseKind> kinds();
};

}  // namespace scenes::kit
