#pragma once
// One debug-log line per fault of the scene a component finds (a missing reference, a rig short
// of a part), however many frames meet it again.
#include <set>
#include <string>

namespace engine {
class Component;
}

namespace game {

class SceneFaults {
public:
    // Writes "scene fault: <Type> on "<object>": <what>" the first time only; true then.
    bool report(const engine::Component& c, const std::string& what);
    bool reported(const std::string& what) const { return seen_.count(what) > 0; }

private:
    std::set<std::string> seen_;
};

}  // namespace game
