/*
 * Runs the dog's two behaviours, turning about at the ends of its beat and going for the player,
 * through flags on its animator. A turn raises its flag, waits out the clip, then returns to the
 * walking state with an exact heading. Contact with the player raises "run", switches the turn
 * triggers off, starts the routine that keeps the dog facing him and fails the day. The "run" flag
 * is also what keeps that routine alive.
 */
#include "game/watchers/Dog.h"

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "game/levels/TimeManager.h"
#include "game/watchers/Facing.h"
#include "game/Names.h"

namespace game {

engine::Animator* Dog::animator() {
    engine::Animator* a = gameObject().getComponent<engine::Animator>();
    if (!a) faults_.report(*this, "the dog has no animation; it neither walks nor turns");
    return a;
}

// Reports nothing when the animator, its controller or the state is absent; the 0 it returns makes
// the wait in turn zero seconds long.
float Dog::clipLength(const std::string& clip) const {
    const engine::Animator* a = gameObject().getComponent<engine::Animator>();
    const engine::AnimState* s = a && a->controller() ? a->controller()->state(clip) : nullptr;
    return s ? s->length : 0.0f;
}

void Dog::OnTriggerEnter(engine::Collider& other) {
    if (other.gameObject().name() != objects::Player) return;
    if (auto* voice = gameObject().getComponent<engine::AudioSource>()) {
        // A voice still sounding is left to finish, so touching the volume again does not stack
        // barks.
        if (!voice->isPlaying() && Bark_clip) voice->playOneShot(Bark_clip);
    } else {
        faults_.report(*this, "the dog has no audio source; it does not bark");
    }
    if (engine::Animator* a = animator()) {
        // Set before the chase routine starts, because that routine leaves its loop as soon as it
        // finds "run" false. The turn flags are lowered here since a turn cut short never reaches
        // its own lowering step.
        a->setBool("run", true);
        a->setBool("left", false);
        a->setBool("right", false);
    }
    // Switching the triggers off ends any turn they host, which would otherwise set the dog's yaw
    // back to 0 or 180 in the middle of the chase.
    for (const auto& turner : Dog_turners)
        if (turner) turner->setActive(false);
    startRoutine(Run_Dog_towards_Player());
    if (TimeManager* timer = engine::scene::findObjectOfType<TimeManager>()) timer->Game_Fail();
    else faults_.report(*this, "no active TimeManager in the scene; the dog does not fail the day");
}

engine::Routine Dog::Run_Dog_towards_Player() {
    engine::Ref<engine::GameObject> player = engine::scene::find(objects::Player);
    for (;;) {
        engine::Animator* a = gameObject().getComponent<engine::Animator>();
        // The animator is fetched again on each pass, so losing it ends the loop just as a lowered
        // "run" does.
        if (!a || !a->getBool("run")) break;
        if (player) Facing::face(transform(), player->transform().position());
        co_await engine::GameSeconds(0.001);
    }
    co_await engine::NextFrame();
}

engine::Routine Dog::turn(const char* flag, const std::string& clip, float endYaw) {
    // Hosted on the turn trigger: the dog may be gone by the end of the wait.
    const engine::Ref<Dog> self(this);
    if (engine::Animator* a = animator()) a->setBool(flag, true);
    // A clip of 1.2 s gives a turn of 3 s. The clip name is a reference to a member of the dog, so
    // it is read only before the wait; the flag is a string literal and stays valid after it.
    co_await engine::GameSeconds(kTurnClips * clipLength(clip));
    if (!self) co_return;
    if (engine::Animator* a = animator()) {
        a->setBool(flag, false);
        a->play(move);
    }
    // Sets the yaw to the exact end value, whatever angle the animation reached, so errors do not
    // add up from turn to turn. The other two angles are kept.
    engine::Vec3 euler = transform().localEulerAngles();
    euler.y = endYaw;
    transform().setLocalEulerAngles(euler);
    co_await engine::NextFrame();
}

engine::Routine Dog::Turn_Left() { return turn("left", turn_left, 0.0f); }
engine::Routine Dog::Turn_Right() { return turn("right", turn_right, 180.0f); }

void Dog::reflect(engine::Reflector& r) {
    r.field("move", move);
    r.field("turn_left", turn_left);
    r.field("turn_right", turn_right);
    r.field("Bark_clip", Bark_clip);
    r.field("Dog_turners", Dog_turners);
}

}  // namespace game
