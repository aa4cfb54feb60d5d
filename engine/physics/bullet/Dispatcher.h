#pragma once
// Bullet's collision dispatcher with two changes (private to the physics module):
// - two bodies of which one sits below the other in the hierarchy do not push each other, so an
//   object carried as a child of the player (even one inside the player's capsule) never shoves
//   its carrier (triggers still report such pairs);
// - pairs with a trigger volume get no contact points: the world tests them for overlap itself,
//   which is far cheaper than Bullet's penetration depth for a body deep inside a large volume.
#include <btBulletDynamicsCommon.h>

namespace engine::bullet {

class Dispatcher : public btCollisionDispatcher {
public:
    explicit Dispatcher(btCollisionConfiguration* config);
    bool needsResponse(const btCollisionObject* body0, const btCollisionObject* body1) override;
    static bool carried(const btCollisionObject* a, const btCollisionObject* b);
    static bool isTrigger(const btCollisionObject* o);

private:
    static void nearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher, const btDispatcherInfo& info);
};

}  // namespace engine::bullet
