// The commands a recorded game is written in (ScenarioRecorder): a fresh start with the
// settings, saved state, seed, clock and canvas of the recording, then the player's input as it
// reached the game, through PlayerInput as the window's input does. Also `key press` and
// `pad press`, which press a key or gamepad button through the bindings in force.
#include <chrono>
#include <memory>

#include "engine/config/ActionBindings.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Reflection.h"
#include "engine/input/PlayerInput.h"
#include "engine/scenario/ScenarioRunner.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/ui/Canvas.h"

namespace engine {

using reflect_detail::toText;

namespace {

// Handlers answer with fail() when the script itself is wrong, such as a bad word or an unknown
// name, and with failed(), which takes what was expected and what was found, when the game is not
// in the state the line needs.
ScenarioStatus usageError(const ScenarioRunner& r) { return ScenarioStatus::fail("usage: " + r.usage()); }

// Gives nothing for text that is not a number or lies beyond a billion either way, so callers can
// treat both as a usage error. The range is tested on the double, before narrowing to float.
std::optional<float> number(const std::string& s) {
    const auto v = reflect_detail::parseDouble(s);
    if (!v || *v < -1e9 || *v > 1e9) return std::nullopt;
    return static_cast<float>(*v);
}

// The store `store memory` puts the run on: it lives to the end of the process, since scenes
// unloaded after the run may still write to it.
std::unique_ptr<Store>& memoryStore() {
    static std::unique_ptr<Store> store;
    return store;
}

// Shared shape for commands that take two numbers and hand them to an effect that reports success
// as a bool. The size is tested before a[0] and a[1] are read, so a line with too few words ends
// in a usage error and not in a read past the end.
ScenarioStatus both(ScenarioRunner& r, const ScenarioRunner::Args& a, bool (*effect)(float, float), const char* what) {
    const auto x = a.size() == 2 ? number(a[0]) : std::nullopt;
    const auto y = a.size() == 2 ? number(a[1]) : std::nullopt;
    if (!x || !y) return usageError(r);
    if (!effect(*x, *y)) return ScenarioStatus::failed(what, "nothing there to take it");
    return ScenarioStatus::ok();
}

}  // namespace

// Registers each command under its name, which may be two words, with a handler and a help text.
// The handlers check their words before they change anything, so a malformed line leaves the game
// as it was. Where PlayerInput reports that an action found no target, the handler fails the line,
// so a replay that has drifted from its recording stops there and not at some later check.
void ScenarioRunner::addReplayCommands() {
    addCommand(
        "reset",
        [](ScenarioRunner& r, const Args& a) {
            if (!a.empty()) return usageError(r);
            Engine::reset();
            return ScenarioStatus::ok();
        },
        "reset  (every scene ends, the kept one too; time and class-wide values start afresh)");

    addCommand(
        "load now",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            Engine& e = Engine::get();
            // A number is tried first, so "2" means index 2 even if a scene bears that name.
            // Either way the index must pass sceneExists() before anything is loaded.
            std::optional<int> index = reflect_detail::parseInt(a[0]);
            if (!index) index = e.indexOfScene(a[0]);
            if (!index || !e.sceneExists(*index)) return ScenarioStatus::fail("there is no scene \"" + a[0] + "\"");
            e.loadSceneNow(*index);
            return ScenarioStatus::ok();
        },
        "load now INDEX|NAME  (at once, as the game's start-up loads its first scene)");

    addCommand(
        "seed",
        [](ScenarioRunner& r, const Args& a) {
            std::uint64_t n = 0;
            // 20 digits is the length of the largest 64-bit value, 18446744073709551615. The empty
            // word is refused here because the loop below would accept it as 0.
            if (a.size() != 1 || a[0].empty() || a[0].size() > 20) return usageError(r);
            for (const char c : a[0]) {
                if (c < '0' || c > '9') return usageError(r);
                const auto digit = static_cast<std::uint64_t>(c - '0');
                // Tests before multiplying, since unsigned overflow would wrap silently. With n at
                // 1844674407370955161, a digit of 5 gives a limit of that same number and passes,
                // reaching the maximum; a digit of 6 lowers the limit by one and is refused.
                if (n > (UINT64_MAX - digit) / 10) return usageError(r);
                n = n * 10 + digit;
            }
            Random::seed(n);
            return ScenarioStatus::ok();
        },
        "seed N  (the random source starts again from seed N)");

