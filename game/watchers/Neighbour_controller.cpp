/*
 * Moves the neighbour along his rounds or at a spotted player, opens doors ahead of him and reacts
 * to what he touches. Update picks one kind of walking per frame and then looks for doors; trigger
 * and collision events shut doors, stop him when hit, mark slips and record his floor.
 * Dooris_closed links the two sides: opening an inner door clears it, and a closer volume or the
 * main door's routine sets it again. His clips and the kick belong to
 * Neighbour_animationController, which he reaches through its flags and routine.
 */
#include "game/watchers/Neighbour_controller.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/Names.h"
#include "game/levels/Level_cleared.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Facing.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Searching_forPlayer.h"

namespace game {

using engine::GameObject;

namespace {
constexpr int kInnerDoorLayer = layers::InnerDoor;
constexpr int kMainDoorLayer = layers::MainDoor;
constexpr int kThrowableLayer = layers::Throwable;
constexpr int kPlainLayer = layers::Plain;
constexpr int kDoorsSource = 2;
constexpr int kClearByLookScene = days::ClearedByLook;
constexpr int kHitScene = days::Hit;


int sceneIndex(const engine::Component& c) { return c.gameObject().scene().buildIndex(); }
}  // namespace

void Neighbour_controller::Awake() {
    // The index is 2, so the list needs at least three entries; with fewer, Doors_soundSource is
    // not assigned here.
    if (Sound_sources.size() > kDoorsSource) Doors_soundSource = Sound_sources[kDoorsSource];
    else faults_.report(*this, "fewer than three Sound_sources (the third plays the doors)");
    Count_Length = static_cast<int>(Neighbour_Path.size());
    // Starts at 1, so it gives the number of the round he is walking rather than of those
    // finished.
    Loop_Counter = 1;
}

void Neighbour_controller::Update() {
    // Walking at a spotted player comes before the rounds: a path restarted during the chase (the
    // end of the phone call, a level script) must not send him back to them with the player
    // already held still.
    if (Walk_towardsPlayer) walkAtPlayer();
    else if (!Using_phone && Follow_path) walkPath();
    // Tested apart from the walking, so doors also open during a chase or while he stands.
    if (Opendoors) openDoors();
}

// Shared by the rounds and the chase. The distance returned is measured after the step and
// includes height, so a target far above or below him does not count as reached.
float Neighbour_controller::stepToward(const engine::Vec3& target) {
    engine::Transform& t = transform();
    const float dt = engine::Time::deltaTime();
    t.setPosition(engine::math::moveTowards(t.position(), target, Speed * dt));
    Facing::smoothToward(t, target, dt);
    return glm::length(target - t.position());
}

void Neighbour_controller::walkPath() {
    const int count = static_cast<int>(Neighbour_Path.size());
    if (count == 0) {
        faults_.report(*this, "Follow_path with no Neighbour_Path waypoints; he stands");
        return;
    }
    if (Count_Length <= 0 || Count_Length > count) Count_Length = count;  // a list changed under him
    GameObject* waypoint = Neighbour_Path[targetIndex()].get();
    if (!waypoint) {
        faults_.report(*this, "Neighbour_Path entry " + std::to_string(targetIndex()) + " is empty; he stands");
        return;
    }
    if (stepToward(waypoint->transform().position()) < kArrival) {
        // Counts the waypoints left. With 3 of them, the third arrival brings the count to 0,
        // raises Loop_Counter from 1 to 2 and restores the count to 3.
        --Count_Length;
        if (Count_Length <= 0) {
            ++Loop_Counter;
            Count_Length = count;
        }
    }
}

void Neighbour_controller::walkAtPlayer() {
    if (!Player_obj) {
        faults_.report(*this, "Player_obj is empty; he cannot walk at the player");
        return;
    }
    // Until he is close enough each frame ends here, so the steps below run once per chase.
    if (stepToward(Player_obj->transform().position()) >= kArrival) return;
    if (anim_onNeighbour) startRoutine(anim_onNeighbour->Neighbour_KickingPlayer());
    else faults_.report(*this, "anim_onNeighbour is empty; no kick");
    // Ends the chase; left up, it would start another kick on the next frame.
    Walk_towardsPlayer = false;
    // Running ranks above punching in the animation controller and would replace the kicking clip.
    if (anim_onNeighbour) anim_onNeighbour->isrunning = false;
}

void Neighbour_controller::openDoors() {
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(transform().position(), engine::math::kForward, hit, kDoorRay)) return;
    // Applies to main doors as well: while an inner door stands open, the ray's hit is ignored
    // whatever its layer.
    if (!Dooris_closed) return;  // a door of his stands open: no other is opened
    GameObject& door = *hit.gameObject;
    if (hit.layer() == kInnerDoorLayer) {
        // Remembered so that the closer volume he enters later can shut this same door.
        Door_to_OpenClose = door;
        if (auto* anim = door.getComponent<engine::Animator>()) {
            // "door_3" has an opening controller of its own; the other inner doors share
            // open_controller_0.
            anim->setController(door.name() == "door_3" ? open_controllerdoor_3 : open_controller_0);
            anim->setEnabled(true);
        } else {
            faults_.report(*this, "inner door \"" + door.name() + "\" has no animation");
        }
        Dooris_closed = false;
        // The closers are switched on only once a door is open, and the first one he enters
        // switches them off again.
        if (Close_colliders) Close_colliders->setActive(true);
        else faults_.report(*this, "Close_colliders is empty; the door he opened will not shut");
    } else if (hit.layer() == kMainDoorLayer) {
        // Unlike an inner door, the main door needs no closer: this routine sets Dooris_closed by
        // itself after its waits.
        startRoutine(Main_Door_Open_Sound());
        if (sceneIndex(*this) == kClearByLookScene) clearCheckOn();
        if (Player_obj && Player_obj->particle_effectsoverPeekpoint)
            Player_obj->particle_effectsoverPeekpoint->setActive(false);
        // The search for the player is switched on by his coming through the main door.
        if (Player_search) Player_search->ShouldSearchfor_palyer = true;
        else faults_.report(*this, "Player_search is empty; opening the main door starts no search");
        GameObject* frame = door.parent();
        if (!frame) {
            faults_.report(*this, "main door part \"" + door.name() + "\" has no parent to swing");
            // Even without a frame the part leaves the main door layer, so the ray does not run
            // this branch again on the next frame.
            door.setLayer(kPlainLayer);
            return;
        }
        if (auto* anim = frame->getComponent<engine::Animator>()) anim->setEnabled(true);
        else faults_.report(*this, "main door \"" + frame->name() + "\" has no animation");
        // The parts under the frame change layer together. One left on the main door layer could
        // be hit next and repeat the sound and the start of the search.
        for (GameObject* part : frame->children()) part->setLayer(kPlainLayer);
    }
}

