#pragma once
// The player's actions as the controls name them: the keys and gamepad buttons each has by
// default, and the captions the controls screen shows. "action", "pause" and "run" are also the
// hotkeys of the HUD's buttons.
namespace game {

class PlayerActions {
public:
    // Hands the table to the engine (ActionBindings::define); before settings are read.
    static void define();
};

}  // namespace game
