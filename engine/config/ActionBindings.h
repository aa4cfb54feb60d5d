#pragma once
// The table from the player's actions to keys and gamepad buttons. The engine knows what an
// action does by its role (one of four move directions, one of four look directions, or a press
// of the buttons whose hotkey is the action's name); the game names the actions, their captions
// and their defaults once at start-up with define(), before any settings are read.
//
// Keys and gamepad buttons are named as in settings.toml: keys by the names of keyNames()
// ("W", "Up", "Left Shift", "Keypad 8", ...), gamepad buttons by padNames() ("a", "start",
// "dpup", ...). An action has up to kMaxKeys keys and at most one gamepad button; no key and no
// button belongs to two actions.
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ActionRole { MoveForward, MoveBack, MoveLeft, MoveRight, LookLeft, LookRight, LookUp, LookDown, Press };

struct ActionBinding {
    std::string name;     // in settings.toml and, for a press, the hotkey of its buttons
    std::string caption;  // shown to the player
    ActionRole role = ActionRole::Press;
    std::vector<std::string> keys;
    std::string pad;  // empty: none

    bool operator==(const ActionBinding&) const = default;
};

class ActionBindings {
public:
    static constexpr std::size_t kMaxKeys = 2;

    // The game's actions with their defaults (names must be unique and the defaults free of
    // clashes; a faulty table is a programming error and throws std::invalid_argument).
    static void define(std::vector<ActionBinding> actions);
    // The table define() was given (empty before).
    static const ActionBindings& defaults();

    const std::vector<ActionBinding>& actions() const { return actions_; }
    const ActionBinding* find(std::string_view action) const;
    // The action that a key (or gamepad button) belongs to, or nullptr.
    const ActionBinding* actionOfKey(std::string_view key) const;
    const ActionBinding* actionOfPad(std::string_view button) const;

    // Changes one action's first key (its other keys stay, unless one is that same key) or its
    // gamepad button. Refused, with the table unchanged and `message` saying why, when the key
    // or button is unknown, reserved, or belongs to another action.
    bool setKey(std::string_view action, std::string_view key, std::string* message = nullptr);
    bool setPad(std::string_view action, std::string_view button, std::string* message = nullptr);
    // Replaces every key (or the button) of an action from a settings file, with the same checks;
    // the keys as given, at most kMaxKeys, none twice.
    bool replaceKeys(std::string_view action, const std::vector<std::string>& keys, std::string* message = nullptr);
    bool replacePad(std::string_view action, std::string_view button, std::string* message = nullptr);

    // "W / Up", or "none".
    static std::string keysText(const ActionBinding& b);

    // The names a key or gamepad button may have, and the canonical spelling of one given in
    // any case ("left shift" -> "Left Shift"); nullopt for an unknown name.
    static std::span<const std::string_view> keyNames();
    static std::span<const std::string_view> padNames();
    static std::optional<std::string_view> keyName(std::string_view text);
    static std::optional<std::string_view> padName(std::string_view text);
    // Keys the window keeps for itself (the inspector, reloading a house): never bound.
    static bool reservedKey(std::string_view key);

    bool operator==(const ActionBindings&) const = default;

private:
    ActionBinding* findMutable(std::string_view action);
    std::vector<ActionBinding> actions_;
};

}  // namespace engine
