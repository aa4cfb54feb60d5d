#include "scenes/kit/LockWhileDisabled.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"

namespace scenes::kit {

// The overlay object stays active (a switched-off object runs nothing); its picture and its tap
// follow the button.
void LockWhileDisabled::LateUpdate() {
    const bool locked = button && !button->interactable;
    if (auto* img = getComponent<engine::Image>(); img && img->enabled() != locked) img->setEnabled(locked);
    if (auto* b = getComponent<engine::Button>(); b && b->enabled() != locked) b->setEnabled(locked);
    for (engine::GameObject* c : gameObject().children())
        if (c->activeSelf() != locked) c->setActive(locked);
}

}  // namespace scenes::kit
