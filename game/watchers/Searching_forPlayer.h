#pragma once
// When the neighbour looks for the player and when he sees him. A search is asked for by setting
// ShouldSearchfor_palyer (the main door he opens, level scripts) or by the player coming close;
// while it runs he checks the player's distance at intervals, stops and turns toward a player near
// enough, and a clear sight line to him is a sighting that starts the catch. A search without a
// sighting gives up after Searching_maxtime and he walks on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/watchers/SceneFaults.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {

class GamePlay_UiController;
class Game_controller;
class Neighbour_animationController;
class Neighbour_controller;

class Searching_forPlayer : public engine::Component {
    TT_COMPONENT(Searching_forPlayer)
public:
    engine::Ref<Neighbour_animationController> Anim_Neighbour;
    engine::Ref<Neighbour_controller> Neighbour_controls;
    engine::Ref<GamePlay_UiController> GUI_Controller;
    bool ShouldSearchfor_palyer = false;
    bool Playerfound = false;
    bool Turnaroundtowards_player = false;
    bool Spotted = false;
    bool Walk_away = false;
    bool Neighbour_Turnedaround = false;
    float Duration_inbetweenSearches = 0;
    float Playerfound_distance = 0;
    float Rotate_towardsdistance = 0;
    float Searching_maxtime = 0;
    // Where the player is looked for and looked at (the kit gives his eyes).
    engine::Ref<engine::GameObject> Player_obj;
    bool Distance_SearchPlayer = false;
    float Minimum_DistancetoPlayer = 0;
    bool On_DistanceCallOnetime = false;
    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<engine::Button> Pause_Button;

    // The player's closeness starts at most one search in this many seconds.
    static constexpr float kClosenessRest = 10.0f;
    static constexpr float kWalkAwayFlag = 1.0f;

    // Whether a search is under way: asked for and not yet given up, or turned toward the player,
    // or the catch of a sighting.
    bool searching() const;

    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine Searching();
    engine::Routine Playernotfound_WalkAway();
    engine::Routine Reset();
    float distanceToPlayer() const;
    void sighting();
    void walkOn();

    SceneFaults faults_;
    // Give-ups so far: a search loop whose wait ends after a give-up stops there, so a last check
    // cannot stop him again with no give-up left to walk him on.
    int giveUps_ = 0;
    double searchUntil_ = -1;  // real time at which the last search asked for gives up
};

}  // namespace game