// Switches on the level's clear check: its collider is shown when there is one, and Now is raised
// either way.
void Neighbour_controller::clearCheckOn() {
    Level_cleared* clear = Clear_script.get();
    if (!clear) {
        faults_.report(*this, "Clear_script is empty; the clear check of day 1 stays off");
        return;
    }
    if (clear->clear_collider) clear->clear_collider->setActive(true);
    else faults_.report(*this, "Clear_script has no clear_collider to show");
    clear->Now = true;
}

engine::Routine Neighbour_controller::Main_Door_Open_Sound() {
    co_await engine::RealSeconds(0);
    if (Doors_soundSource && main_door_open) Doors_soundSource->playOneShot(main_door_open);
    co_await engine::RealSeconds(1.5);
    // Reached about 1.5 s after the sound, from which point openDoors accepts a door again.
    Dooris_closed = true;
}

engine::Routine Neighbour_controller::Done_withTalking() {
    // Hosted on the player controller: this neighbour may be gone by the end of the wait.
    const engine::Ref<Neighbour_controller> self(this);
    co_await engine::RealSeconds(time_forPhonetalk);
    if (!self) co_return;
    // Update walks the path only with Follow_path up and Using_phone down, so both must change for
    // his rounds to resume.
    Follow_path = true;
    Using_phone = false;
    if (anim_onNeighbour) {
        // He leaves the call at a run; the flag stays up until something else lowers it, such as a
        // hit or the end of a chase.
        anim_onNeighbour->isrunning = true;
        anim_onNeighbour->istalking_onPhone = false;
    }
}

