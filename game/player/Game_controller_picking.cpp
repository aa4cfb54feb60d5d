// Game_controller: picking collectables, carrying and dropping a banana or an explosive, eating
// the food, taking the rope and tying the neighbour up.

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/store/Prefs.h"
#include "engine/visual/Camera.h"
#include "game/Names.h"
#include "game/levels/CollectionManager.h"
#include "game/player/CollectableScript.h"
#include "game/player/Game_controller.h"
#include "game/state/Keys.h"

namespace game {

using engine::GameObject;

namespace {
constexpr int kOilScene = days::Oil;
// Half the size of anything carried (a tin, a banana, the explosive), and a little room beyond the
// player's own body, for where a thrown thing leaves the hand.
constexpr float kHeldHalfSize = 0.15f;
constexpr float kReleaseMargin = 0.05f;
constexpr float kBodyRadius = 0.3f;  // when the player has no capsule of his own

void oneShot(engine::AudioSource* source, const engine::AudioClipPtr& clip) {
    if (source && clip) source->playOneShot(clip);
}

// The rigid body of an object being taken: its own, or the one the probe found with it.
engine::Rigidbody* bodyOf(GameObject& object, const engine::Ref<engine::Rigidbody>& probed) {
    if (auto* own = object.getComponent<engine::Rigidbody>()) return own;
    return probed.get();
}

}  // namespace

void Game_controller::carryInHand(GameObject& object, engine::Rigidbody* body) {
    if (body) {
        body->constraints = engine::FreezePosition;
        body->useGravity = false;
    }
    engine::Camera* cam = engine::Camera::main();
    if (!cam) {
        missing("main camera (nothing can be held)");
        return;
    }
    object.setParent(&cam->gameObject());
    object.transform().setPosition(cam->transform().position());
    object.transform().setLocalRotation(cam->transform().rotation());
}

engine::Vec3 Game_controller::releasePoint(const engine::Vec3& eye, const engine::Vec3& forward) const {
    const auto* capsule = getComponent<engine::CapsuleCollider>();
    const float radius = capsule ? capsule->radius : kBodyRadius;
    // Along the view until the held thing is clear of the body's round side. Looking more than 60
    // degrees down no way along the view clears it before the ground: it goes as far as at 60.
    const float across = std::max(std::hypot(forward.x, forward.z), 0.5f);
    float ahead = (radius + kHeldHalfSize + kReleaseMargin) / across;
    // Short of a wall or a window frame closer than that, so it never starts inside one.
    engine::RaycastHit hit;
    if (engine::Physics::raycast(eye, forward, hit, ahead + kHeldHalfSize))
        ahead = std::max(0.0f, hit.distance - kHeldHalfSize);
    return eye + forward * ahead;
}

void Game_controller::OnclickPick() {
    // A press while the pick gesture shows is ignored.
    if (animFlag("left_pick") || animFlag("pick")) return;
    invoke("AfterTime", 0.5);
    if (pick_sound) oneShot(pick_sound.get(), pick_sound->clip);
    else missing("pick_sound");
}

void Game_controller::AfterTime() {
    // Acts on whatever is in reach now, not at the press.
    GameObject* object = Object_toPick.get();
    if (!object) {
        missing("Object_toPick (nothing to take)");
        return;
    }
    carryInHand(*object, bodyOf(*object, rb_objecttoPick));
    object->setActive(false);
    setShown(Pick_button, false, "Pick_button");

    auto* collectable = object->getComponent<CollectableScript>();
    if (!collectable) {
        sceneFault(*object, "was taken but has no CollectableScript; no cash or item is booked");
        return;
    }
    if (CollectionManager* cash = CollectionManager::Instance()) cash->Add_Cash(collectable->priceReward);
    else missing("CollectionManager (the cash of a taken object is not booked)");
    engine::Prefs::addInt(keys::item(collectable->itemNo), 1, 0);
}

void Game_controller::OnclickEat() {
    if (Object_ToEatOrKeyPicked) engine::scene::destroy(*Object_ToEatOrKeyPicked);
    else missing("Object_ToEatOrKeyPicked (the food)");
    setShown(Eat_Button, false, "Eat_Button");
    if (Cartoon_eatingPickandDropSoundsource)
        oneShot(Cartoon_eatingPickandDropSoundsource.get(), Cartoon_eatingPickandDropSoundsource->clip);
    Eated_objectsCounter = engine::math::saturatingAdd(Eated_objectsCounter, 1);
    if (FoodAte_Text && MustEatatleat_Count >= Eated_objectsCounter)
        FoodAte_Text->text = std::to_string(MustEatatleat_Count - Eated_objectsCounter);
    if (Eated_objectsCounter >= MustEatatleat_Count) Eated_Food = true;
    Pick_toEat = true;
    startRoutine(Reset_PickandEat());
    const int left = MustEatatleat_Count - Eated_objectsCounter;
    say(left > 0 ? "Eaten! " + std::to_string(left) + " more to go." : std::string("Eaten!"));
}

engine::Routine Game_controller::Reset_PickandEat() {
    co_await engine::RealSeconds(1);
    setShown(drop_button, false, "drop_button");
    Picked_Up = false;
    Pick_toEat = false;
}

void Game_controller::OnclickPick_banana() {
    GameObject* object = Object_toPick.get();
    if (!object) {
        missing("Object_toPick (no banana in reach)");
        return;
    }
    carryInHand(*object, bodyOf(*object, rb_objecttoPick));
    setShown(Pick_banana, false, "Pick_banana");
    if (gameObject().scene().buildIndex() == kOilScene && ParticleeffectOverOverKey2)
        ParticleeffectOverOverKey2->setActive(false);
    oneShot(Cartoon_eatingPickandDropSoundsource.get(), Pick_sound);
    Picked_Up = true;
}

void Game_controller::OnclickPick_Explosive() {
    GameObject* object = Object_toPick.get();
    if (!object) {
        missing("Object_toPick (no explosive in reach)");
        return;
    }
    carryInHand(*object, bodyOf(*object, rb_objecttoPick));
    setShown(Pick_Explosive, false, "Pick_Explosive");
    if (object->compareTag(tags::Explosive) && ParticleeffectOverOverKey) ParticleeffectOverOverKey->setActive(false);
    oneShot(Cartoon_eatingPickandDropSoundsource.get(), Pick_sound);
    Picked_Up = true;
}

void Game_controller::OnclickPdrop() {
    GameObject* object = Object_toPick.get();
    if (!object) {
        missing("Object_toPick (nothing to drop)");
        return;
    }
    engine::Vec3 forward = transform().forward();
    engine::Vec3 eye = object->transform().position();
    if (engine::Camera* cam = engine::Camera::main()) {
        forward = cam->transform().forward();
        eye = cam->transform().position();
    }
    object->setParent(nullptr);
    // Carried at the eyes, inside the player's own body: it leaves the hand ahead of him, or the
    // body it is thrown from would stop it.
    object->transform().setPosition(releasePoint(eye, forward));
    if (engine::Rigidbody* body = bodyOf(*object, rb_objecttoPick)) {
        body->constraints = engine::FreezeNone;
        body->addForce(forward * amount_of_force, engine::ForceMode::Force);
        body->useGravity = true;
    }
    setShown(drop_button, false, "drop_button");
    startRoutine(Reset_PickandEat());
    if (gameObject().scene().buildIndex() == kOilScene && object->compareTag(tags::Banana)) startRoutine(Oil_Routine());
    oneShot(Cartoon_eatingPickandDropSoundsource.get(), Drop_sound);
    if (object->compareTag(tags::Explosive)) startRoutine(Explosion_Routine());
}

engine::Routine Game_controller::Oil_Routine() {
    co_await engine::RealSeconds(3);
    if (!Oil_Object || !Banana_ObjectLevel13) {
        missing("Oil_Object or Banana_ObjectLevel13 (no oil is laid)");
        co_return;
    }
    Oil_Object->transform().setPosition(Banana_ObjectLevel13->transform().position());
    Oil_Object->setActive(true);
}

engine::Routine Game_controller::Explosion_Routine() {
    co_await engine::RealSeconds(2.5);
    if (Dynamite_Explosion) Dynamite_Explosion->setActive(true);
    else missing("Dynamite_Explosion");
    if (ExplosionAudioSource) ExplosionAudioSource->setEnabled(true);
    if (Dynamite) Dynamite->setActive(false);
    else missing("Dynamite");
    co_await engine::RealSeconds(2.5);
    // Whatever is in reach by now goes, which need not be the explosive.
    if (Object_toPick) engine::scene::destroy(*Object_toPick);
    Explsion_Occured = true;
}

void Game_controller::OnclickPick_Rope() {
    if (Object_toPick) engine::scene::destroy(*Object_toPick);
    else missing("Object_toPick (no rope in reach)");
    setShown(Pick_rope, false, "Pick_rope");
    oneShot(Cartoon_eatingPickandDropSoundsource.get(), Pick_sound);
}

void Game_controller::OnclickPdrop_Tie() {
    startRoutine(Tie_Rope());
    setShown(Drop_Rope, false, "Drop_Rope");
    oneShot(Cartoon_eatingPickandDropSoundsource.get(), Drop_sound);
}

engine::Routine Game_controller::Tie_Rope() {
    if (Rope_Tobetied) Rope_Tobetied->setActive(true);
    else missing("Rope_Tobetied");
    co_await engine::RealSeconds(2.5);
    GameObject* holder = Rope_Tobetied ? Rope_Tobetied->parent() : nullptr;
    if (auto* anim = holder ? holder->getComponent<engine::Animator>() : nullptr) anim->setEnabled(true);
    else missing("the tying animation on the parent of Rope_Tobetied");
    co_await engine::RealSeconds(3);
    Neighbour_Tied = true;
    co_await engine::RealSeconds(1);
    if (Hitted_HeadSoundSource) Hitted_HeadSoundSource->setEnabled(true);
}

}  // namespace game
