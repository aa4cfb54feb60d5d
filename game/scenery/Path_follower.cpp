#include "game/scenery/Path_follower.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Reflection.h"
#include "engine/core/Time.h"

namespace game {

int Path_follower::targetIndex() const {
    const int n = static_cast<int>(Dino_Path.size());
    if (Count_Length < 1 || Count_Length > n) return 0;
    return n - Count_Length;
}

void Path_follower::Awake() { Count_Length = static_cast<int>(Dino_Path.size()); }

void Path_follower::Update() {
    const int n = static_cast<int>(Dino_Path.size());
    if (n == 0) return;
    // A count set out of range starts the loop over rather than reading past the list.
    if (Count_Length < 1 || Count_Length > n) Count_Length = n;
    engine::GameObject* waypoint = Dino_Path[static_cast<std::size_t>(n - Count_Length)].get();
    engine::Transform& t = transform();
    if (waypoint) {
        const engine::Vec3 target = waypoint->transform().position();
        const float step = Speed * engine::Time::deltaTime();
        const engine::Vec3 at =
            engine::math::moveTowards(t.position(), target, std::isfinite(step) && step > 0 ? step : 0.0f);
        t.setPosition(at);
        const engine::Vec3 ahead = target - at;
        if (glm::length(ahead) > kTurnEpsilon)
            t.setRotation(engine::math::slerp(t.rotation(), engine::math::lookRotation(ahead), engine::Time::deltaTime()));
        if (glm::length(ahead) >= kArrival) return;
    }
    // Reached (or a waypoint that no longer exists): on to the next, and round again after the last.
    if (--Count_Length <= 0) Count_Length = n;
}

void Path_follower::reflect(engine::Reflector& r) {
    r.field("Dino_Path", Dino_Path);
    r.field("Speed", Speed);
    r.field("Count_Length", Count_Length);
}

}  // namespace game
