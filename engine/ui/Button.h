#pragma once
// A button: interactable or not; a click runs its bindings in order. A binding names a reflected
// operation ("Game_controller.OnclickPick") on a target object, with an optional argument, or is
// a plain callback.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {

struct ButtonBinding {
    Ref<GameObject> target;
    std::string component;  // type name
    std::string operation;
    std::vector<std::string> arguments;
    std::function<void()> callback;
};

class Button : public Component {
    TT_COMPONENT(Button)
public:
    bool interactable = true;
    std::vector<ButtonBinding> onClick;

    void bind(GameObject& target, std::string component, std::string operation, std::vector<std::string> args = {});
    void bind(std::function<void()> callback);
    // Runs the bindings when the button is active and interactable; false otherwise.
    bool click();
    // Pressed look, set by the input layer while a finger is down on it.
    bool pressed = false;
    // How opaque the button's own image draws while no finger is on it (1: fully), so controls
    // that stay on screen let the world show through; its icon and caption stay as they are.
    float restingOpacity = 1.0f;

    // The action (ActionBindings, a press) whose key or gamepad button clicks the button while it
    // is active and interactable; empty for none. Of the buttons on show with one action, the
    // lowest `hotkeyOrder` takes the press.
    std::string hotkey;
    int hotkeyOrder = 0;
    // The button on show that a press of this action clicks, or nullptr.
    static Button* forHotkey(std::string_view action);
    // Clicked when the window loses focus, while active and interactable (a level's pause).
    bool clickOnFocusLoss = false;

    // Runs bindings in order: a callback, or the named operation of the named component on the
    // target with the binding's arguments. A binding whose target, component or operation is
    // missing, or whose arguments do not fit, writes one log line naming `owner` and the rest run.
    static void runBindings(const std::vector<ButtonBinding>& bindings, std::string_view owner);

    void reflect(Reflector& r) override;
};

}  // namespace engine
