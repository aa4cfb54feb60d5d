#include "scenes/BuildList.h"

#include "engine/core/Engine.h"
#include "scenes/menu/MainMenu.h"
#include "scenes/practice/PracticeHouse.h"

namespace scenes {

void registerAll(engine::Engine& engine) {
    engine.setBuildList({{MainMenu::kName, MainMenu::build}});
    engine.addExtraScene({PracticeHouse::kName, PracticeHouse::build});
}

}  // namespace scenes