    addCommand(
        "settings",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            std::vector<std::string> messages;
            const Settings s = Settings::fromText(a[0], "the settings of the scenario", &messages);
            // One message is enough to stop: the settings in force are replaced only by a text
            // that was read without complaint, and the first message is the one reported.
            if (!messages.empty()) return ScenarioStatus::fail(messages.front());
            Settings::use(s);
            return ScenarioStatus::ok();
        },
        "settings \"TOML\"  (the settings in force, as a settings file would give them)");

    addCommand(
        "assist",
        [](ScenarioRunner& r, const Args& a) {
            // Applied when a day is built: switch it before the `load`.
            if (a.size() != 1 || (a[0] != "on" && a[0] != "off")) return usageError(r);
            // Changes this one field of the settings in force, so a later `settings` line, which
            // brings a whole set, overrides it.
            Settings::current().assist = a[0] == "on";
            return ScenarioStatus::ok();
        },
        "assist on|off  (the assist setting in force from the next scene built)");

    addCommand(
        "store memory",
        [](ScenarioRunner& r, const Args& a) {
            if (!a.empty()) return usageError(r);
            auto fresh = Store::inMemory();
            // Prefs moves to the new store before the next line gives up the old one. If `store
            // memory` is run twice, the second assignment destroys the first store, and the other
            // order would leave Prefs pointing at it for a moment.
            Prefs::use(fresh.get());
            memoryStore() = std::move(fresh);
            return ScenarioStatus::ok();
        },
        "store memory  (the rest of the run plays on an empty store in memory: no saved game is touched)");

    addCommand(
        "store set_text",
        [](ScenarioRunner& r, const Args& a) {
            // The key must not be empty, but the value may be: an empty text is a value like any
            // other.
            if (a.size() != 2 || a[0].empty()) return usageError(r);
            Prefs::setString(a[0], a[1]);
            return ScenarioStatus::ok();
        },
        "store set_text KEY VALUE  (a text, even one that reads as a number)");

    addCommand(
        "canvas",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 2) return usageError(r);
            // A word that is not a whole number becomes 0, so the w < 1 and h < 1 tests below
            // refuse it along with zero and negative sizes.
            const int w = reflect_detail::parseInt(a[0]).value_or(0);
            const int h = reflect_detail::parseInt(a[1]).value_or(0);
            if (w < 1 || h < 1 || w > 100000 || h > 100000) return usageError(r);
            Canvas::fitTo(static_cast<float>(w), static_cast<float>(h));
            return ScenarioStatus::ok();
        },
        "canvas WIDTH HEIGHT  (the canvas takes the shape of a window of that many pixels)");

    addCommand(
        "stick",
        [](ScenarioRunner& r, const Args& a) {
            const auto x = a.size() == 2 ? number(a[0]) : std::nullopt;
            const auto y = a.size() == 2 ? number(a[1]) : std::nullopt;
            if (!x || !y) return usageError(r);
            // Asked beforehand because the stick call below gives this handler no result to judge
            // by.
            if (!PlayerInput::activeJoystick()) return ScenarioStatus::failed("an active Joystick in the scene", "none");
            PlayerInput::stick(*x, *y);
            return ScenarioStatus::ok();
        },
        "stick X Y  (the joystick's axes, -1..1; 0 0 lets go)");

    addCommand(
        "turn",
        [](ScenarioRunner& r, const Args& a) {
            // Here y is the yaw, the first word, and p the pitch, the second; y is not a vertical
            // axis as it is in `stick`.
            const auto y = a.size() == 2 ? number(a[0]) : std::nullopt;
            const auto p = a.size() == 2 ? number(a[1]) : std::nullopt;
            if (!y || !p) return usageError(r);
            if (!PlayerInput::turn(*y, *p)) return ScenarioStatus::failed("the view to turn", "it stands still (frozen, covered or no player)");
            return ScenarioStatus::ok();
        },
        "turn YAW PITCH  (degrees, as a drag turns the view; positive pitch looks down)");

    addCommand(
        "hotkey",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            if (!PlayerInput::pressHotkey(a[0])) return ScenarioStatus::failed("a button on show for " + a[0], "none");
            return ScenarioStatus::ok();
        },
        "hotkey ACTION  (clicks the button on show whose hotkey is ACTION)");

    addCommand(
        "focus lost",
        [](ScenarioRunner& r, const Args& a) {
            if (!a.empty()) return usageError(r);
            if (!PlayerInput::focusLost()) return ScenarioStatus::failed("a button to click on focus loss", "none");
            return ScenarioStatus::ok();
        },
        "focus lost  (the window lost its focus: the button marked for it is clicked)");

    // A false result means that the press changed no focus, which both() reports as a failed line.
    addCommand(
        "field focus", [](ScenarioRunner& r, const Args& a) { return both(r, a, &PlayerInput::focusFieldAt, "a change of the focused field"); },
        "field focus X Y  (a press at a canvas point focuses the input field there, or none)");
    addCommand(
        "field type",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            // The text arrives as one word, so typed text with spaces has to be quoted in the
            // script, as the recorder does.
            if (!PlayerInput::typeText(a[0])) return ScenarioStatus::failed("a focused input field", "none");
            return ScenarioStatus::ok();
        },
        "field type TEXT");
    addCommand(
        "field backspace",
        [](ScenarioRunner& r, const Args& a) {
            if (!a.empty()) return usageError(r);
            if (!PlayerInput::backspace()) return ScenarioStatus::failed("a focused input field", "none");
            return ScenarioStatus::ok();
        },
        "field backspace");
    addCommand(
        "field done",
        [](ScenarioRunner& r, const Args& a) {
            if (!a.empty()) return usageError(r);
            if (!PlayerInput::endTyping()) return ScenarioStatus::failed("a focused input field", "none");
            return ScenarioStatus::ok();
        },
        "field done");

    addCommand(
        "expect position",
        [](ScenarioRunner& r, const Args& a) {
            // For `expect position "Door" "1 2 3" within 0.5` the four words are Door, 1 2 3,
            // within and 0.5. Coordinates without quotes would make six words and be refused.
            if (a.size() != 4 || a[2] != "within") return usageError(r);
            const auto want = reflect_detail::parseVec3(a[1]);
            // An unreadable distance becomes -1, so one test refuses it together with negative
            // ones. Zero is allowed and asks for the exact place.
            const double reach = reflect_detail::parseDouble(a[3]).value_or(-1.0);
            if (!want || reach < 0) return usageError(r);
            GameObject* g = findObject(a[0], true);
            // The second lookup runs only if the first finds nothing, so an object found with true
            // wins over one of the same name found with false.
            if (!g) g = findObject(a[0], false);
            if (!g) return ScenarioStatus::fail("there is no object named \"" + a[0] + "\"");
            const Vec3 p = g->transform().position();
            // Straight-line distance, with the limit itself included: an object 3 off in x and 4
            // off in z is 5 away, so it passes within 5 and fails within 4.9.
            if (glm::length(p - *want) <= reach) return ScenarioStatus::ok();
            return ScenarioStatus::failed(a[0] + " within " + a[3] + " of (" + toText(*want) + ")",
                                          "it at (" + toText(p) + ")");
        },
        "expect position OBJECT \"X Y Z\" within UNITS  (where the object stands in the world)");

    addCommand(
        "key press",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            const auto name = ActionBindings::keyName(a[0]);
            if (!name) return ScenarioStatus::fail("there is no key named \"" + a[0] + "\"");
            // Both halves happen in the one command, so no key is left held down for the lines
            // that follow. The name was resolved above, so an unknown key stops the line before
            // any press.
            r.keys_.keyDown(*name);
            r.keys_.keyUp(*name);
            return ScenarioStatus::ok();
        },
        "key press NAME  (down and up, through the bindings in force)");
    addCommand(
        "pad press",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            const auto name = ActionBindings::padName(a[0]);
            if (!name) return ScenarioStatus::fail("there is no gamepad button named \"" + a[0] + "\"");
            // Same pairing as `key press`, with names looked up among the gamepad buttons, so a
            // keyboard name that is not also a button name is refused.
            r.keys_.padDown(*name);
            r.keys_.padUp(*name);
            return ScenarioStatus::ok();
        },
        "pad press NAME  (down and up, through the bindings in force)");
}

}  // namespace engine
