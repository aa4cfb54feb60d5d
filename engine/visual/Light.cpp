/*
 * Gives the Reflector a light's range and intensity, but not its color.
 */
#include "engine/visual/Light.h"

namespace engine {

void Light::reflect(Reflector& r) {
    r.field("range", range);
    r.field("intensity", intensity);
}

}  // namespace engine
