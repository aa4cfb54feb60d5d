#pragma once
// A small level without a house, for the cleared flow and the level scripts: the player body
// (tag "Player", eyes 1.6 units up facing +Z) with its controller and a Level_cleared carrying its
// two sound sources, the card, the panel and the seconds display, a failed flow and the
// stop-all-sounds holder. `extra` adds what a case needs before the scene wakes up.
#include <functional>

#include "LevelsFixture.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/visual/Camera.h"
#include "game/levels/Level_cleared.h"
#include "game/levels/Level_failed.h"
#include "game/player/Game_controller.h"
#include "game/player/Sound_controller.h"

namespace levelstest {

struct Outcome {
    GameObject* body = nullptr;
    GameObject* eyes = nullptr;
    game::Game_controller* gc = nullptr;
    game::Level_cleared* cleared = nullptr;
    AudioSource* typing = nullptr;      // the cleared flow's first source
    AudioSource* switchSound = nullptr;  // its second
    ParticleEffect* bubbles = nullptr;
    GameObject* card = nullptr;
    Text* cardText = nullptr;
    Text* seconds = nullptr;
    GameObject* panel = nullptr;
    GameObject* rig = nullptr;  // Third_Person_Controller
    game::Sound_controller* sounds = nullptr;
    game::Level_failed* failed = nullptr;
    GameObject* failedPanel = nullptr;
};

class OutcomeTest : public LevelsTest {
protected:
    using Extra = std::function<void(Scene&, Outcome&)>;

    // T = `clearAfter` seconds from the trigger to the panel; `card` is the card's text.
    Outcome level(int buildIndex, float clearAfter = 3.0f, const std::string& cardText = "Done", const Extra& extra = {}) {
        Outcome o;
        Engine::get().loadFixture(
            [&](Scene& s) {
                GameObject& body = s.createObject("Player");
                body.setTag("Player");
                auto& capsule = body.addComponent<CapsuleCollider>();
                capsule.radius = 0.3f;
                capsule.height = 1.8f;
                capsule.center = {0, 0.9f, 0};
                auto& rb = body.addComponent<Rigidbody>();
                rb.isKinematic = true;
                rb.useGravity = false;
                o.body = &body;
                o.eyes = &s.createObject("Main Camera", &body);
                o.eyes->transform().setLocalPosition({0, 1.6f, 0});
                o.eyes->addComponent<Camera>();
                o.gc = &body.addComponent<game::Game_controller>();
                o.typing = &body.addComponent<AudioSource>();
                o.typing->clip = longClip("typewriter_tick");
                o.switchSound = &body.addComponent<AudioSource>();
                o.switchSound->clip = longClip("bubble_switch");

                auto& c = body.addComponent<game::Level_cleared>();
                o.cleared = &c;
                c.Call_clearafterT = clearAfter;
                c.Char_array = cardText;
                c.speed = 0.1f;
                GameObject& bubbleObject = hidden(s, "Bubbles");
                o.bubbles = &bubbleObject.addComponent<ParticleEffect>();
                o.bubbles->playOnAwake = false;
                c.Bubble_particlesOnclear = o.bubbles;
                o.card = &hidden(s, "Objective_achieved");
                c.Objective_achieved = o.card;
                o.cardText = &text(s, "Card_text");
                c.Animatedtext_tobeDisplayed = o.cardText;
                o.seconds = &text(s, "Seconds_left");
                c.Timer_toBe_displayed = o.seconds;
                o.panel = &hidden(s, "Cleared_panel");
                c.Cleared_panel = o.panel;
                o.rig = &s.createObject("Third_Person_Controller");
                c.Third_Person_Controller = o.rig;
                o.sounds = &s.createObject("Sound_controller").addComponent<game::Sound_controller>();
                c.Sound_controls = o.sounds;

                o.failedPanel = &hidden(s, "Failed_panel");
                o.failed = &s.createObject("Level_failed").addComponent<game::Level_failed>();
                o.failed->Failed_panel = o.failedPanel;
                o.failed->Third_person_Controller = o.rig;
                o.failed->Sound_controls = o.sounds;
                o.gc->Failed_script = o.failed;
                if (extra) extra(s, o);
            },
            buildIndex);
        frames(1);
        return o;
    }

    // A box crossing eye height with its near face `distance` units ahead of the eyes.
    static GameObject& ahead(Scene& s, const std::string& name, float distance, const std::string& tag = "") {
        GameObject& g = s.createObject(name);
        g.transform().setPosition({0, 0, distance + 0.1f});
        if (!tag.empty()) g.setTag(tag);
        auto& box = g.addComponent<BoxCollider>();
        box.size = {1.0f, 3.0f, 0.2f};
        box.center = {0, 1.5f, 0};
        return g;
    }

    static int shots(const AudioSource* s) { return static_cast<int>(s->oneShots().size()); }
};

}  // namespace levelstest
