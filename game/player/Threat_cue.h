#pragma once
// The threat cue: while the neighbour searches for the player, an arc at the screen's edge on the
// side he is on from the player's view (ahead at the top, behind at the bottom), stronger as he
// closes in on the distances his search finds and turns at, flashing red and white once he has
// seen the player. Shown while the settings' threat cue is on.
#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Image;
}  // namespace engine

namespace game {

class Searching_forPlayer;

class Threat_cue : public engine::Component {
    TT_COMPONENT(Threat_cue)
public:
    engine::Ref<engine::Image> Arc;  // its sprite is the arc for the bearing, "threat_arc_0" to "_15"
    engine::Ref<Searching_forPlayer> Search;  // found in the scene when not set
    engine::Ref<engine::GameObject> View;     // the player's eyes

    static constexpr int kArcs = 16;
    static constexpr float kEdgeInset = 110.0f;  // canvas units between the arc's centre and the edge
    static constexpr float kFlashPeriod = 0.3f;  // real seconds of one red-and-white flash

    // Degrees clockwise from straight ahead (-180..180] of something at `offset` from the view
    // looking along `forward`, seen from above.
    static float bearing(const engine::Vec3& offset, const engine::Vec3& forward);
    // The arc sprite drawn toward that bearing.
    static int arcFor(float bearingDegrees);
    // Where on the 1280x720 canvas, from its centre, the arc for that bearing stands.
    static engine::Vec2 edgePoint(float bearingDegrees);
    // 0.3 at twice his finding distance or farther, 1 at his turning distance or nearer.
    static float strength(float distance, float findDistance, float turnDistance);

    void LateUpdate() override;
    void reflect(engine::Reflector& r) override;

private:
    void hide();
    static constexpr double kLookupEvery = 1.0;  // real seconds between looks for a neighbour
    float shownStrength_ = 0;
    double nextLookup_ = 0;
};

}  // namespace game
