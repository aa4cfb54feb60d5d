#pragma once
// A lock overlay that shows exactly while the button under it cannot be pressed (its tool is not
// owned), so the overlay's own tap can say which tool to get.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace scenes::kit {

class LockWhileDisabled : public engine::Component {
    TT_COMPONENT(LockWhileDisabled)
public:
    engine::Ref<engine::Button> button;

    void LateUpdate() override;
    void reflect(engine::Reflector& r) override { r.field("button", button); }
};

}  // namespace scenes::kit
