#pragma once
// Calls reflected operations once when the scene starts, like a button pressed by the scene
// itself: the level's music, for one.
#include <vector>

#include "engine/core/Component.h"
#include "engine/ui/Button.h"

namespace scenes::kit {

class StartBindings : public engine::Component {
    TT_COMPONENT(StartBindings)
public:
    std::vector<engine::ButtonBinding> onStart;

    void bind(engine::GameObject& target, std::string component, std::string operation, std::vector<std::string> args = {});
    void Start() override;
    void reflect(engine::Reflector& r) override;
};

}  // namespace scenes::kit
