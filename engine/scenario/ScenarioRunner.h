#pragma once
// Runs a scenario script against the engine: one command per line, run in order, stopping at the
// first line that fails (an expectation not met) or is wrong (unknown command, bad syntax,
// unknown component or field). See docs/scenarios.md for the language.
//
// The command table is open: addCommand("walk", handler) adds a command, and a name of two words
// ("expect active") takes precedence over its first word alone ("expect").
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/ActionInput.h"
#include "engine/scenario/ScenarioResult.h"
#include "engine/scenario/ScenarioStatus.h"

namespace engine {

class Component;
class GameObject;
struct FieldAccess;

class ScenarioRunner {
public:
    // The words after the command's name; quotes removed ("a b" is one word, "" an empty one).
    using Args = std::vector<std::string>;
    using Handler = std::function<ScenarioStatus(ScenarioRunner&, const Args&)>;

    // Frames a single command may run at most (frames, wait, and the like).
    static constexpr long kMaxFramesPerCommand = 2'000'000;

    ScenarioRunner();

    // Adds or replaces a command. `usage` is shown when the command is given the wrong words.
    void addCommand(std::string name, Handler handler, std::string usage = {});
    bool hasCommand(std::string_view name) const;
    std::vector<std::string> commandNames() const;

    ScenarioResult runFile(const std::filesystem::path& file);
    ScenarioResult runText(std::string_view script, std::string sourceName = "scenario");

    // Splits a line into words: blanks separate, double quotes group (\", \\ and \n inside), and a
    // '#' outside quotes starts a comment. Nullopt (with `error`) for an unterminated quote.
    static std::optional<Args> tokenize(std::string_view line, std::string* error = nullptr);

    // ---- for command handlers ----
    float step() const { return step_; }
    // Sets the real seconds per frame; false (and no change) unless 0 < seconds <= 1 and it is
    // a normal number.
    bool setStep(float seconds);
    // Runs n frames of the current step. Past the frame budget it throws std::length_error,
    // which fails the command under way.
    void runFrames(long n);
    // Frames a whole run of this runner may take at most (no limit unless set): lets a fuzzer or
    // a soak run any script in bounded time.
    void setFrameBudget(long frames) { budget_ = frames; }
    long framesRun() const { return frames_; }
    // The usage text of the command being run (for error messages).
    const std::string& usage() const { return usage_; }

    // "Type" names the only active component of that type name in the scene (kept objects too);
    // "Object/Type" the one on the object of that name, active or not.
    Component* resolveComponent(std::string_view which, std::string* error) const;
    // "Target.member" split into the target and the member, nullopt when there is no dot.
    static std::optional<std::pair<std::string, std::string>> splitMember(std::string_view memberPath);
    // An object by name: active ones only, or any (inactive too).
    static GameObject* findObject(std::string_view name, bool activeOnly);

    // Compares a found value with an expected one: as numbers when both read as numbers, as
    // booleans when both read as booleans, as text otherwise (== and != only). Nullopt for an
    // unknown operator or an order asked of texts.
    static std::optional<bool> compare(std::string_view found, std::string_view op, std::string_view expected,
                                       std::string* error);
    // Parses a duration "90", "2.5s", "15m", "24h" into seconds.
    static std::optional<double> parseDuration(std::string_view text);

private:
    struct Command {
        Handler handler;
        std::string usage;
    };
    void addStandardCommands();
    void addStoreCommands();
    void addUiCommands();      // press, tap, expect active|inactive|text
    void addMotionCommands();  // walk, walk_to, look, look_at
    void addServiceCommands(); // ads, network
    void addReplayCommands();  // reset, load now, seed, settings, canvas, stick, turn, hotkey, key, field, ...

    std::map<std::string, Command, std::less<>> commands_;
    float step_ = 1.0f / 60.0f;
    long frames_ = 0;
    long budget_ = std::numeric_limits<long>::max();
    double realSeconds_ = 0;
    std::string usage_;
    ActionInput keys_;  // `key press` and `pad press` go through the bindings in force
};

}  // namespace engine
