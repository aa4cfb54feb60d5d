/*
 * Registers the whole action table with engine::ActionBindings in one call, each row giving a
 * name, a caption, a role, default keys and a gamepad button.
 */
#include "game/player/PlayerActions.h"

#include "engine/config/ActionBindings.h"

namespace game {

void PlayerActions::define() {
    using engine::ActionRole;
    // Moves and looks each have a role of their own; run, action and pause share ActionRole::Press
    // and differ by name.
    engine::ActionBindings::define({
        {"move_forward", "Move forward", ActionRole::MoveForward, {"W", "Up"}, "dpup"},
        {"move_back", "Move back", ActionRole::MoveBack, {"S", "Down"}, "dpdown"},
        {"move_left", "Move left", ActionRole::MoveLeft, {"A", "Left"}, "dpleft"},
        {"move_right", "Move right", ActionRole::MoveRight, {"D", "Right"}, "dpright"},
        {"look_left", "Look left", ActionRole::LookLeft, {"J"}, ""},
        {"look_right", "Look right", ActionRole::LookRight, {"L"}, ""},
        {"look_up", "Look up", ActionRole::LookUp, {"I"}, ""},
        {"look_down", "Look down", ActionRole::LookDown, {"K"}, ""},
        {"run", "Run / walk", ActionRole::Press, {"Left Shift"}, "x"},
        {"action", "Action", ActionRole::Press, {"E"}, "a"},
        {"pause", "Pause", ActionRole::Press, {"Escape"}, "start"},
    });
}

}  // namespace game
