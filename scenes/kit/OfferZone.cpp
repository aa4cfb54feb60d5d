#include "scenes/kit/OfferZone.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/Button.h"
#include "engine/visual/Camera.h"
#include "game/Names.h"
#include "game/player/Game_controller.h"

namespace scenes::kit {

using engine::GameObject;

namespace {
bool isPlayer(const engine::Collider& other) {
    if (other.gameObject().compareTag(game::tags::Player)) return true;
    const engine::Rigidbody* body = other.attachedRigidbody();
    return body && body->gameObject().compareTag(game::tags::Player);
}

bool present(const engine::Ref<GameObject>& g) { return g && !g->destroyed(); }
}  // namespace

GameObject* OfferZone::carried() const {
    const game::Game_controller* p = player.get();
    if (!p) return nullptr;
    const engine::Camera* eyes = p->gameObject().getComponentInChildren<engine::Camera>();
    if (!eyes) return nullptr;
    // What the hands hold hangs under the eyes with its own rigid body; taken valuables hang
    // there too, switched off.
    for (GameObject* c : eyes->gameObject().children())
        if (!c->destroyed() && c->activeSelf() && c->getComponent<engine::Rigidbody>()) return c;
    return nullptr;
}

bool OfferZone::subjectCarried() const {
    const game::Game_controller* p = player.get();
    const GameObject* s = subject.get();
    return p && s && s->isDescendantOf(p->gameObject());
}

bool OfferZone::over() const {
    const game::Game_controller* p = player.get();
    switch (offer) {
        case Offer::Case: return !present(subject) || (p && p->Case_Opened);
        case Offer::Tie: return !present(subject) || (p && p->Neighbour_Tied);
        // An explosive is lit by its drop: once carried, it is not offered again.
        case Offer::Explosive: return !present(subject) || carried_ || (p && p->Explsion_Occured);
        case Offer::Banana:
        case Offer::Drop: return false;
        default: return !present(subject);
    }
}

bool OfferZone::wanted() const {
    const game::Game_controller* p = player.get();
    if (!p || !button || !playerInside()) return false;
    switch (offer) {
        case Offer::Drop: return p->Picked_Up && carried();
        case Offer::Tie:
            return present(subject) && !subject->activeSelf() && !after && !p->Neighbour_Tied && inReach();
        case Offer::Banana:
        case Offer::Explosive:
            return present(subject) && subject->activeInHierarchy() && !p->Picked_Up && !subjectCarried() && !over() &&
                   lying();
        default:
            return present(subject) && subject->activeInHierarchy() && !over();
    }
}

bool OfferZone::lying() const {
    if (!travels()) return true;
    const engine::Rigidbody* body = subject ? subject->getComponent<engine::Rigidbody>() : nullptr;
    return !body || glm::length(body->velocity()) < kAtRest;
}

void OfferZone::follow() {
    const GameObject* s = subject.get();
    if (!s || s->destroyed()) return;
    const engine::BoxCollider* box = getComponent<engine::BoxCollider>();
    const float height = box ? box->size.y : 0.0f;
    const engine::Vec3 to = s->transform().position() + engine::Vec3(0, height * 0.5f - kBelow, 0);
    // A thing lying still leaves the zone still: the physics has nothing to update.
    if (glm::length(to - transform().position()) > 1e-3f) transform().setPosition(to);
}

bool OfferZone::inReach() const {
    // The one to tie up is the subject's holder, with whatever body carries it.
    const GameObject* holder = subject ? subject->parent() : nullptr;
    const game::Game_controller* p = player.get();
    const engine::Camera* eyes = p ? p->gameObject().getComponentInChildren<engine::Camera>() : nullptr;
    if (!holder || !eyes) return true;
    const engine::Vec3 from = eyes->transform().position();
    const engine::Vec3 to = holder->transform().position() + engine::Vec3(0, kChest, 0);
    const float distance = glm::length(to - from);
    if (distance < 1e-3f) return true;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, (to - from) / distance, hit, distance) || !hit.gameObject) return true;
    return hit.gameObject == holder || holder->isDescendantOf(*hit.gameObject) || hit.gameObject->isDescendantOf(*holder);
}

void OfferZone::aim() {
    game::Game_controller* p = player.get();
    GameObject* s = subject.get();
    if (!p) return;
    switch (offer) {
        case Offer::Eat:
        case Offer::Key:
        case Offer::Case:
            if (s) p->Object_ToEatOrKeyPicked = s;
            break;
        case Offer::Banana:
        case Offer::Explosive:
        case Offer::Rope:
            if (!s) break;
            p->Object_toPick = s;
            p->rb_objecttoPick = s->getComponent<engine::Rigidbody>();
            break;
        case Offer::Drop:
            // The reach probe may have pointed the controller at a valuable meanwhile: the drop is
            // of what the hands hold.
            if (GameObject* held = carried()) {
                p->Object_toPick = held;
                p->rb_objecttoPick = held->getComponent<engine::Rigidbody>();
            }
            break;
        default: break;
    }
}

void OfferZone::attachTo(engine::Button& b) {
    engine::ButtonBinding binding;
    binding.callback = [zone = engine::Ref<OfferZone>(this)] {
        if (zone && zone->offered()) zone->aim();
    };
    b.onClick.insert(b.onClick.begin(), std::move(binding));
}

void OfferZone::show(bool on) {
    if (button) button->setActive(on);
}

void OfferZone::withdraw() {
    offered_ = false;
    // Zones share the HUD's buttons: the one the player is stepping into may offer it already.
    for (const OfferZone* other : gameObject().scene().findObjectsOfType<OfferZone>())
        if (other != this && other->offered_ && other->button.get() == button.get()) return;
    show(false);
}

void OfferZone::LateUpdate() {
    if (subjectCarried()) carried_ = true;
    else if (travels()) follow();
    const bool want = wanted();
    if (want && !offered_) {
        offered_ = true;
        aim();
        show(true);
    } else if (!want && offered_) {
        withdraw();
    } else if (want && offer == Offer::Drop && button && !button->activeSelf()) {
        show(true);
    }
    // The hint marks where the thing lies: once it has been taken up, it no longer lies there,
    // even where its offer stays open (a banana or a tin can be picked up again).
    if (marker && marker->activeSelf() && (over() || carried_)) marker->setActive(false);
}

void OfferZone::OnDisable() {
    if (offered_) withdraw();
    inside_ = false;
}

void OfferZone::OnTriggerEnter(engine::Collider& other) {
    if (isPlayer(other)) inside_ = true;
}

void OfferZone::OnTriggerExit(engine::Collider& other) {
    if (isPlayer(other)) inside_ = false;
}

void OfferZone::reflect(engine::Reflector& r) {
    r.field("offer", offer);
    r.field("player", player);
    r.field("button", button);
    r.field("subject", subject);
    r.field("after", after);
    r.field("marker", marker);
    r.field("anywhere", anywhere);
    r.field("inside", inside_);
    r.field("offered", offered_);
    r.field("carried", carried_);
}

}  // namespace scenes::kit
