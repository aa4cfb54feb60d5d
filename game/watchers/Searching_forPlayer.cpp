/*
 * Drives the search from Update, which turns a request flag into two coroutines. Searching polls
 * the distance and sets Playerfound and Turnaroundtowards_player; Update then turns him and casts
 * a ray, and a hit on the player leads to sighting. Playernotfound_WalkAway runs beside it as the
 * time limit, and clears those flags unless Spotted was set first. The coroutines talk to each
 * other only through these shared flags and the give-up counter.
 */
#include "game/watchers/Searching_forPlayer.h"

#include <algorithm>
#include <limits>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "game/Names.h"
#include "game/player/GamePlay_UiController.h"
#include "game/player/Game_controller.h"
#include "game/watchers/Facing.h"
#include "game/watchers/Neighbour_animationController.h"
#include "game/watchers/Neighbour_controller.h"

namespace game {

namespace {
constexpr int kHitScene = days::Hit;
bool isExplosionScene(int index) { return days::isExplosion(index); }
}  // namespace

// Without a player the distance is infinite, so every "closer than" test fails and no caller needs
// a null check of its own.
float Searching_forPlayer::distanceToPlayer() const {
    if (!Player_obj) return std::numeric_limits<float>::infinity();
    return glm::length(Player_obj->transform().position() - transform().position());
}

void Searching_forPlayer::Update() {
    if (!Player_obj) faults_.report(*this, "Player_obj is empty; he never finds the player");

    // Closeness.
    const bool goalMet = Game_Controls && Game_Controls->MissionAccomplished;
    // Closeness only raises the same request flag that scripts set, so both kinds of request go
    // through the block below. On_DistanceCallOnetime stays up until Reset lowers it, otherwise
    // each frame spent near him would start another search.
    if (distanceToPlayer() < Minimum_DistancetoPlayer && Distance_SearchPlayer && !goalMet && !On_DistanceCallOnetime) {
        ShouldSearchfor_palyer = true;
        startRoutine(Reset());
        On_DistanceCallOnetime = true;
    }

    // Search start: each request starts a pair of its own.
    if (ShouldSearchfor_palyer) {
        // Keeps the later deadline when requests overlap: with a Searching_maxtime of 20, requests
        // at 100 s and 110 s leave it at 130.
        searchUntil_ = std::max(searchUntil_, engine::Time::unscaledTime() + Searching_maxtime);
        startRoutine(Searching());
        startRoutine(Playernotfound_WalkAway());
        ShouldSearchfor_palyer = false;
    }

    // Turning and sight.
    if (!(Playerfound && Turnaroundtowards_player && !Neighbour_Turnedaround) || !Player_obj) return;
    const engine::Vec3 from = transform().position();
    const engine::Vec3 player = Player_obj->transform().position();
    Facing::smoothToward(transform(), player, engine::Time::deltaTime());
    const engine::Vec3 toward = player - from;
    // A vector of almost no length has no direction to normalize for the ray.
    if (glm::length(toward) < Facing::kEpsilon) return;
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(from, glm::normalize(toward), hit, Playerfound_distance)) return;
    // If the ray reports anything but the player, nothing is seen this frame, and the next frame
    // tries again.
    if (!hit.gameObject->compareTag(tags::Player) || Spotted) return;
    // On this day a neighbour who has already been hit cannot sight the player, even with a clear
    // ray.
    if (gameObject().scene().buildIndex() == kHitScene && Neighbour_controls && Neighbour_controls->Neighbour_Hitted) {
        Spotted = false;
        return;
    }
    sighting();
}

void Searching_forPlayer::sighting() {
    if (engine::GameObject* player = engine::scene::findWithTag(tags::Player)) Facing::face(transform(), player->transform().position());
    if (Pause_Button) Pause_Button->interactable = false;
    else faults_.report(*this, "Pause_Button is empty; the pause stays usable after the sighting");
    if (Anim_Neighbour) startRoutine(Anim_Neighbour->Player_spotted());
    else faults_.report(*this, "Anim_Neighbour is empty; the sighting starts no catch");
    // Set even when a reference above was missing, so one search cannot sight him twice. Nothing
    // in this class clears it after a sighting.
    Spotted = true;
    Neighbour_Turnedaround = true;
    if (GUI_Controller && GUI_Controller->Joistick) GUI_Controller->Joistick->gameObject().setActive(false);
    else faults_.report(*this, "GUI_Controller.Joistick is empty; the player can still move");
}

