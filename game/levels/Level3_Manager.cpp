/*
 * Drives the neighbour and his child from timers and from patrol progress. Start launches two
 * timers that run side by side: one hides the child, the other brings the child back, removes the
 * sleeping figure and orders a search. Update meanwhile hands the patrol points to the shared
 * search logic and, once, orders a last search followed by a delayed stop. CallClear marks that
 * last step as done.
 */
#include "game/levels/Level3_Manager.h"

#include "engine/core/GameObject.h"
#include "game/watchers/Neighbour_controller.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

const SearchPoints Level3_Manager::kSearchPoints{{6, 13}, {3, 11, 17}};

void Level3_Manager::Start() {
    // Both waits count from here, not one after the other. Time_toDeactivateNeighbour has to be
    // the shorter one, or the hiding comes last and the child stays hidden.
    startRoutine(hideTheChild());
    startRoutine(wakeUp());
}

engine::Routine Level3_Manager::hideTheChild() {
    co_await engine::RealSeconds(Time_toDeactivateNeighbour);
    if (engine::GameObject* child = need(Neighbour_child, "Neighbour_child")) child->setActive(false);
}

engine::Routine Level3_Manager::wakeUp() {
    co_await engine::RealSeconds(Time_re_activateNeighbourChild);
    if (engine::GameObject* child = need(Neighbour_child, "Neighbour_child")) child->setActive(true);
    if (engine::GameObject* sleeping = need(Sleeping_nerighbour, "Sleeping_nerighbour")) sleeping->setActive(false);
    // With a wake time of 20 s, the search is ordered at 22.5 s.
    co_await engine::RealSeconds(kSearchAfterWaking);
    orderSearch();
}

engine::Routine Level3_Manager::stopPatrol() {
    co_await engine::RealSeconds(kStopAfter);
    if (Neighbour_controller* neighbour = need(Neighbour_Controls, "Neighbour_Controls")) neighbour->Follow_path = false;
}

void Level3_Manager::orderSearch() {
    if (Searching_forPlayer* search = need(Player_search, "Player_search")) search->ShouldSearchfor_palyer = true;
}

void Level3_Manager::Update() {
    patrolSearches(kSearchPoints, Neighbour_Controls, Player_search, CalledOnce);
    Neighbour_controller* neighbour = need(Neighbour_Controls, "Neighbour_Controls");
    if (!neighbour || CallClear) return;
    // From lap count 2 on, the last search waits until his target is not a search point: it holds
    // off at target 13 and goes ahead at 14.
    if (!kSearchPoints.isPoint(neighbour->targetIndex()) && neighbour->Loop_Counter >= kLastSearchFromLap) {
        orderSearch();
        startRoutine(stopPatrol());
        CallClear = true;
    }
}

void Level3_Manager::reflect(engine::Reflector& r) {
    r.field("Neighbour_Controls", Neighbour_Controls);
    r.field("Player_search", Player_search);
    r.field("Neighbour_child", Neighbour_child);
    r.field("Sleeping_nerighbour", Sleeping_nerighbour);
    r.field("Time_toDeactivateNeighbour", Time_toDeactivateNeighbour);
    r.field("Time_re_activateNeighbourChild", Time_re_activateNeighbourChild);
    r.field("CalledOnce", CalledOnce);
    r.field("CallClear", CallClear);
}

}  // namespace game
