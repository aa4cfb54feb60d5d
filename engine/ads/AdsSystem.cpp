/*
 * Hands the scene's step after LateUpdate to the advert simulation.
 */
#include "engine/ads/AdsSystem.h"

#include "engine/ads/AdsControl.h"

namespace engine {

void AdsSystem::afterLateUpdate() { AdsControl::update(); }

}  // namespace engine