// Called for triggers and collisions alike, so a throwable counts whichever way its collider is
// set up.
void Neighbour_controller::hitOnDay4(const GameObject& other) {
    if (sceneIndex(*this) != kHitScene || other.layer() != kThrowableLayer) return;
    // Once he has spotted the player a hit changes nothing, so it cannot clear isrunning in the
    // middle of a chase.
    if (Player_search && Player_search->Spotted) return;
    Follow_path = false;
    Neighbour_Hitted = true;
    if (anim_onNeighbour) anim_onNeighbour->isrunning = false;
}

void Neighbour_controller::OnTriggerEnter(engine::Collider& other) {
    GameObject& volume = other.gameObject();
    if (const int closer = objects::closerIndex(volume.name()); closer >= 0) {
        if (Close_colliders) Close_colliders->setActive(false);
        // A closer reached before he opened any door has nothing to shut.
        if (Door_to_OpenClose) {
            // Indexed by the closer's number, so closerIndex must not exceed 3. The closer, not
            // the door, picks the controller: closer 2 puts close_controller_2 on the door opened
            // last.
            const engine::AnimatorControllerPtr* shut[] = {&close_controller_0, &close_controller_1,
                                                          &close_controller_2, &close_controller_3};
            if (auto* anim = Door_to_OpenClose->getComponent<engine::Animator>()) {
                anim->setController(*shut[closer]);
                anim->setEnabled(true);
            }
        }
        // Set even when there was no door to shut, so openDoors is never left blocked after a
        // closer.
        Dooris_closed = true;
    }
    // The checks from here on run for closers too, as one volume may match several of them.
    hitOnDay4(volume);
    if (volume.compareTag(tags::Banana) || volume.compareTag(tags::Oil)) isSlipped = true;
    if (volume.compareTag(tags::FloorNumber)) {
        // A result of 0 keeps the last known floor. Player_spotted compares this value with the
        // player's floor to choose between a chase and failing the day directly.
        if (const int floor = objects::floorNumber(volume.name())) Neighbour_On_Floor = floor;
    }
}

void Neighbour_controller::OnCollisionEnter(const engine::Collision& collision) {
    if (!collision.gameObject) return;
    hitOnDay4(*collision.gameObject);
    // Only a banana makes him slip on collision; oil does so through the trigger alone.
    if (collision.gameObject->compareTag(tags::Banana)) isSlipped = true;
}

// Awake sets Count_Length and Loop_Counter afresh, so values given to them before it are lost.
void Neighbour_controller::reflect(engine::Reflector& r) {
    r.field("Player_obj", Player_obj);
    r.field("Clear_script", Clear_script);
    r.field("anim_onNeighbour", anim_onNeighbour);
    r.field("Player_search", Player_search);
    r.field("time_forPhonetalk", time_forPhonetalk);
    r.field("Neighbour_Path", Neighbour_Path);
    r.field("Speed", Speed);
    r.field("Count_Length", Count_Length);
    r.field("Loop_Counter", Loop_Counter);
    r.field("Follow_path", Follow_path);
    r.field("Walk_towardsPlayer", Walk_towardsPlayer);
    r.field("Neighbour_Hitted", Neighbour_Hitted);
    r.field("isSlipped", isSlipped);
    r.field("Using_phone", Using_phone);
    r.field("Opendoors", Opendoors);
    r.field("Sound_sources", Sound_sources);
    r.field("Doors_soundSource", Doors_soundSource);
    r.field("main_door_open", main_door_open);
    r.field("Dooris_closed", Dooris_closed);
    r.field("open_controller_0", open_controller_0);
    r.field("close_controller_0", close_controller_0);
    r.field("close_controller_1", close_controller_1);
    r.field("close_controller_2", close_controller_2);
    r.field("open_controllerdoor_3", open_controllerdoor_3);
    r.field("close_controller_3", close_controller_3);
    r.field("Close_colliders", Close_colliders);
    r.field("Door_to_OpenClose", Door_to_OpenClose);
    r.field("Neighbour_On_Floor", Neighbour_On_Floor);
    r.operation("Done_withTalking", [this] {
        // Called by name (a button, a scenario): hosted on the player controller when there is one.
        engine::Component* host = Player_obj ? static_cast<engine::Component*>(Player_obj.get()) : this;
        host->startRoutine(Done_withTalking());
    });
}

}  // namespace game
