/*
 * Gives the Reflector five of a text's fields by name; color is not among them.
 */
#include "engine/ui/Text.h"

namespace engine {

void Text::reflect(Reflector& r) {
    r.field("text", text);
    r.field("fontSize", fontSize);
    r.field("align", align);
    r.field("bold", bold);
    r.field("reserve", reserve);
}

}  // namespace engine
