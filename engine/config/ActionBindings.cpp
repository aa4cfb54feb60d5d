/*
 * Keeps the keys and gamepad button of each action, so that no key or button has two owners. Text
 * given by a caller is first matched against two fixed name lists, and the table stores the list's
 * own spelling, which lets later lookups compare exactly. setKey and setPad make a single change
 * and answer with captions; replaceKeys and replacePad set the whole binding. define() builds a
 * fresh table through those same replace methods and then moves it into the one static table that
 * defaults() hands out. A refused change leaves the bindings as they were, because the checks come
 * before the write.
 */
#include "engine/config/ActionBindings.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace engine {

namespace {

// Spelled as the window's key names, so the two map one to one.
constexpr std::string_view kKeys[] = {
    "A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L", "M", "N", "O", "P", "Q", "R", "S", "T",
    "U", "V", "W", "X", "Y", "Z", "0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "F1", "F2", "F3", "F4",
    "F5", "F6", "F7", "F8", "F9", "F10", "F11", "F12", "Up", "Down", "Left", "Right", "Space", "Tab", "Return",
    "Backspace", "Escape", "CapsLock", "Left Shift", "Right Shift", "Left Ctrl", "Right Ctrl", "Left Alt",
    "Right Alt", "Insert", "Delete", "Home", "End", "PageUp", "PageDown", "Keypad 0", "Keypad 1", "Keypad 2",
    "Keypad 3", "Keypad 4", "Keypad 5", "Keypad 6", "Keypad 7", "Keypad 8", "Keypad 9", "Keypad Enter", "-", "=",
    "[", "]", "\\", ";", "'", "`", ",", ".", "/", "Keypad +", "Keypad -", "Keypad *", "Keypad /", "Keypad ."};

constexpr std::string_view kPad[] = {"a",         "b",          "x",           "y",
                                                   "back",      "guide",      "start",       "leftstick",
                                                   "rightstick", "leftshoulder", "rightshoulder", "dpup",
                                                   "dpdown",    "dpleft",     "dpright"};

// The sizes are compared first because std::equal reads as many characters from b as a has. The
// cast to unsigned char is needed too: std::tolower is undefined for a negative char.
bool sameText(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// The result points into the fixed list and not into `text`, so it stays valid after the caller's
// string is gone. "f10" gives the list's "F10".
std::optional<std::string_view> canonical(std::span<const std::string_view> names, std::string_view text) {
    for (std::string_view n : names)
        if (sameText(n, text)) return n;
    return std::nullopt;
}

// Built on first use, so it exists whenever it is asked for during start-up. define() assigns into
// this same object: a reference to the table stays good, but pointers to its actions do not.
ActionBindings& definedTable() {
    static ActionBindings table;
    return table;
}

void say(std::string* message, std::string text) {
    if (message) *message = std::move(text);
}

// A name as given, for a message: quoted, control characters escaped, cut short when long, so
// hostile text cannot garble a log line or the screen.
std::string quoted(std::string_view s) {
    constexpr std::size_t kMax = 40;
    std::string out = "\"";
    for (std::size_t i = 0; i < s.size() && i < kMax; ++i) {
        const auto c = static_cast<unsigned char>(s[i]);
        // The quote and the backslash are escaped as well, so the closing quote is unambiguous. A
        // newline (10) becomes \x0A: 10 >> 4 is 0 and 10 & 15 picks 'A'. Bytes from 0x80 up pass
        // unchanged. The limit of 40 counts input bytes, so the output may be longer.
        if (c < 0x20 || c == 0x7f || c == '"' || c == '\\') {
            static const char* hex = "0123456789ABCDEF";
            out += "\\x";
            out += hex[c >> 4];
            out += hex[c & 15];
        } else {
            out += static_cast<char>(c);
        }
    }
    if (s.size() > kMax) out += "...";
    return out + "\"";
}

}  // namespace

std::span<const std::string_view> ActionBindings::keyNames() { return kKeys; }
std::span<const std::string_view> ActionBindings::padNames() { return kPad; }
std::optional<std::string_view> ActionBindings::keyName(std::string_view text) { return canonical(kKeys, text); }
std::optional<std::string_view> ActionBindings::padName(std::string_view text) { return canonical(kPad, text); }
bool ActionBindings::reservedKey(std::string_view key) { return key == "F1" || key == "F5"; }

// Works on a local table, so a throw halfway leaves the previous defaults in place.
void ActionBindings::define(std::vector<ActionBinding> actions) {
    ActionBindings table;
    for (ActionBinding& a : actions) {
        if (a.name.empty() || table.find(a.name)) throw std::invalid_argument("action bindings: name twice or empty: " + a.name);
        std::vector<std::string> keys = std::move(a.keys);
        std::string pad = std::move(a.pad);
        // The action must enter the table unbound. Its keys and button are then set by the replace
        // methods, which check them against the actions added before it.
        a.keys.clear();
        a.pad.clear();
        table.actions_.push_back(a);
        std::string why;
        // Both calls find the action by name, so they have to follow the push_back. The || stops
        // at the first failure, and `why` holds that one's reason.
        if (!table.replaceKeys(a.name, keys, &why) || !table.replacePad(a.name, pad, &why))
            throw std::invalid_argument("action bindings: default of " + a.name + ": " + why);
    }
    definedTable() = std::move(table);
}

const ActionBindings& ActionBindings::defaults() { return definedTable(); }

const ActionBinding* ActionBindings::find(std::string_view action) const {
    for (const ActionBinding& a : actions_)
        if (a.name == action) return &a;
    return nullptr;
}

ActionBinding* ActionBindings::findMutable(std::string_view action) {
    for (ActionBinding& a : actions_)
        if (a.name == action) return &a;
    return nullptr;
}

// Compares exactly, so the key must be in its canonical spelling, as keyName() returns it.
const ActionBinding* ActionBindings::actionOfKey(std::string_view key) const {
    for (const ActionBinding& a : actions_)
        if (std::find(a.keys.begin(), a.keys.end(), key) != a.keys.end()) return &a;
    return nullptr;
}

const ActionBinding* ActionBindings::actionOfPad(std::string_view button) const {
    // An empty pad means no button. Without this test an empty name would match the first action
    // that has none.
    if (button.empty()) return nullptr;
    for (const ActionBinding& a : actions_)
        if (a.pad == button) return &a;
    return nullptr;
}

bool ActionBindings::setKey(std::string_view action, std::string_view key, std::string* message) {
    ActionBinding* b = findMutable(action);
    if (!b) return say(message, "there is no action " + quoted(action)), false;
    const auto name = keyName(key);
    // reservedKey() compares exactly, so it is given the canonical name: "f5" has become "F5" by
    // now. The comma operator drops say()'s void result and returns false.
    if (!name || reservedKey(*name)) return say(message, quoted(key) + " cannot be used; " + b->caption + " keeps " + keysText(*b)), false;
    const ActionBinding* owner = actionOfKey(*name);
    if (owner && owner != b)
        return say(message, std::string(*name) + " is already the key of " + owner->caption + "; " + b->caption + " keeps " +
                                keysText(*b)),
               false;
    // The new key takes first place and the old first key goes; the rest follow unless one equals
    // the new key. With W and Up, setting E gives E and Up, while setting Up gives Up alone. The
    // list grows only when it was empty, so it stays within kMaxKeys.
    std::vector<std::string> keys{std::string(*name)};
    for (std::size_t i = 1; i < b->keys.size(); ++i)
        if (b->keys[i] != *name) keys.push_back(b->keys[i]);
    b->keys = std::move(keys);
    say(message, b->caption + ": " + keysText(*b));
    return true;
}

bool ActionBindings::setPad(std::string_view action, std::string_view button, std::string* message) {
    ActionBinding* b = findMutable(action);
    if (!b) return say(message, "there is no action " + quoted(action)), false;
    // An empty name is not in the list and is refused here; only replacePad() can take a button
    // away.
    const auto name = padName(button);
    const std::string kept = b->pad.empty() ? "no button" : "pad " + b->pad;
    if (!name) return say(message, quoted(button) + " cannot be used; " + b->caption + " keeps " + kept), false;
    const ActionBinding* owner = actionOfPad(*name);
    if (owner && owner != b)
        return say(message, "pad " + std::string(*name) + " is already the button of " + owner->caption + "; " + b->caption +
                                " keeps " + kept),
               false;
    b->pad = std::string(*name);
    say(message, b->caption + ": pad " + b->pad);
    return true;
}

bool ActionBindings::replaceKeys(std::string_view action, const std::vector<std::string>& keys, std::string* message) {
    ActionBinding* b = findMutable(action);
    if (!b) return say(message, "there is no action " + quoted(action)), false;
    if (keys.size() > kMaxKeys) return say(message, "more than " + std::to_string(kMaxKeys) + " keys"), false;
    // Collected apart from the binding, so a fault in the second key does not lose the old ones.
    // An empty list is valid and unbinds the action.
    std::vector<std::string> out;
    for (const std::string& k : keys) {
        const auto name = keyName(k);
        if (!name) return say(message, "there is no key named " + quoted(k)), false;
        if (reservedKey(*name)) return say(message, std::string(*name) + " is kept by the window"), false;
        // Compares canonical names, so "w" and "W" count as the same key given twice.
        if (std::find(out.begin(), out.end(), *name) != out.end()) return say(message, std::string(*name) + " is given twice"), false;
        const ActionBinding* owner = actionOfKey(*name);
        // A key that this action already holds is no clash, so its keys can be given again or in
        // another order.
        if (owner && owner != b) return say(message, std::string(*name) + " is already the key of " + owner->name), false;
        out.emplace_back(*name);
    }
    b->keys = std::move(out);
    return true;
}

bool ActionBindings::replacePad(std::string_view action, std::string_view button, std::string* message) {
    ActionBinding* b = findMutable(action);
    if (!b) return say(message, "there is no action " + quoted(action)), false;
    // Has to come before the name lookup, which would refuse an empty name.
    if (button.empty()) {
        b->pad.clear();
        return true;
    }
    const auto name = padName(button);
    if (!name) return say(message, "there is no gamepad button named " + quoted(button)), false;
    const ActionBinding* owner = actionOfPad(*name);
    if (owner && owner != b) return say(message, std::string(*name) + " is already the button of " + owner->name), false;
    b->pad = std::string(*name);
    return true;
}

std::string ActionBindings::keysText(const ActionBinding& b) {
    // Worded to fit the sentences of setKey(), as in "keeps no key".
    if (b.keys.empty()) return "no key";
    std::string out;
    for (const std::string& k : b.keys) out += (out.empty() ? "" : " / ") + k;
    return out;
}

}  // namespace engine
