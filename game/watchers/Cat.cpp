/*
 * Moves an animal from waypoint to waypoint, a step each frame, and replays its walking clip after
 * the move. Count_Length holds the waypoints left in the round and counts down, while targetIndex
 * turns it into an index that counts up. Awake sets the count and the clip's pace before the first
 * step; without waypoints the animal stands, and without a clip player it still moves.
 */
#include "game/watchers/Cat.h"

#include "engine/anim/ClipPlayer.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/watchers/Facing.h"

namespace game {

void Cat::Awake() {
    Enimation = gameObject().getComponent<engine::ClipPlayer>();
    Count_Length = static_cast<int>(Dino_Path.size());
    if (!Enimation) {
        faults_.report(*this, "no clip player on the animal; it glides");
        return;
    }
    if (engine::AnimClip* walk = Enimation->clip(Walk)) walk->speed = IsCat ? kCatPace : kOtherPace;
    else faults_.report(*this, "Walk \"" + Walk + "\" is not a clip of its clip player");
}

void Cat::Update() {
    const int count = static_cast<int>(Dino_Path.size());
    if (count == 0) {
        faults_.report(*this, "no Dino_Path waypoints; it stands");
        return;
    }
    // Keeps targetIndex inside the list should its size or the count have changed: with 4
    // waypoints a count of 6 would give index -2.
    if (Count_Length <= 0 || Count_Length > count) Count_Length = count;
    engine::GameObject* waypoint = Dino_Path[targetIndex()].get();
    if (!waypoint) {
        faults_.report(*this, "Dino_Path entry " + std::to_string(targetIndex()) + " is empty; it stands");
        return;
    }
    const engine::Vec3 target = waypoint->transform().position();
    engine::Transform& t = transform();
    const float dt = engine::Time::deltaTime();
    t.setPosition(engine::math::moveTowards(t.position(), target, Speed * dt));
    // The frame time is the fraction turned, so at 0.02 s he covers 2% of the remaining angle and
    // eases into the heading.
    Facing::smoothToward(t, target, dt);
    if (glm::length(target - t.position()) < kArrival) {
        --Count_Length;
        // With 4 waypoints the count runs 4, 3, 2, 1 for indexes 0 to 3; at 0 it returns to 4,
        // which is index 0 again.
        if (Count_Length <= 0) Count_Length = count;
    }
}

void Cat::LateUpdate() {
    if (Enimation) Enimation->play(Walk);
}

// Awake overwrites Enimation and Count_Length, so values given to these two before it do not last.
void Cat::reflect(engine::Reflector& r) {
    r.field("Walk", Walk);
    r.field("Enimation", Enimation);
    r.field("Dino_Path", Dino_Path);
    r.field("Speed", Speed);
    r.field("Count_Length", Count_Length);
    r.field("IsCat", IsCat);
}

}  // namespace game
