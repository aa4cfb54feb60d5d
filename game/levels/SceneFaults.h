#pragma once
// One debug-log line per reference a level scene left empty, however often the component meets
// it: "scene fault: Level7_manager on "Level_script": Outside_Throwing is empty; skipped".
#include <set>
#include <string>
#include <string_view>

namespace engine {
class Component;
}

namespace game {

class SceneFaults {
public:
    // Logs the line the first time `field` of `owner` is reported.
    void missing(const engine::Component& owner, std::string_view field);
    bool reported(std::string_view field) const { return seen_.count(std::string(field)) > 0; }

private:
    std::set<std::string> seen_;
};

}  // namespace game
