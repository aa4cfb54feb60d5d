#pragma once
// Everything a level holds besides its house: the player rig, the HUD, the level's flow (the
// cleared flow on the player, the failed flow, the level timer when the day has one, the cash collector with its splash template,
// the game-start holder, the stop-all-sounds holder, the music) and the drop offer, with every
// button bound to the operation it calls and every reference between them set. The level then
// builds its house and sets the house's references on the controller; `offer` adds the offer zones.
#include <string>

#include "engine/core/Math.h"
#include "scenes/kit/Hud.h"
#include "scenes/kit/OfferZone.h"
#include "scenes/kit/PlayerRig.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace game {
class CollectionManager;
class GameManager;
class Level_cleared;
class Level_failed;
class PrefabManager;
class Sound_controller;
class TimeManager;
}  // namespace game

namespace scenes::kit {

class LevelRig {
public:
    struct Setup {
        std::string objective;             // typed out on the objective screen
        std::string title;                 // over it; empty: "Day # " and the scene's number
        engine::Vec3 start{0, 0, 0};       // the player's feet
        float yaw = 0.0f;                  // and where he faces
        float timerSeconds = 0.0f;         // more than 0: a level timer of that many seconds
        int targetCash = 100;              // the cash collector's target
        int xpReward = 25;                 // experience for reaching it
        bool mainDoorOpens = true;         // PlayertoOpen_mainDoor
        bool peekFirst = false;            // NeedtoPeek_first
        bool nightVision = false;          // show the night-vision button (locked until the scene's set-up says)
        float clearAfter = 4.0f;           // seconds from a clear to the cleared panel
        std::string achieved = "Objective achieved!";  // typed out on the card before it
    };

    static LevelRig build(engine::Scene& s, const Setup& setup);

    // An offer zone: a trigger box round `subject` that offers `offer`'s button while the player
    // stands in it. `marker` is switched off once the offer is over for good; `after` must be gone
    // before the offer stands (the rope before the tie).
    OfferZone& offer(OfferZone::Offer offer, const std::string& name, engine::Vec3 center, engine::Vec3 size,
                     engine::GameObject& subject, engine::GameObject* marker = nullptr, engine::GameObject* after = nullptr);
    // The button an offer shows.
    engine::Button& buttonFor(OfferZone::Offer offer) const;

    engine::Scene* scene = nullptr;
    engine::Vec3 start{0, 0, 0};  // where the day starts: on the street, outside the house
    PlayerRig player;
    Hud hud;
    game::Level_failed* failed = nullptr;
    game::Level_cleared* cleared = nullptr;  // on the player's body
    game::TimeManager* timer = nullptr;  // null when the day has no timer
    game::CollectionManager* cash = nullptr;
    game::PrefabManager* prefabs = nullptr;
    game::GameManager* manager = nullptr;
    game::Sound_controller* sounds = nullptr;
    engine::GameObject* music = nullptr;
    engine::GameObject* offers = nullptr;  // the group of the offer zones
};

}  // namespace scenes::kit