bool Searching_forPlayer::searching() const {
    return Spotted || Turnaroundtowards_player || engine::Time::unscaledTime() < searchUntil_;
}

engine::Routine Searching_forPlayer::Searching() {
    // Remembers the count at the start so that a give-up during a wait can be noticed. With checks
    // every 2 s and a limit of 5 s, the loop checks at 2 and 4, then wakes at 6, finds the count
    // raised and stops.
    const int giveUpsBefore = giveUps_;
    for (;;) {
        if (Turnaroundtowards_player || Walk_away) co_return;
        co_await engine::RealSeconds(Duration_inbetweenSearches);
        if (giveUps_ != giveUpsBefore) co_return;
        const float d = distanceToPlayer();
        if (d < Playerfound_distance) {
            Playerfound = true;
            // Being found and being turned toward are separate ranges: with distances of 10 and 6,
            // a player at 8 only sets Playerfound and the loop goes on, while one at 5 also halts
            // the neighbour.
            if (d < Rotate_towardsdistance) {
                Turnaroundtowards_player = true;
                if (Anim_Neighbour) {
                    Anim_Neighbour->isidle = true;
                    Anim_Neighbour->isrunning = false;
                }
                if (Neighbour_controls) Neighbour_controls->Follow_path = false;
            }
        }
    }
}

void Searching_forPlayer::walkOn() {
    if (Neighbour_controls) Neighbour_controls->Follow_path = true;
    if (Anim_Neighbour) {
        Anim_Neighbour->isrunning = true;
        Anim_Neighbour->isidle = false;
    }
}

engine::Routine Searching_forPlayer::Playernotfound_WalkAway() {
    co_await engine::RealSeconds(Searching_maxtime);
    // A sighting made in time cancels the give-up, so the catch keeps its flags and he is not sent
    // back to his path.
    if (Spotted) co_return;
    ++giveUps_;
    Walk_away = true;
    Playerfound = false;
    Turnaroundtowards_player = false;
    const int scene = gameObject().scene().buildIndex();
    // On explosion days he walks on only after the explosion has occurred; until then his path and
    // animation flags are left as they are.
    if (isExplosionScene(scene) && Game_Controls) {
        if (Game_Controls->Explsion_Occured) walkOn();
    } else if (!(Neighbour_controls && Neighbour_controls->Neighbour_Hitted)) {
        walkOn();
    } else if (Anim_Neighbour) {
        Anim_Neighbour->isidle = true;
    }
    co_await engine::RealSeconds(kWalkAwayFlag);
    Walk_away = false;
}

engine::Routine Searching_forPlayer::Reset() {
    co_await engine::RealSeconds(kClosenessRest);
    On_DistanceCallOnetime = false;
}

void Searching_forPlayer::reflect(engine::Reflector& r) {
    r.field("Anim_Neighbour", Anim_Neighbour);
    r.field("Neighbour_controls", Neighbour_controls);
    r.field("GUI_Controller", GUI_Controller);
    r.field("ShouldSearchfor_palyer", ShouldSearchfor_palyer);
    r.field("Playerfound", Playerfound);
    r.field("Turnaroundtowards_player", Turnaroundtowards_player);
    r.field("Spotted", Spotted);
    r.field("Walk_away", Walk_away);
    r.field("Neighbour_Turnedaround", Neighbour_Turnedaround);
    r.field("Duration_inbetweenSearches", Duration_inbetweenSearches);
    r.field("Playerfound_distance", Playerfound_distance);
    r.field("Rotate_towardsdistance", Rotate_towardsdistance);
    r.field("Searching_maxtime", Searching_maxtime);
    r.field("Player_obj", Player_obj);
    r.field("Distance_SearchPlayer", Distance_SearchPlayer);
    r.field("Minimum_DistancetoPlayer", Minimum_DistancetoPlayer);
    r.field("On_DistanceCallOnetime", On_DistanceCallOnetime);
    r.field("Game_Controls", Game_Controls);
    r.field("Pause_Button", Pause_Button);
    r.computed("searching", [this] { return searching(); });
}

}  // namespace game
