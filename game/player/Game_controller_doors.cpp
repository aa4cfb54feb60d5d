// Game_controller: lockable doors, inner doors, the main door, keys, the case, peeking, and what
// happens when the player body enters a trigger volume (doorway closers, vehicles, floor markers).

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Joystick.h"
#include "engine/visual/Camera.h"
#include "game/Names.h"
#include "game/levels/Level_failed.h"
#include "game/player/Door.h"
#include "game/player/DoorSwing.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Neighbour_controller.h"

namespace game {

using engine::GameObject;

namespace {
void oneShot(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (source && clip) source->playOneShot(clip);
}

engine::Animator* animatorOf(const engine::Ref<GameObject>& object) {
    return object ? object->getComponent<engine::Animator>() : nullptr;
}


// The swing a door leaf makes, on the door itself (inner doors) or on its leaf (lockable and
// main doors); none: the door is taken as it is.
DoorSwing* swingOf(const engine::Ref<GameObject>& door) {
    if (!door) return nullptr;
    if (auto* swing = door->getComponent<DoorSwing>()) return swing;
    return door->getComponentInChildren<DoorSwing>(true);
}

constexpr float kStepAsideSpeed = 2.5f;    // metres a second
constexpr float kStepAsideSeconds = 0.6f;  // the longest a door waits for the player
constexpr float kShutMargin = 0.08f;       // a door shuts once the player is this far clear
constexpr float kVehiclePush = 8000.0f;
constexpr float kVehicleFailDelay = 3.5f;
}  // namespace

// ---- lockable door --------------------------------------------------------------------------

void Game_controller::Open_Door() {
    if (!doorToOpen) {
        missing("doorToOpen (no lockable door in reach)");
        return;
    }
    if (engine::Animator* anim = animatorOf(doorToOpen)) startRoutine(Swing_Open_When_Clear(doorToOpen, anim));
    else missing("the opening animation of the lockable door");
    if (Door* door = doorToOpen->getComponent<Door>()) door->opened = true;
    else sceneFault(*doorToOpen, "is a lockable door without a Door component");
    if (door_opening_sound) oneShot(door_opening_sound.get(), door_opening_sound->clip);
    Hide_OpenDoor();
    say("The door is open.");
}

// ---- inner doors ----------------------------------------------------------------------------

void Game_controller::OnclickOpenDoor() {
    startRoutine(Door_Open_Sound());
    if (engine::Animator* anim = animatorOf(Door_toOpenClose)) {
        anim->setController(Door_toOpenClose->name() == "door_3" ? open_controllerdoor_3 : open_controller_0);
        startRoutine(Swing_Open_When_Clear(Door_toOpenClose, anim));
    } else {
        missing("the animation of Door_toOpenClose (the inner door)");
    }
    setShown(open_button, false, "open_button");
    if (close_colliders) close_colliders->setActive(true);
    else missing("close_colliders");
    Door_opened = true;
    throughDoorway_ = false;  // it shuts behind the player once he has gone through
    say("The door is open.");
}

engine::Routine Game_controller::Door_Open_Sound() {
    co_await engine::RealSeconds(0.5);
    oneShot(Sound_source.get(), Door_open);
}

float Game_controller::bodyRadius() const {
    const auto* capsule = getComponent<engine::CapsuleCollider>();
    return capsule ? capsule->radius : 0.3f;
}

bool Game_controller::inDoorsWay(const engine::Ref<GameObject>& door, float margin) const {
    const DoorSwing* swing = swingOf(door);
    return swing && swing->inTheWay(transform().position(), bodyRadius(), margin);
}

engine::Routine Game_controller::Swing_Open_When_Clear(engine::Ref<GameObject> door, engine::Ref<engine::Animator> anim) {
    // Standing where the leaf would swing: glide out of its way first (at most a moment).
    float waited = 0.0f;
    bool stepped = false;
    while (door && inDoorsWay(door, 0.1f) && waited < kStepAsideSeconds) {
        if (rb_player && !rb_player->isKinematic) {
            const engine::Vec3 feet = transform().position();
            engine::Vec3 to = swingOf(door)->clearSpot(feet, bodyRadius()) - feet;
            to.y = 0;
            const float len = glm::length(to);
            const engine::Vec3 v = len > 1e-4f ? to / len * kStepAsideSpeed : engine::Vec3(0);
            rb_player->setVelocity({v.x, rb_player->velocity().y, v.z});
            stepped = true;
        }
        co_await engine::NextFrame();
        waited += engine::Time::unscaledDeltaTime();
    }
    if (stepped && rb_player) rb_player->setVelocity({0, rb_player->velocity().y, 0});
    if (!anim) co_return;
    if (DoorSwing* swing = swingOf(door)) swing->beginSwing();
    anim->setEnabled(true);
}

void Game_controller::shutDoor(int closer) {
    shutPending_ = true;
    oneShot(Sound_source.get(), Door_close);
    if (engine::Animator* anim = animatorOf(Door_toOpenClose)) {
        const engine::AnimatorControllerPtr* shut[] = {&close_controller_0, &close_controller_1, &close_controller_2,
                                                      &close_controller_3};
        if (DoorSwing* swing = swingOf(Door_toOpenClose)) swing->beginSwing();
        anim->setEnabled(true);
        anim->setController(*shut[closer]);
        anim->setEnabled(true);
    } else {
        missing("the animation of Door_toOpenClose (the inner door to shut)");
    }
    // The shutting and its re-enabling each wait out the clip; they end together, as one.
    startRoutine(Close_Wait());
}

bool Game_controller::approaching(const engine::Ref<GameObject>& door) const {
    const DoorSwing* swing = swingOf(door);
    if (!swing || !rb_player) return false;
    engine::Vec3 toDoor = swing->doorwayCentre() - transform().position();
    engine::Vec3 v = rb_player->velocity();
    toDoor.y = v.y = 0;
    const float distance = glm::length(toDoor);
    const float speed = glm::length(v);
    // Heading for the doorway (within some 50 degrees) from near it.
    return distance < 3.0f && speed > 0.2f && glm::dot(toDoor, v) > 0.65f * distance * speed;
}

void Game_controller::noteDoorway() {
    if (const DoorSwing* swing = swingOf(Door_toOpenClose); swing && swing->isOpen() && swing->inDoorway(transform().position()))
        throughDoorway_ = true;
}

engine::Routine Game_controller::Shut_When_Clear(int closer) {
    // The door shuts behind the player, never on him: once he has walked through its doorway,
    // is clear of its swing and is not walking back into it. A closer he stood in when the door
    // opened, or one met before going through, waits for that.
    const engine::Ref<GameObject> door = Door_toOpenClose;
    // (A door that stands closed with no door action under way can shut at once: it is shut.)
    if (const DoorSwing* swing = swingOf(door); swing && (swing->isOpen() || Door_opened)) {
        while (door && Door_toOpenClose.get() == door.get() &&
               (!throughDoorway_ || inDoorsWay(door, kShutMargin) || approaching(door))) {
            co_await engine::NextFrame();
            noteDoorway();
        }
        // Another door was opened meanwhile: it is that one's closers that count now.
        if (!door || Door_toOpenClose.get() != door.get()) {
            if (close_colliders) close_colliders->setActive(true);
            co_return;
        }
    }
    shutDoor(closer);
}

engine::Routine Game_controller::Close_Wait() {
    co_await engine::RealSeconds(Door_close ? Door_close->length : 0.0);
    // The door in Door_toOpenClose now, which may have changed during the wait.
    if (engine::Animator* anim = animatorOf(Door_toOpenClose)) anim->setEnabled(false);
    Door_opened = false;
    shutPending_ = false;
}

// ---- trigger contacts -----------------------------------------------------------------------

void Game_controller::OnTriggerEnter(engine::Collider& other) {
    GameObject& volume = other.gameObject();
    const int closer = objects::closerIndex(volume.name());
    if (closer >= 0) {
        // A doorway closer: the inner door swings shut behind the player, once he is clear of it.
        if (close_colliders) close_colliders->setActive(false);
        startRoutine(Shut_When_Clear(closer));
    } else if (volume.compareTag(tags::Bus) || volume.compareTag(tags::TukTuk)) {
        // Knocked down by a vehicle: the body topples and the day is lost.
        if (rb_player) {
            engine::Vec3 forward = transform().forward();
            if (engine::Camera* cam = engine::Camera::main()) forward = cam->transform().forward();
            rb_player->addForce(forward * kVehiclePush, engine::ForceMode::Force);
            rb_player->constraints = engine::FreezeNone;
            rb_player->constraints = engine::FreezeRotationX | engine::FreezeRotationY;
        } else {
            missing("rb_player");
        }
        if (blood_particles) blood_particles->setActive(true);
        if (vehicleHit_view) vehicleHit_view->setActive(true);
        oneShot(Sound_source.get(), Scream_sound);
        if (Gui_Controls && Gui_Controls->Joistick) Gui_Controls->Joistick->gameObject().setActive(false);
        else missing("Gui_Controls.Joistick");
        if (Failed_script) startRoutine(Failed_script->MissionFailed(kVehicleFailDelay, FailCause::Vehicle));
        else missing("Failed_script (the vehicle hit does not fail the level)");
    }
    if (volume.compareTag(tags::FloorNumber)) {
        if (const int floor = objects::floorNumber(volume.name())) Player_On_Floor = floor;
    }
}

// ---- main door ------------------------------------------------------------------------------

void Game_controller::OnclickOpenDoor_Main() {
    engine::Animator* anim = Door_toOpenClose ? Door_toOpenClose->getComponentInParent<engine::Animator>() : nullptr;
    if (anim) anim->setEnabled(true);
    else missing("the animation of the main door (on Door_toOpenClose or above it)");
    setShown(open_mainGateButton, false, "open_mainGateButton");
    Main_doorOpened = true;
    startRoutine(Main_Door_Sound());
    say("The front door is open.");
}

engine::Routine Game_controller::Main_Door_Sound() {
    co_await engine::RealSeconds(0.5);
    oneShot(Sound_source.get(), main_door_open);
    co_await engine::RealSeconds(1.5);
    Door_opened = false;
}

// ---- keys and the case ----------------------------------------------------------------------

void Game_controller::OnclickKeyPicked() {
    if (Object_ToEatOrKeyPicked) engine::scene::destroy(*Object_ToEatOrKeyPicked);
    else missing("Object_ToEatOrKeyPicked (the key)");
    setShown(Pick_Key, false, "Pick_Key");
    oneShot(Cartoon_eatingPickandDropSoundsource.get(), Pick_sound);
    Numberof_KeysPicked = engine::math::saturatingAdd(Numberof_KeysPicked, 1);
    // The first key takes the first marker away, any later key the second one.
    if (Numberof_KeysPicked <= 1) {
        if (ParticleeffectOverOverKey) engine::scene::destroy(*ParticleeffectOverOverKey);
    } else if (ParticleeffectOverOverKey2) {
        engine::scene::destroy(*ParticleeffectOverOverKey2);
    }
    Key_Picked = true;
    startRoutine(Reset_PickandEat());
    say("You took the key.");
}

void Game_controller::OnclickOpenCase() {
    setShown(Open_Case, false, "Open_Case");
    if (close_colliders) close_colliders->setActive(true);
    else missing("close_colliders");
    if (Box_OpeningAudiosource) Box_OpeningAudiosource->setEnabled(true);
    if (ParticleeffectOverOverKey) engine::scene::destroy(*ParticleeffectOverOverKey);
    if (engine::Animator* anim = animatorOf(Object_ToEatOrKeyPicked)) anim->setEnabled(true);
    else missing("the opening animation of the case (Object_ToEatOrKeyPicked)");
    Case_Opened = true;
    say("The case is open.");
}

// ---- peeking --------------------------------------------------------------------------------

void Game_controller::OnclickPeek_Button() {
    if (engine::Animator* anim = animatorOf(Objectto_peekthrough)) anim->setEnabled(true);
    else missing("the animation of Objectto_peekthrough");
    if (particle_effectsoverPeekpoint) particle_effectsoverPeekpoint->setActive(false);
    setShown(Peek_nutton, false, "Peek_nutton");
    NeedtoPeek_first = false;

    // The peek also ends the neighbour's phone call, hosted here so that it runs on whatever
    // happens to the neighbour meanwhile.
    if (Neighbour_Controls) startRoutine(Neighbour_Controls->Done_withTalking());
    else missing("Neighbour_Controls (the phone call goes on)");

    if (GameObject* body = engine::scene::findWithTag(tags::Neighbour)) {
        if (auto* voice = body->getComponent<engine::AudioSource>()) voice->mute = false;
    }
}

}  // namespace game
