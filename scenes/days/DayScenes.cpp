#include "scenes/days/DayScenes.h"

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "scenes/houses/HouseFiles.h"
#include "scenes/kit/HouseLoader.h"

namespace scenes {

namespace {

// Stands in for a day whose house is not built yet: back to the menu on the first frame.
class Day_notBuilt : public engine::Component {
    TT_COMPONENT(Day_notBuilt)
public:
    void Start() override { engine::Engine::get().loadScene(0); }
};

}  // namespace

std::vector<engine::SceneEntry> DayScenes::entries() {
    std::vector<engine::SceneEntry> out;
    for (int day = 1; day <= kDays; ++day)
        out.push_back({"Day_" + std::to_string(day), [day](engine::Scene& s) { build(s, day); }});
    return out;
}

void DayScenes::build(engine::Scene& s, int day) {
    const std::string name = "day" + std::to_string(day);
    const EmbeddedFile* file = HouseFiles::find(name);
    if (!file) {
        engine::Log::warn("Day # " + std::to_string(day) + " is not built yet (no " + name + ".toml): back to the menu");
        s.createObject("Day_not_built").addComponent<Day_notBuilt>();
        return;
    }
    const kit::HouseProblems problems = kit::HouseLoader::build(s, file->text, name + ".toml");
    for (const kit::HouseProblem& p : problems.sorted()) engine::Log::error(engine::Log::printable(p.text()));
}

}  // namespace scenes
