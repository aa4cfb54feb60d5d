/*
 * Exposes an image's sprite, fill, touch and corner settings to reflection under their member
 * names.
 */
#include "engine/ui/Image.h"

namespace engine {

void Image::reflect(Reflector& r) {
    r.field("sprite", sprite);
    r.field("fillAmount", fillAmount);
    r.field("fillMethod", fillMethod);
    r.field("raycastTarget", raycastTarget);
    r.field("cornerRadius", cornerRadius);
}

}  // namespace engine
