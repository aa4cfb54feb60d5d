#pragma once
// The neighbour's movement through his house: his waypoint loop, standing on the phone, walking
// straight at a spotted player and starting the catch on reaching him, opening the inner door or
// the main door in front of him and shutting inner doors behind him at the doorway closers,
// slipping on bananas and oil, his floor, and the hit of day 4. It sits on the neighbour's body
// beside his animation and his search.
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "game/watchers/SceneFaults.h"

namespace engine {
class GameObject;
}

namespace game {

class Game_controller;
class Level_cleared;
class Neighbour_animationController;
class Searching_forPlayer;

class Neighbour_controller : public engine::Component {
    TT_COMPONENT(Neighbour_controller)
public:
    engine::Ref<Game_controller> Player_obj;
    engine::Ref<Level_cleared> Clear_script;
    engine::Ref<Neighbour_animationController> anim_onNeighbour;
    engine::Ref<Searching_forPlayer> Player_search;
    float time_forPhonetalk = 0;
    std::vector<engine::Ref<engine::GameObject>> Neighbour_Path;  // waypoints, in walking order
    float Speed = 0;
    int Count_Length = 0;
    int Loop_Counter = 1;
    bool Follow_path = false;
    bool Walk_towardsPlayer = false;
    bool Neighbour_Hitted = false;
    bool isSlipped = false;
    bool Using_phone = false;
    bool Opendoors = false;
    std::vector<engine::Ref<engine::AudioSource>> Sound_sources;  // [2] plays the doors
    engine::Ref<engine::AudioSource> Doors_soundSource;
    engine::AudioClipPtr main_door_open;
    bool Dooris_closed = true;
    engine::AnimatorControllerPtr open_controller_0;
    engine::AnimatorControllerPtr close_controller_0;
    engine::AnimatorControllerPtr close_controller_1;
    engine::AnimatorControllerPtr close_controller_2;
    engine::AnimatorControllerPtr open_controllerdoor_3;
    engine::AnimatorControllerPtr close_controller_3;
    engine::Ref<engine::GameObject> Close_colliders;
    engine::Ref<engine::GameObject> Door_to_OpenClose;
    int Neighbour_On_Floor = 1;

    // Hangs up `time_forPhonetalk` s of real time later and walks the path again. Started by the
    // peek with the player controller as host, so it outlives the neighbour's deactivation.
    engine::Routine Done_withTalking();

    // The index of the waypoint he heads for (number of waypoints - Count_Length).
    int targetIndex() const { return static_cast<int>(Neighbour_Path.size()) - Count_Length; }

    // Arrival distances, in units.
    static constexpr float kArrival = 1.0f;
    static constexpr float kDoorRay = 5.0f;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Routine Main_Door_Open_Sound();
    void walkPath();
    void walkAtPlayer();
    // One straight step toward `target` and the smoothing turn; the distance left after it.
    float stepToward(const engine::Vec3& target);
    void openDoors();
    void hitOnDay4(const engine::GameObject& other);
    void clearCheckOn();

    SceneFaults faults_;
};

}  // namespace game
