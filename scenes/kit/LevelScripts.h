#pragma once
// The level scripts by class name ("Level2", "Level3_Manager", ... "Level15_manager"), so a house
// file can place a day's script; its references and values are then set by object path.
#include <span>
#include <string_view>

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
};

}  // namespace scenes::kit
