#include "scenes/practice/PracticeHouse.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "scenes/houses/HouseFiles.h"
#include "scenes/kit/HouseLoader.h"
#include "scenes/practice/PracticeSandbox.h"

namespace scenes {

void PracticeHouse::build(engine::Scene& s) {
    // First, so every later Awake already reads and writes the copy.
    s.createObject("Practice_sandbox").addComponent<PracticeSandbox>();
    const EmbeddedFile* file = HouseFiles::find(kHouseFile);
    if (!file) {
        engine::Log::error(std::string("the house file ") + kHouseFile + ".toml is not in this build");
        return;
    }
    const kit::HouseProblems problems = kit::HouseLoader::build(s, file->text, std::string(kHouseFile) + ".toml");
    for (const kit::HouseProblem& p : problems.sorted()) engine::Log::error(engine::Log::printable(p.text()));
}

}  // namespace scenes
