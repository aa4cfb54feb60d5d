#pragma once
// An animal (a cat, or with IsCat false another one) walking a closed loop of waypoints with its
// walking clip. It does not notice the player.
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/watchers/SceneFaults.h"

namespace engine {
class ClipPlayer;
class GameObject;
}  // namespace engine

namespace game {

class Cat : public engine::Component {
    TT_COMPONENT(Cat)
public:
    std::string Walk;  // the walking clip of the object's clip player
    engine::Ref<engine::ClipPlayer> Enimation;
    std::vector<engine::Ref<engine::GameObject>> Dino_Path;
    float Speed = 0;
    int Count_Length = 0;
    bool IsCat = false;

    static constexpr float kArrival = 1.0f;
    static constexpr float kCatPace = 5.0f;    // the walking clip's speed for a cat
    static constexpr float kOtherPace = 2.0f;  // and for any other animal

    int targetIndex() const { return static_cast<int>(Dino_Path.size()) - Count_Length; }

    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void reflect(engine::Reflector& r) override;

private:
    SceneFaults faults_;
};

}  // namespace game
