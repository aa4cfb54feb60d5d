#include "scenes/BuildList.h"

#include "engine/core/Engine.h"
#include "scenes/menu/MenuPlaceholder.h"
#include "scenes/practice/PracticeHouse.h"

namespace scenes {

void registerAll(engine::Engine& engine) {
    engine.setBuildList({{MenuPlaceholder::kName, MenuPlaceholder::build}});
    engine.addExtraScene({PracticeHouse::kName, PracticeHouse::build});
}

}  // namespace scenes
