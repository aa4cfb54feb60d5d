#pragma once
// Day 2: the neighbour patrols one lap and falls asleep; eat the food, take the key that appears,
// and the back-room door becomes a door: looking at the clear object behind it clears the day.
// Searches at points 4 / 8 of his patrol.
#include "engine/core/Ref.h"
#include "game/levels/Level_script.h"
#include "game/levels/SearchPoints.h"

namespace engine {
class GameObject;
}

namespace game {

class Level_cleared;
class Neighbour_animationController;

class Level2 : public Level_script {
    TT_COMPONENT(Level2)
public:
    static constexpr int kInnerDoorLayer = 10;
    static constexpr int kPlainLayer = 0;
    static const SearchPoints kSearchPoints;  // 4 / 8

    engine::Ref<Game_controller> Game_Controls;
    engine::Ref<Neighbour_controller> Neighbour_Controls;
    engine::Ref<Searching_forPlayer> Player_search;
    engine::Ref<Neighbour_animationController> anim_Neighbour;
    engine::Ref<Level_cleared> Level_Clears;
    engine::Ref<engine::GameObject> AddLayer_DoorTo;  // the back-room door
    engine::Ref<engine::GameObject> Asleep_Neighbour;  // his figure asleep
    engine::Ref<engine::GameObject> Key_ToActivate;    // the key, hidden until the food is eaten
    bool call_AfterCall = false;  // alternation flag of the search points
    bool Call_OnceOnly = false;
    bool Called_Once = false;

    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    void fallAsleep(Neighbour_controller& neighbour);
    void showClearObject(Level_cleared& cleared);
};

}  // namespace game
