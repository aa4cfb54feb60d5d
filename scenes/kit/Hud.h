#pragma once
// The in-level HUD on one canvas "HUD": the play panel (joystick under the movement rig, run
// toggle, pause and objective buttons, the action buttons named like the controller's fields, the
// tool buttons with their lock overlays, the price label, the cash, item and timer counters, the
// message popups and the cash splashes), the pause panel, the objective screen with its typewriter
// and the one shown again, the instructions, the failed panel, the time-up screen and the cleared
// panel. Building it wires nothing to the player: see LevelRig, which binds every button.
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Image;
class Joystick;
class Scene;
class Text;
}  // namespace engine

namespace game {
class GamePlay_UiController;
class Mission_objective;
}  // namespace game

namespace scenes::kit {

struct Hud {
    engine::GameObject* canvas = nullptr;
    game::GamePlay_UiController* controller = nullptr;

    // Panels and screens.
    engine::GameObject* playPanel = nullptr;
    engine::GameObject* pausePanel = nullptr;
    engine::GameObject* objective = nullptr;       // Mission_objective
    game::Mission_objective* objectiveScript = nullptr;
    engine::GameObject* objectiveAgain = nullptr;  // Mission_objective_dubara
    engine::GameObject* instructions = nullptr;
    engine::GameObject* failedPanel = nullptr;
    engine::GameObject* timeUpPanel = nullptr;
    engine::GameObject* clearedPanel = nullptr;
    engine::GameObject* objectiveAchieved = nullptr;  // the card typed out before the cleared panel
    engine::GameObject* vehicleHitView = nullptr;  // shown at once on a vehicle hit

    // Movement.
    engine::GameObject* movementRig = nullptr;  // Third_Person_Controller
    engine::Joystick* joystick = nullptr;
    engine::Button* runToggle = nullptr;
    engine::Image* runIcon = nullptr;

    // Play panel buttons.
    engine::Button* pause = nullptr;      // "Pause_button"
    engine::Button* objectiveButton = nullptr;
    engine::Button* pick = nullptr;       // "Pick_button"
    engine::Button* drop = nullptr;       // "drop_button"
    engine::Button* eat = nullptr;        // "Eat_Button"
    engine::Button* openDoor = nullptr;   // "open_button"
    engine::Button* openMain = nullptr;   // "open_mainGateButton"
    engine::Button* peek = nullptr;       // "Peek_nutton"
    engine::Button* openLockable = nullptr;  // "openDoorBtn"
    engine::Button* pickKey = nullptr;    // "Pick_Key"
    engine::Button* openCase = nullptr;   // "Open_Case"
    engine::Button* pickBanana = nullptr; // "Pick_banana"
    engine::Button* pickExplosive = nullptr;  // "Pick_Explosive"
    engine::Button* pickRope = nullptr;   // "Pick_rope"
    engine::Button* tieRope = nullptr;    // "Drop_Rope"
    engine::Button* switchWeapons = nullptr;
    engine::Image* weaponIcon = nullptr;
    engine::Button* nightVision = nullptr;
    engine::GameObject* nightVisionLock = nullptr;
    engine::GameObject* nightVisionEffect = nullptr;
    engine::GameObject* pickLock = nullptr;
    engine::GameObject* pickLockLock = nullptr;
    engine::GameObject* pickLockWorking = nullptr;
    engine::GameObject* lampPopup = nullptr;
    engine::GameObject* switchWeaponsLock = nullptr;  // shown while no hand tool is owned; a tap asks for the lamp
    engine::GameObject* binocularsPopup = nullptr;
    engine::GameObject* pickLockPopup = nullptr;

    // Labels and counters.
    engine::GameObject* priceLabel = nullptr;  // "cashPriceText"
    engine::GameObject* popup = nullptr;       // "not_enough_popup"
    engine::GameObject* splashes = nullptr;    // where cash splashes fly from
    engine::Text* cashCounter = nullptr;       // collected/target
    engine::GameObject* cashTarget = nullptr;  // its mark once the target is reached
    engine::Text* itemsCounter = nullptr;
    engine::Text* throwsCounter = nullptr;     // "Throws_counter": hidden until a throw counter names it
    engine::Text* countdownText = nullptr;     // the controller's countdown
    engine::GameObject* timerDisplay = nullptr;
    engine::Text* timerText = nullptr;
    engine::GameObject* timerWarning = nullptr;
    engine::Text* clearSeconds = nullptr;           // seconds left before the cleared panel
    engine::Text* objectiveAchievedText = nullptr;  // typed out on the card
    engine::Text* clearedCash = nullptr;
    engine::Text* clearedItems = nullptr;
    engine::Text* clearedXp = nullptr;
    engine::GameObject* doubleCash = nullptr;
    engine::Text* objectiveAgainText = nullptr;
    engine::Text* failedReason = nullptr;  // why the day was lost, on the failed panel
    engine::Text* timeUpTitle = nullptr;   // and on the failure screen
    engine::Text* timeUpReason = nullptr;

    // Seen instead of heard: the sound captions (bottom first), the arc toward a searching
    // neighbour, and the badge shown while the assist is on.
    std::vector<engine::Text*> captionLines;
    engine::Image* threatArc = nullptr;
    engine::GameObject* assistBadge = nullptr;

    // Buttons of the screens.
    engine::Button* resume = nullptr;  // "Resume_button"
    engine::Button* restart = nullptr;
    engine::Button* home = nullptr;
    engine::Button* instructionsButton = nullptr;
    engine::Button* closeObjective = nullptr;
    engine::Button* closeObjectiveAgain = nullptr;
    engine::Button* closeInstructions = nullptr;
    engine::Button* failedRestart = nullptr;
    engine::Button* failedHome = nullptr;
    engine::Button* timeUpRestart = nullptr;
    engine::Button* timeUpHome = nullptr;
    engine::Button* clearedNext = nullptr;
    engine::Button* clearedRestart = nullptr;
    engine::Button* clearedHome = nullptr;

    // Play controls shown once the start objective is closed.
    std::vector<engine::GameObject*> shownOnClose;

    // `objective` is the day's task, typed out on the objective screen.
    static Hud build(engine::Scene& s, const std::string& objective);
};

}  // namespace scenes::kit
