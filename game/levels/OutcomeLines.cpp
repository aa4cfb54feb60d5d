/*
 * Turns the state of the loaded scene and the stored cash into text lines without changing either.
 * A summary line comes first, then one expectation for each flag whose object was found, then the
 * cash.
 */
#include "game/levels/OutcomeLines.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/scenario/ScenarioRecorder.h"
#include "engine/store/Prefs.h"
#include "game/levels/Level_failed.h"
#include "game/player/Game_controller.h"
#include "game/state/Keys.h"

namespace game {

std::vector<std::string> OutcomeLines::now() {
    std::vector<std::string> out;
    const auto* controller = engine::scene::findObjectOfType<Game_controller>();
    const auto* failed = engine::scene::findObjectOfType<Level_failed>();
    const bool cleared = controller && controller->MissionAccomplished;
    const bool lost = failed && failed->Failed_once;
    // Cleared takes precedence when both flags are set, which can happen because Quick_Finish goes
    // on after a catch; the expect lines below still record both flags.
    out.push_back(cleared ? "# the day was cleared" : lost ? "# the day was lost" : "# no day was cleared or lost");
    const auto named = [](const engine::Component& c, const char* member) {
        return engine::ScenarioRecorder::quote(c.gameObject().name() + "/" + c.typeName() + "." + member);
    };
    if (controller) out.push_back("expect " + named(*controller, "MissionAccomplished") + (cleared ? " == true" : " == false"));
    if (failed) out.push_back("expect " + named(*failed, "Failed_once") + (lost ? " == true" : " == false"));
    // The key is tested first so that the default amount is not written out as if it were stored.
    if (engine::Prefs::hasKey(keys::Cash))
        out.push_back("store expect Cash " + std::to_string(engine::Prefs::getInt(keys::Cash, keys::CashDefault)));
    else
        out.push_back("# no cash held yet");
    return out;
}

}  // namespace game
