#pragma once
// On the main door's button: its caption says "ENTER" while the player stands on the street's side
// of the door he is offered (the side the day starts on), and "EXIT" while he stands inside the
// house (the days that end by letting himself out through the front door).
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}

namespace game {
class Game_controller;
}

namespace scenes::kit {

class MainDoorCaption : public engine::Component {
    TT_COMPONENT(MainDoorCaption)
public:
    static constexpr const char* kEnter = "ENTER";
    static constexpr const char* kExit = "EXIT";

    engine::Ref<game::Game_controller> player;
    engine::Ref<engine::Text> caption;
    engine::Vec3 street{0, 0, 0};  // where the day starts: on the pavement, outside the house

    void LateUpdate() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace scenes::kit
