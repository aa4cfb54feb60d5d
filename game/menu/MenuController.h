#pragma once
// The menu scene's controller. For now only the class-wide request to open the levels screen at
// once, which the level HUD's next button raises.
#include "engine/core/Component.h"

namespace game {

class MenuController : public engine::Component {
    TT_COMPONENT(MenuController)
public:
    static bool Calledfrom_LevelsNext;

    void reflect(engine::Reflector& r) override { r.field("Calledfrom_LevelsNext", Calledfrom_LevelsNext); }
};

}  // namespace game
