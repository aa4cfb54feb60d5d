/*
 * Turns clicks, hotkey presses and other components' events into calls. A binding stores either a
 * callback or plain names, and run() looks the names up again each time, so a target that has gone
 * leads to a log line. click() checks the button's state and passes onClick to runBindings(),
 * which Joystick also uses for its own lists; forHotkey() only picks a button and leaves the
 * clicking to its caller.
 */
#include "engine/ui/Button.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// Readable form for the log: the arguments 1 and fast give Door.open(1, fast).
std::string describe(const ButtonBinding& b) {
    std::string args;
    for (const auto& a : b.arguments) args += (args.empty() ? "" : ", ") + a;
    return b.component + "." + b.operation + "(" + args + ")";
}

void run(const ButtonBinding& b, std::string_view owner) {
    // A callback takes precedence: the target and names of such a binding are not looked at.
    if (b.callback) {
        b.callback();
        return;
    }
    const std::string who = "button " + std::string(owner) + ": ";
    GameObject* target = b.target.get();
    if (!target) {
        Log::warn(who + "the target of " + describe(b) + " is missing");
        return;
    }
    Component* c = target->componentByTypeName(b.component);
    if (!c) {
        Log::warn(who + target->name() + " has no " + b.component + " for " + describe(b));
        return;
    }
    // Held in a local so that it outlives op, which is looked up in it.
    const Reflection reflection = c->reflection();
    const OperationAccess* op = reflection.findOperation(b.operation);
    if (!op) {
        Log::warn(who + b.component + " on " + target->name() + " has no operation " + b.operation);
        return;
    }
    if (!op->call(b.arguments)) Log::warn(who + describe(b) + " does not take these arguments");
}

}  // namespace

void Button::bind(GameObject& target, std::string component, std::string operation, std::vector<std::string> args) {
    ButtonBinding b;
    b.target = Ref<GameObject>(target);
    b.component = std::move(component);
    b.operation = std::move(operation);
    b.arguments = std::move(args);
    onClick.push_back(std::move(b));
}

void Button::bind(std::function<void()> callback) {
    // Stored without a callback, the binding would count as a named one and log a missing target
    // on each click.
    if (!callback) return;
    ButtonBinding b;
    b.callback = std::move(callback);
    onClick.push_back(std::move(b));
}

void Button::runBindings(const std::vector<ButtonBinding>& bindings, std::string_view owner) {
    // A copy: a binding may add or remove bindings of the same list.
    const std::vector<ButtonBinding> copy = bindings;
    // Bindings added meanwhile first run next time; removed ones still run now.
    for (const auto& b : copy) run(b, owner);
}

bool Button::click() {
    if (!alive() || !gameObject().activeInHierarchy() || gameObject().destroyed() || !enabled() || !interactable)
        return false;
    // True means the bindings were run, not that they succeeded: failures only reach the log.
    runBindings(onClick, name());
    return true;
}

Button* Button::forHotkey(std::string_view action) {
    // Buttons without a hotkey hold an empty one, so an empty action would match them.
    if (action.empty()) return nullptr;
    Button* best = nullptr;
    // The strict comparison keeps the first found on a tie: of orders 5, 2, 2 the second button
    // wins.
    for (Button* b : scene::findObjectsOfType<Button>())
        if (b->hotkey == action && b->enabled() && b->interactable && (!best || b->hotkeyOrder < best->hotkeyOrder))
            best = b;
    return best;
}

void Button::reflect(Reflector& r) {
    r.field("interactable", interactable);
    r.field("restingOpacity", restingOpacity);
    r.field("hotkey", hotkey);
    r.field("hotkeyOrder", hotkeyOrder);
    r.field("clickOnFocusLoss", clickOnFocusLoss);
    r.field("onClick", onClick);
    r.operation("click", [this] { click(); });
}

}  // namespace engine
