#pragma once
// The swing of a door leaf about its hinge: the object's origin, the leaf along its local +X,
// `width` wide, turning about Y from closed (0) to open (`openYaw` degrees). It keeps doors from
// trapping or shoving the player: it tells whether a body stands where the leaf sweeps and where
// that body would stand clear of it, and the leaf's colliders are off while it moves (from
// beginSwing until its pose has held still), so a moving leaf never pushes anyone.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Collider;
}

namespace game {

class DoorSwing : public engine::Component {
    TT_COMPONENT(DoorSwing)
public:
    float width = 1.0f;
    float openYaw = -90.0f;

    // A body of `radius` with its feet at `feet` stands where the leaf sweeps (on the side it
    // opens to, within its reach, `margin` to spare).
    bool inTheWay(engine::Vec3 feet, float radius, float margin = 0.1f) const;
    // Where such a body stands clear: out from the hinge beyond the leaf's reach, turned away from
    // the wall, at the height of `feet`.
    engine::Vec3 clearSpot(engine::Vec3 feet, float radius) const;
    // A body with its feet at `feet` stands in the doorway itself (between the jambs, close to the
    // wall's plane).
    bool inDoorway(engine::Vec3 feet) const;
    // The middle of the doorway the leaf closes, on the floor.
    engine::Vec3 doorwayCentre() const;
    // The leaf is about to move: its colliders go off until it has held still.
    void beginSwing();
    bool swinging() const { return swinging_; }
    // The leaf stands away from its closed pose (open, or on its way).
    bool isOpen() const;

    void Start() override;
    void LateUpdate() override;
    void reflect(engine::Reflector& r) override;

private:
    engine::Vec3 hinge() const;
    engine::Vec3 closedDirection() const;  // flat, from the hinge along the closed leaf
    engine::Vec3 openDirection() const;    // flat, from the hinge along the open leaf
    void setColliders(bool on);

    engine::Quat closed_{1, 0, 0, 0};  // the leaf's world rotation when closed
    engine::Quat last_{1, 0, 0, 0};
    bool swinging_ = false;
    int stillFrames_ = 0;
};

}  // namespace game
