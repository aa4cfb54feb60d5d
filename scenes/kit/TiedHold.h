#pragma once
// Holds the neighbour where he stands once the rope shows round him: he walks no more rounds
// (a search that gives up would send him on again, so the hold is kept every frame), stands idle,
// and the player's closeness starts no more searches. A search already running, or a chase after
// a sighting, goes on: being seen before the rope is on still loses the day.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
}

namespace game {
class Neighbour_animationController;
class Neighbour_controller;
class Searching_forPlayer;
}  // namespace game

namespace scenes::kit {

class TiedHold : public engine::Component {
    TT_COMPONENT(TiedHold)
public:
    engine::Ref<engine::GameObject> rope;  // the rope round him, hidden until the tie
    engine::Ref<game::Neighbour_controller> controller;
    engine::Ref<game::Neighbour_animationController> animation;
    engine::Ref<game::Searching_forPlayer> search;

    bool holding() const { return held_; }

    void Update() override { hold(); }
    void LateUpdate() override { hold(); }
    void reflect(engine::Reflector& r) override;

private:
    void hold();
    bool held_ = false;
};

}  // namespace scenes::kit
