#pragma once
// Day 3: the neighbour sleeps while his child is about; the child goes, later comes back and the
// neighbour wakes and searches; after his first lap he searches once more and stops 5 s later.
// Searches at points 6, 13 / 3, 11, 17. The script never ends the day: its cash target does.
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/levels/Level_script.h"
#include "game/levels/SearchPoints.h"

namespace engine {
class GameObject;
}

namespace game {

class Level3_Manager : public Level_script {
    TT_COMPONENT(Level3_Manager)
public:
    static constexpr double kSearchAfterWaking = 2.5;
    static constexpr double kStopAfter = 5.0;
    static constexpr int kLastSearchFromLap = 2;
    static const SearchPoints kSearchPoints;  // 6, 13 / 3, 11, 17

    engine::Ref<Neighbour_controller> Neighbour_Controls;
    engine::Ref<Searching_forPlayer> Player_search;
    engine::Ref<engine::GameObject> Neighbour_child;
    engine::Ref<engine::GameObject> Sleeping_nerighbour;
    float Time_toDeactivateNeighbour = 0;      // seconds until the child goes
    float Time_re_activateNeighbourChild = 0;  // seconds until the child is back and he wakes
    bool CalledOnce = true;  // alternation flag of the search points; the scene may clear it
    bool CallClear = false;

    void Start() override;
    void Update() override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine hideTheChild();
    engine::Routine wakeUp();
    engine::Routine stopPatrol();
    void orderSearch();
};

}  // namespace game
