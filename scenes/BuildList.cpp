/*
 * Hands the engine everything it needs before the first load: actions, the outcome callback,
 * sounds, icons, then the scenes themselves.
 */
#include "scenes/BuildList.h"

#include "engine/core/Engine.h"
#include "engine/scenario/ScenarioRecorder.h"
#include "game/levels/OutcomeLines.h"
#include "game/player/PlayerActions.h"
#include "scenes/icons/GameIcons.h"
#include "scenes/days/DayScenes.h"
#include "scenes/menu/MainMenu.h"
#include "scenes/practice/PracticeHouse.h"
#include "scenes/sounds/GameSounds.h"

namespace scenes {

void registerActions() { game::PlayerActions::define(); }

void registerAll(engine::Engine& engine) {
    registerActions();
    engine::ScenarioRecorder::setOutcome(&game::OutcomeLines::now);
    GameSounds::registerAll();
    GameIcons::registerAll();
    // The menu has to be the first entry, since position gives the index; the days appended after
    // it start at 1.
    std::vector<engine::SceneEntry> list{{MainMenu::kName, MainMenu::build}};
    for (engine::SceneEntry& day : DayScenes::entries()) list.push_back(std::move(day));
    engine.setBuildList(std::move(list));
    engine.addExtraScene({PracticeHouse::kName, PracticeHouse::build});
}

}  // namespace scenes
