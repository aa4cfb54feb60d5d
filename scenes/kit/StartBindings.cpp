/*
 * Gathers button bindings in one list, which reflect also exposes, and hands the whole list to the
 * button runner at Start; a binding added after that is not run from here.
 */
#include "scenes/kit/StartBindings.h"

#include "engine/core/GameObject.h"

namespace scenes::kit {

void StartBindings::bind(engine::GameObject& target, std::string component, std::string operation,
                         std::vector<std::string> args) {
    engine::ButtonBinding b;
    b.target = &target;
    b.component = std::move(component);
    b.operation = std::move(operation);
    b.arguments = std::move(args);
    onStart.push_back(std::move(b));
}

void StartBindings::Start() { engine::Button::runBindings(onStart, gameObject().name()); }

void StartBindings::reflect(engine::Reflector& r) { r.field("onStart", onStart); }

}  // namespace scenes::kit
