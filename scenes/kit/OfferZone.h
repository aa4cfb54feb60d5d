#pragma once
// An offer zone: a trigger volume round something the player can use (the food, a key, a case, a
// banana, an explosive, a rope, the figure to tie up) that shows its button while the player
// stands inside and the thing is still there to be used (the tie also only while nothing solid
// stands between the player and the one to tie up). When the offer starts, and again at the
// press, it points the player controller at its subject (the food, key or case slot, or the
// object in reach), so the button acts on this zone's thing even if the look probes found
// something else meanwhile. The drop offer stands wherever the player is while he carries
// something, comes back if a probe hid the button, and drops what the hands hold. Zones share
// the HUD's buttons: one that stops offering leaves the button to a neighbour that offers it.
// A banana or a tin is taken up again where it was dropped: once carried, its zone no longer
// stands where the house put it but round the thing, following it wherever it lands, and offers
// it only once it lies still (not while it flies from a throw).
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

namespace game {
class Game_controller;
}

namespace scenes::kit {

class OfferZone : public engine::Component {
    TT_COMPONENT(OfferZone)
public:
    enum class Offer { Eat, Key, Case, Banana, Explosive, Rope, Tie, Drop };

    Offer offer = Offer::Eat;
    engine::Ref<game::Game_controller> player;
    engine::Ref<engine::GameObject> button;   // shown while offered
    engine::Ref<engine::GameObject> subject;  // the thing (for Tie: the rope shown round the figure)
    engine::Ref<engine::GameObject> after;    // optional: offered only once this is gone (the rope to take first)
    engine::Ref<engine::GameObject> marker;   // optional: a hint switched off once the offer is over for good or its thing taken up
    bool anywhere = false;                    // no volume needed (the drop offer)

    bool playerInside() const { return anywhere || inside_; }
    bool offered() const { return offered_; }
    // True once the offer can never come back (eaten, taken, opened, tied, carried off to be
    // blown up).
    bool over() const;
    // Points the player controller at the subject.
    void aim();
    // Puts a binding at the front of `b` that aims at this zone's subject when this zone is the
    // one offering; the button's own bindings then act on it.
    void attachTo(engine::Button& b);

    void LateUpdate() override;
    void OnDisable() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;
    void reflect(engine::Reflector& r) override;

private:
    // Below this speed (m/s) a dropped thing counts as lying still.
    static constexpr float kAtRest = 0.3f;
    // How far the zone reaches under the thing it follows: one lying on its side or sunk a little
    // into a floor still stands inside.
    static constexpr float kBelow = 0.3f;
    // Height above the tied one's feet that the player must see from his eyes for the tie.
    static constexpr float kChest = 1.1f;
    bool wanted() const;
    // For the tie: nothing solid stands between the player's eyes and the one to tie up (no
    // tying through a wall or a floor).
    bool inReach() const;
    bool subjectCarried() const;
    // The zone goes with its thing once it has been carried (bananas and tins; an explosive is
    // not offered again once carried, so its zone stays).
    bool travels() const { return offer == Offer::Banana && carried_; }
    // Sets the zone round where its thing is now, its base a little under it.
    void follow();
    // A thing that has been carried and dropped is offered only once it lies still.
    bool lying() const;
    engine::GameObject* carried() const;
    void show(bool on);
    // Stops offering; hides the button unless another zone offers that same button.
    void withdraw();
    bool inside_ = false;
    bool offered_ = false;
    bool carried_ = false;  // the subject has been carried at least once
};

}  // namespace scenes::kit
