/*
 * Parses a scenario script line by line, looks each command up in a table and runs its handler,
 * stopping at the first line that does not succeed. The handlers registered here drive the engine:
 * they load scenes, run frames, read and write component members through reflection, and work on
 * the clock, the log and the preferences. A handler reports back with a status, which the run
 * turns into a result with the line and the values concerned. Frame and time totals live in the
 * runner and carry over from one script to the next.
 */
#include "engine/scenario/ScenarioRunner.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Reflection.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/store/Prefs.h"
#include "engine/store/StoredTime.h"

namespace engine {

namespace {

// This is 4,194,304 bytes. A file of exactly that size is still accepted, and text handed straight
// to runText is not measured.
constexpr std::uintmax_t kMaxScriptBytes = 4u << 20;
// About a hundred years, 3,162,240,000 seconds. The bound keeps the rounding and the cast in
// "clock advance" well inside a 64-bit count, even when expressed in nanoseconds.
constexpr double kMaxClockShift = 100.0 * 366 * 24 * 3600;

// Text made up of blanks alone gives an empty string; without that early return the npos positions
// would go into substr.
std::string trim(std::string_view s) {
    const auto b = s.find_first_not_of(" \t\r\n");
    if (b == std::string_view::npos) return {};
    const auto e = s.find_last_not_of(" \t\r\n");
    return std::string(s.substr(b, e - b + 1));
}

// An empty list reads "none", so messages such as "(fields: none)" stay complete.
std::string joinNames(const std::vector<std::string>& names) {
    std::string out;
    for (const auto& n : names) out += (out.empty() ? "" : ", ") + n;
    return out.empty() ? "none" : out;
}

std::string printable(std::string_view s) { return Log::printable(s); }

std::string withQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Joins the matches of both scenes, because resolveComponent judges by the count: one match in
// each scene makes a bare type name ambiguous.
std::vector<Component*> activeComponentsNamed(std::string_view type) {
    Engine& e = Engine::get();
    auto out = e.activeScene().findComponentsByTypeName(type);
    auto kept = e.persistentScene().findComponentsByTypeName(type);
    out.insert(out.end(), kept.begin(), kept.end());
    return out;
}

}  // namespace

// ---------------------------------------------------------------------------------------------

std::string ScenarioResult::message() const {
    // A line of 0 means the failure belongs to no script line, for instance a file that could not
    // be read, so the source stands alone. Otherwise it reads like "door.txt:3".
    std::string where = source + (line > 0 ? ":" + std::to_string(line) : std::string());
    if (passed) return where + ": passed (" + std::to_string(frames) + " frames)";
    std::string out = where + ": ";
    if (!text.empty()) out += printable(text) + ": ";
    // A script error carries one error text, while an unmet expectation carries a pair of values,
    // so the two are worded differently.
    if (scriptError) out += printable(error);
    else out += "expected " + printable(expected) + ", found " + printable(found);
    return out;
}

// ---------------------------------------------------------------------------------------------

ScenarioRunner::ScenarioRunner() { addStandardCommands(); }

namespace {
// Returns -1 for anything that is not a hex digit, which lets tokenize test both digits before it
// consumes a \x escape.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

// The smallest normal float still passes, so commands that wait also compare duration divided by
// step with the frame cap.
bool ScenarioRunner::setStep(float seconds) {
    // A zero, subnormal or non-finite step would make every frame count of a wait or a walk
    // meaningless (or overflow it).
    if (!std::isnormal(seconds) || seconds < 0 || seconds > 1) return false;
    step_ = seconds;
    return true;
}

void ScenarioRunner::addCommand(std::string name, Handler handler, std::string usage) {
    // The name has to be copied here, before the next line moves it into the map key.
    if (usage.empty()) usage = name;
    commands_[std::move(name)] = Command{std::move(handler), std::move(usage)};
}

// The map's transparent comparison lets a string_view be looked up without building a string.
bool ScenarioRunner::hasCommand(std::string_view name) const { return commands_.find(name) != commands_.end(); }

// The names come out in the map's sorted order, not in the order they were added.
std::vector<std::string> ScenarioRunner::commandNames() const {
    std::vector<std::string> out;
    for (const auto& [name, c] : commands_) out.push_back(name);
    return out;
}

// The outer loop finds the start of a word and the inner one consumes it. For example, call A.b "x
// y" # note gives the three words call, A.b and x y. A line with blanks or a comment alone gives
// an empty list, which is not an error.
std::optional<ScenarioRunner::Args> ScenarioRunner::tokenize(std::string_view line, std::string* error) {
    Args out;
    std::size_t i = 0;
    auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; };
    while (i < line.size()) {
        if (blank(line[i])) {
            ++i;
            continue;
        }
        // Tested only where a word would start, so the # in a#b is an ordinary character of that
        // word.
        if (line[i] == '#') break;
        std::string word;
        bool inQuotes = false;
        while (i < line.size() && (inQuotes || !blank(line[i]))) {
            const char c = line[i];
            // A quote switches the mode without ending the word, so ab"c d"e is the single word
            // abc de. A bare pair of quotes still reaches the push below and yields an empty word.
            if (c == '"') {
                inQuotes = !inQuotes;
                ++i;
            } else if (inQuotes && c == '\\' && i + 1 < line.size() && (line[i + 1] == '"' || line[i + 1] == '\\')) {
                word += line[i + 1];
                i += 2;
            } else if (inQuotes && c == '\\' && i + 1 < line.size() && line[i + 1] == 'n') {
                word += '\n';  // a line break, for texts of more than one line
                i += 2;
            } else if (inQuotes && c == '\\' && i + 3 < line.size() && line[i + 1] == 'x' && hexDigit(line[i + 2]) >= 0 &&
                       hexDigit(line[i + 3]) >= 0) {
                // For example, \x41 gives 4 * 16 + 1 = 65, the letter A. Both digits must be
                // present and valid, otherwise the backslash is kept as text.
                word += static_cast<char>(hexDigit(line[i + 2]) * 16 + hexDigit(line[i + 3]));  // any byte
                i += 4;
            } else {
                // Backslashes outside quotes, and escapes not handled above, land here and stay in
                // the word unchanged.
                word += c;
                ++i;
            }
        }
        if (inQuotes) {
            if (error) *error = "a quote is not closed";
            return std::nullopt;
        }
        out.push_back(std::move(word));
    }
    return out;
}

void ScenarioRunner::runFrames(long n) {
    Engine& e = Engine::get();
    for (long i = 0; i < n; ++i) {
        // The test comes before the tick, so a budget of 100 allows exactly 100 frames and the
        // 101st throws. The total covers the runner's whole life, not one script.
        if (frames_ >= budget_)
            throw std::length_error("the run has used its budget of " + std::to_string(budget_) + " frames");
        e.tick(step_);
        // Counted after the tick returns, so a frame whose tick throws is not included.
        ++frames_;
        // Adds the step in force at this frame, which keeps the sum right when a script changes
        // the step halfway.
        realSeconds_ += step_;
    }
}

ScenarioResult ScenarioRunner::runFile(const std::filesystem::path& file) {
    ScenarioResult r;
    r.source = file.filename().string();
    // The error_code overloads report a missing or unreadable path through ec instead of throwing,
    // so the caller gets a failed result and no filesystem exception.
    std::error_code ec;
    const bool regular = std::filesystem::is_regular_file(file, ec);
    const auto size = regular ? std::filesystem::file_size(file, ec) : 0;
    std::ifstream in(file, std::ios::binary);
    if (!regular || ec || !in) {
        r.passed = false;
        r.scriptError = true;
        r.error = "cannot read the scenario file " + printable(file.string());
        return r;
    }
    // The size is checked before the content is read, so an oversized file is not loaded into
    // memory.
    if (size > kMaxScriptBytes) {
        r.passed = false;
        r.scriptError = true;
        r.error = "the scenario file is too large (" + std::to_string(size) + " bytes)";
        return r;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return runText(text.str(), r.source);
}

ScenarioResult ScenarioRunner::runText(std::string_view script, std::string sourceName) {
    ScenarioResult r;
    r.source = std::move(sourceName);
    const long framesAtStart = frames_;
    const double realAtStart = realSeconds_;
    int lineNo = 0;
    std::size_t pos = 0;
    // The <= lets a last line without a newline be handled, and setting pos to size + 1 ends the
    // loop. For "a\nb" (size 3), pos goes 0, 2, 4. A trailing newline adds one empty line, which
    // is skipped.
    while (pos <= script.size()) {
        const auto nl = script.find('\n', pos);
        const std::string_view raw = script.substr(pos, nl == std::string_view::npos ? std::string_view::npos : nl - pos);
        pos = nl == std::string_view::npos ? script.size() + 1 : nl + 1;
        // Counts blank and comment lines too, so the number reported matches the one an editor
        // shows.
        ++lineNo;

        std::string tokError;
        auto words = tokenize(raw, &tokError);
        ScenarioStatus status;
        if (!words) {
            status = ScenarioStatus::fail("syntax error: " + tokError);
        } else if (words->empty()) {
            continue;
        } else {
            // The two-word name is tried first. With expect log "x", "expect log" matches and two
            // words are dropped; with expect A.b == 1, "expect A.b" is unknown, so "expect"
            // matches and A.b stays an argument.
            const Command* cmd = nullptr;
            std::size_t used = 0;
            if (words->size() >= 2) {
                auto it = commands_.find((*words)[0] + " " + (*words)[1]);
                if (it != commands_.end()) {
                    cmd = &it->second;
                    used = 2;
                }
            }
            if (!cmd) {
                auto it = commands_.find((*words)[0]);
                if (it != commands_.end()) {
                    cmd = &it->second;
                    used = 1;
                }
            }
            if (!cmd) {
                std::string known;
                std::string name = (*words)[0];
                // Suggests the two-word commands that begin with this word: a lone "clock" lists
                // clock advance, clock expect and clock set. The added space keeps "clo" from
                // matching them.
                for (const auto& [n, c] : commands_)
                    if (n.rfind(name + " ", 0) == 0) known += (known.empty() ? "" : ", ") + n;
                status = ScenarioStatus::fail("unknown command '" + name + "'" +
                                              (known.empty() ? std::string() : " (did you mean one of: " + known + ")"));
            } else {
                const Args args(words->begin() + static_cast<long>(used), words->end());
                // Must be set before the handler runs, since handlers build their usage errors
                // from it.
                usage_ = cmd->usage;
                // Exceptions derived from std::exception, including the one runFrames throws when
                // the budget is spent, become an error on this script line, so the run still
                // returns a result.
                try {
                    status = cmd->handler(*this, args);
                } catch (const std::exception& ex) {
                    status = ScenarioStatus::fail(std::string("the command stopped with an error: ") + ex.what());
                }
            }
        }
        // Whatever the earlier lines changed in the engine stays changed; nothing is rolled back
        // when a line fails.
        if (!status.isOk()) {
            r.passed = false;
            r.scriptError = status.kind == ScenarioStatus::Kind::Error;
            r.line = lineNo;
            r.text = trim(raw);
            r.expected = status.expected;
            r.found = status.found;
            r.error = status.error;
            break;
        }
    }
    // The members run on across scripts, so the differences from the start give this run's own
    // share.
    r.frames = frames_ - framesAtStart;
    r.realSeconds = realSeconds_ - realAtStart;
    return r;
}

// ---- look-ups ---------------------------------------------------------------------------------

std::optional<std::pair<std::string, std::string>> ScenarioRunner::splitMember(std::string_view memberPath) {
    // Splitting at the last dot lets the target contain dots: Crate.01/Box.open gives Crate.01/Box
    // and open. A dot at either end leaves one side empty and is refused.
    const auto dot = memberPath.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == memberPath.size()) return std::nullopt;
    return std::make_pair(std::string(memberPath.substr(0, dot)), std::string(memberPath.substr(dot + 1)));
}

GameObject* ScenarioRunner::findObject(std::string_view name, bool activeOnly) {
    Engine& e = Engine::get();
    // The active scene is searched first, so its object wins when both scenes hold one of the same
    // name.
    for (Scene* s : {&e.activeScene(), &e.persistentScene()})
        if (GameObject* g = activeOnly ? s->find(name) : s->findAny(name)) return g;
    return nullptr;
}

Component* ScenarioRunner::resolveComponent(std::string_view which, std::string* error) const {
    // The lambda returns nullptr, so each failing path can record its message and return in one
    // statement. A null error pointer is allowed.
    auto setError = [&](std::string m) {
        if (error) *error = std::move(m);
        return nullptr;
    };
    // The last slash divides the two, so an object name may contain slashes itself: A/B/C means
    // component C on object A/B.
    const auto slash = which.rfind('/');
    if (slash != std::string_view::npos) {
        const std::string_view objectName = which.substr(0, slash);
        const std::string_view type = which.substr(slash + 1);
        if (objectName.empty() || type.empty()) return setError("'" + std::string(which) + "' is not Object/Component");
        GameObject* g = findObject(objectName, false);
        if (!g) return setError("there is no object named " + withQuotes(objectName));
        Component* c = g->componentByTypeName(type);
        if (!c) {
            // Lists what the object does have, so a misspelt component can be corrected from the
            // message.
            std::vector<std::string> names;
            for (const auto& comp : g->components()) names.emplace_back(comp->typeName());
            return setError("object " + withQuotes(objectName) + " has no " + std::string(type) +
                            " component (it has: " + joinNames(names) + ")");
        }
        return c;
    }
    if (which.empty()) return setError("a component name is missing");
    auto found = activeComponentsNamed(which);
    if (found.empty()) return setError("there is no active " + std::string(which) + " component in the scene");
    // Picking one of several would make the script depend on search order, so the caller has to
    // name the object.
    if (found.size() > 1)
        return setError("several " + std::string(which) + " components; name one as Object/" + std::string(which) +
                        ".field");
    return found.front();
}

std::optional<bool> ScenarioRunner::compare(std::string_view found, std::string_view op, std::string_view expected,
                                            std::string* error) {
    static const std::string ops[] = {"==", "!=", "<", "<=", ">", ">="};
    // The operator is checked before the values, so a misspelt one is reported whatever was found.
    if (std::find(std::begin(ops), std::end(ops), op) == std::end(ops)) {
        if (error) *error = "unknown comparison '" + std::string(op) + "' (use ==, !=, <, <=, >, >=)";
        return std::nullopt;
    }
    const auto a = reflect_detail::parseDouble(found);
    const auto b = reflect_detail::parseDouble(expected);
    if (a && b) {
        // The tolerance is 1e-6, scaled up by the larger magnitude once that exceeds 1. Finding
        // 1000000.5 against 1000000 gives a tolerance of about 1 and a difference of 0.5, so they
        // count as equal: == and <= hold, < and > do not.
        const double tol = 1e-6 * std::max({1.0, std::abs(*a), std::abs(*b)});
        const bool eq = std::abs(*a - *b) <= tol;
        if (op == "==") return eq;
        if (op == "!=") return !eq;
        if (op == "<") return *a < *b && !eq;
        if (op == "<=") return *a < *b || eq;
        if (op == ">") return *a > *b && !eq;
        return *a > *b || eq;
    }
    if (op != "==" && op != "!=") {
        if (error) *error = "'" + std::string(op) + "' needs numbers, but found " + withQuotes(found) + " and expected " +
                            withQuotes(expected);
        return std::nullopt;
    }
    const auto ba = reflect_detail::parseBool(found);
    const auto bb = reflect_detail::parseBool(expected);
    // If just one side reads as a boolean, the texts must match exactly, including case.
    const bool eq = (ba && bb) ? *ba == *bb : found == expected;
    return op == "==" ? eq : !eq;
}

// A suffix sets the unit and plain numbers are seconds: 1.5h is 1.5 * 3600 = 5400. Negative values
// pass through, because "clock advance" accepts them; wait and until refuse them on their own.
std::optional<double> ScenarioRunner::parseDuration(std::string_view text) {
    if (text.empty()) return std::nullopt;
    double unit = 1;
    switch (text.back()) {
        case 's': unit = 1; text.remove_suffix(1); break;
        case 'm': unit = 60; text.remove_suffix(1); break;
        case 'h': unit = 3600; text.remove_suffix(1); break;
        case 'd': unit = 86400; text.remove_suffix(1); break;
        default: break;
    }
    auto v = reflect_detail::parseDouble(text);
    // Tests the product, not just the number, since multiplying by the unit can overflow to
    // infinity.
    if (!v || !std::isfinite(*v * unit)) return std::nullopt;
    return *v * unit;
}

// ---- the standard commands ---------------------------------------------------------------------

namespace {

ScenarioStatus usageError(const ScenarioRunner& r) { return ScenarioStatus::fail("usage: " + r.usage()); }

// Resolves "Target.member" to a component and the member name.
ScenarioStatus resolveMember(const ScenarioRunner& r, const std::string& memberPath, Component*& component,
                             std::string& member) {
    // On failure member is left as it was and component may be null, so callers must check the
    // status before using either.
    auto parts = ScenarioRunner::splitMember(memberPath);
    if (!parts) return ScenarioStatus::fail("'" + memberPath + "' is not Component.member or Object/Component.member");
    std::string error;
    component = r.resolveComponent(parts->first, &error);
    if (!component) return ScenarioStatus::fail(error);
    member = parts->second;
    return ScenarioStatus::ok();
}

ScenarioStatus findField(const ScenarioRunner& r, const std::string& memberPath, Reflection& reflection,
                         const FieldAccess*& field, Component** owner = nullptr) {
    Component* c = nullptr;
    std::string name;
    if (auto s = resolveMember(r, memberPath, c, name); !s.isOk()) return s;
    // The caller supplies the Reflection because the field pointer is looked up in it: it must
    // live, unassigned, for as long as the field is used.
    reflection = c->reflection();
    field = reflection.findField(name);
    if (!field) {
        std::vector<std::string> names;
        for (const auto& f : reflection.fields) names.push_back(f.name);
        return ScenarioStatus::fail(std::string(c->typeName()) + " has no field " + name + " (fields: " +
                                    joinNames(names) + ")");
    }
    if (owner) *owner = c;
    return ScenarioStatus::ok();
}

// Turns negative numbers into nullopt, so a caller needs one test for both bad text and a bad
// range.
std::optional<long> parseCount(const std::string& s) {
    auto v = reflect_detail::parseInt(s);
    if (!v || *v < 0) return std::nullopt;
    return *v;
}

}  // namespace

void ScenarioRunner::addStandardCommands() {
    addCommand(
        "load",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            Engine& e = Engine::get();
            // A number is taken as a build index and the name is not tried afterwards, so a scene
            // whose name is a number can be loaded by index alone.
            std::optional<int> index = reflect_detail::parseInt(a[0]);
            if (!index) index = e.indexOfScene(a[0]);
            if (!index || !e.sceneExists(*index)) {
                std::vector<std::string> names;
                for (int i = 0; i < e.sceneCount(); ++i) names.push_back(std::to_string(i) + " " + e.sceneName(i));
                return ScenarioStatus::fail("there is no scene " + withQuotes(a[0]) + " (build list: " + joinNames(names) +
                                            ")");
            }
            e.loadScene(*index);
            return ScenarioStatus::ok();
        },
        "load INDEX|NAME");

    addCommand(
        "frames",
        [](ScenarioRunner& r, const Args& a) {
            auto n = a.size() == 1 ? parseCount(a[0]) : std::nullopt;
            // Zero is valid and runs nothing.
            if (!n || *n > kMaxFramesPerCommand) return usageError(r);
            r.runFrames(*n);
            return ScenarioStatus::ok();
        },
        "frames N (0 to 2000000)");

    addCommand(
        "wait",
        [](ScenarioRunner& r, const Args& a) {
            auto s = a.size() == 1 ? parseDuration(a[0]) : std::nullopt;
            if (!s || *s < 0) return usageError(r);
            // Refuses a wait that cannot fit before running any of it. At the default step of
            // 1/60, 9h needs about 1,944,000 frames and passes, while 10h needs about 2,160,000
            // and fails.
            if (*s / r.step() > static_cast<double>(kMaxFramesPerCommand))
                return ScenarioStatus::fail("a wait of " + a[0] + " is more than " +
                                            std::to_string(kMaxFramesPerCommand) + " frames at the current step");
            const double start = Time::unscaledTime();
            long n = 0;
            // Measured in unscaled time, so a time scale of 0 does not stall the wait. The 1e-9
            // avoids an extra frame when summed steps fall a hair short, and the count ends the
            // loop even if the time does not advance as expected.
            while (Time::unscaledTime() - start < *s - 1e-9 && n < kMaxFramesPerCommand) {
                r.runFrames(1);
                ++n;
            }
            return ScenarioStatus::ok();
        },
        "wait SECONDS (real time; also 90s, 2m, 1h)");

    addCommand(
        "step",
        [](ScenarioRunner& r, const Args& a) {
            auto s = a.size() == 1 ? reflect_detail::parseDouble(a[0]) : std::nullopt;
            // The value is narrowed to float before the check, so setStep judges the number that
            // will be stored; one too small for a float becomes 0 and is refused.
            if (!s || !r.setStep(static_cast<float>(*s))) return usageError(r);
            return ScenarioStatus::ok();
        },
        "step SECONDS (more than 0, at most 1)");

    addCommand(
        "timescale",
        [](ScenarioRunner& r, const Args& a) {
            auto s = a.size() == 1 ? reflect_detail::parseDouble(a[0]) : std::nullopt;
            if (!s || *s < 0 || *s > 100) return usageError(r);
            Time::setTimeScale(static_cast<float>(*s));
            return ScenarioStatus::ok();
        },
        "timescale SCALE (0 to 100)");

    addCommand(
        "call",
        [](ScenarioRunner& r, const Args& a) {
            if (a.empty() || a.size() > 2) return usageError(r);
            Component* c = nullptr;
            std::string op;
            if (auto s = resolveMember(r, a[0], c, op); !s.isOk()) return s;
            Reflection refl = c->reflection();
            // The operation is looked up in refl, which therefore stays in scope until the call
            // has been made.
            const OperationAccess* access = refl.findOperation(op);
            if (!access) {
                std::vector<std::string> names;
                for (const auto& o : refl.operations) names.push_back(o.name);
                return ScenarioStatus::fail(std::string(c->typeName()) + " has no operation " + op +
                                            " (operations: " + joinNames(names) + ")");
            }
            // Skips the member path, leaving zero or one argument for the arity check.
            const std::span<const std::string> args(a.data() + 1, a.size() - 1);
            if (static_cast<int>(args.size()) != access->arity)
                return ScenarioStatus::fail(std::string(c->typeName()) + "." + op + " takes " +
                                            std::to_string(access->arity) + " argument(s), given " +
                                            std::to_string(args.size()));
            if (!access->call(args))
                return ScenarioStatus::fail("'" + args[0] + "' is not a valid argument for " + c->typeName() + "." + op);
            return ScenarioStatus::ok();
        },
        "call Component.operation [ARG]  or  call Object/Component.operation [ARG]");

    addCommand(
        "set",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 2) return usageError(r);
            Reflection refl;
            const FieldAccess* f = nullptr;
            if (auto s = findField(r, a[0], refl, f); !s.isOk()) return s;
            // A field without a setter is read-only, so this test has to come before the setter is
            // called.
            if (!f->set) return ScenarioStatus::fail(a[0] + " is read-only (a " + f->kind + ")");
            if (!f->set(a[1])) return ScenarioStatus::fail(withQuotes(a[1]) + " is not a valid " + f->kind + " for " + a[0]);
            return ScenarioStatus::ok();
        },
        "set Component.field VALUE");

    addCommand(
        "expect",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 3) return usageError(r);
            Reflection refl;
            const FieldAccess* f = nullptr;
            if (auto s = findField(r, a[0], refl, f); !s.isOk()) return s;
            const std::string found = f->get();
            std::string error;
            auto ok = compare(found, a[1], a[2], &error);
            // A comparison that cannot be made is a script error, unlike one that is made and
            // turns out false.
            if (!ok) return ScenarioStatus::fail(error);
            if (*ok) return ScenarioStatus::ok();
            // The operator is shown unless it is ==: expect A.hp < 5 with 7 found reports
            // "expected < 5, found 7".
            return ScenarioStatus::failed(a[1] == "==" ? a[2] : a[1] + " " + a[2], found);
        },
        "expect Component.field OP VALUE  (OP: == != < <= > >=)");

    addCommand(
        "until",
        [](ScenarioRunner& r, const Args& a) {
            // until Component.field OP VALUE within SECONDS
            if (a.size() != 5 || a[3] != "within") return usageError(r);
            auto limit = parseDuration(a[4]);
            if (!limit || *limit < 0) return usageError(r);
            if (*limit / r.step() > static_cast<double>(kMaxFramesPerCommand))
                return ScenarioStatus::fail("a wait of " + a[4] + " is more than " +
                                            std::to_string(kMaxFramesPerCommand) + " frames at the current step");
            const double start = Time::unscaledTime();
            // The component is found again only when the one found last is gone or switched off:
            // searching the scene by type every frame was most of a long wait's cost.
            Ref<Component> held;
            // Declared outside the loop because f is kept from frame to frame and depends on it.
            Reflection refl;
            const FieldAccess* f = nullptr;
            // The condition is tested before the first frame, so one that already holds costs no
            // frames, and within 0 tests exactly once.
            for (long n = 0;; ++n) {
                // A component that vanishes is looked up again by name, so a replacement is picked
                // up; if none is found, the command fails at once instead of waiting out the
                // limit. An inactive object named as Object/Component is looked up each frame and
                // still works.
                if (!held || !held->gameObject().activeInHierarchy()) {
                    Component* c = nullptr;
                    if (auto st = findField(r, a[0], refl, f, &c); !st.isOk()) return st;
                    held = c;
                }
                const std::string found = f->get();
                std::string error;
                auto ok = compare(found, a[1], a[2], &error);
                if (!ok) return ScenarioStatus::fail(error);
                if (*ok) return ScenarioStatus::ok();
                // Checked after the comparison, so the state after the last frame still counts.
                // With a limit of 1 and frames of 0.25 seconds, the field is tested after 0, 1, 2,
                // 3 and 4 frames.
                if (Time::unscaledTime() - start >= *limit - 1e-9 || n >= kMaxFramesPerCommand)
                    return ScenarioStatus::failed((a[1] == "==" ? a[2] : a[1] + " " + a[2]) + " within " + a[4],
                                                  found);
                r.runFrames(1);
            }
        },
        "until Component.field OP VALUE within SECONDS  (runs frames until it holds)");

    addCommand(
        "expect log",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 1) return usageError(r);
            if (Log::contains(a[0])) return ScenarioStatus::ok();
            // An unmet expectation quotes the line count and the last line, which usually shows
            // how far the run got.
            const auto& lines = Log::lines();
            return ScenarioStatus::failed("a log line containing " + withQuotes(a[0]),
                                          lines.empty() ? std::string("an empty log")
                                                        : std::to_string(lines.size()) + " lines, the last " +
                                                              withQuotes(lines.back()));
        },
        "expect log \"TEXT\"");

    addCommand(
        "clock advance",
        [](ScenarioRunner& r, const Args& a) {
            auto s = a.size() == 1 ? parseDuration(a[0]) : std::nullopt;
            // Negative durations are allowed and move the clock back. The range test must precede
            // llround, whose result is rounded to whole seconds: 1.5s advances by 2.
            if (!s || std::abs(*s) > kMaxClockShift) return usageError(r);
            if (!Time::advanceWallClock(std::chrono::seconds(static_cast<long long>(std::llround(*s)))))
                return ScenarioStatus::fail("clock advance " + a[0] + " would take the clock from " +
                                            StoredTime::format(Time::now()) +
                                            " outside the years 1900 to 2261, which it cannot show");
            return ScenarioStatus::ok();
        },
        "clock advance DURATION  (e.g. 30s, 15m, 24h, 2d)");

    addCommand(
        "clock set",
        [](ScenarioRunner& r, const Args& a) {
            auto t = a.size() == 1 ? StoredTime::parse(a[0]) : std::nullopt;
            if (!t) return usageError(r);
            // Captured by value, since the parsed time goes away when the handler returns while
            // the clock source stays installed. That source gives the same instant at each call,
            // so running frames does not move it.
            const auto fixed = *t;
            Time::setWallClock([fixed] { return fixed; });
            return ScenarioStatus::ok();
        },
        "clock set \"YYYY-MM-DD HH:MM:SS\"");

    addCommand(
        "clock expect",
        [](ScenarioRunner& r, const Args& a) {
            // Parsing here only validates, so a malformed time is a usage error and not an unmet
            // expectation. The comparison itself is on text and needs the exact form
            // StoredTime::format produces.
            if (a.size() != 1 || !StoredTime::parse(a[0])) return usageError(r);
            const std::string now = StoredTime::format(Time::now());
            return now == a[0] ? ScenarioStatus::ok() : ScenarioStatus::failed(a[0], now);
        },
        "clock expect \"YYYY-MM-DD HH:MM:SS\"");

    // These groups register after the commands above, so a group that reuses one of their names
    // replaces it.
    addStoreCommands();
    addUiCommands();
    addMotionCommands();
    addServiceCommands();
    addReplayCommands();
}

void ScenarioRunner::addStoreCommands() {
    addCommand(
        "store set",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 2 || a[0].empty()) return usageError(r);
            // The tokenizer has already removed the quotes, so "5" and 5 are both stored as an
            // integer.
            if (auto v = reflect_detail::parseInt(a[1])) Prefs::setInt(a[0], *v);
            else Prefs::setString(a[0], a[1]);
            return ScenarioStatus::ok();
        },
        "store set KEY VALUE");

    addCommand(
        "store expect",
        [](ScenarioRunner& r, const Args& a) {
            if (a.size() != 2 || a[0].empty()) return usageError(r);
            const std::string& key = a[0];
            std::string found;
            bool isInt = false;
            if (!Prefs::hasKey(key)) {
                // Asking with two different defaults tells the types apart: a stored 7 answers 7
                // both times, whereas a key that is not an integer gives back the defaults 0 and
                // 1, which differ.
                found = "no key " + key;
            } else if (Prefs::getInt(key, 0) == Prefs::getInt(key, 1)) {
                isInt = true;
                found = std::to_string(Prefs::getInt(key, 0));
            } else {
                found = withQuotes(Prefs::getString(key));
            }
            const auto want = reflect_detail::parseInt(a[1]);
            // Text is compared with its quotes on, so the "no key" message cannot match an
            // expected value, and a stored string "7" does not satisfy an expected integer 7.
            const bool match = want ? (isInt && found == std::to_string(*want)) : found == withQuotes(a[1]);
            if (match) return ScenarioStatus::ok();
            return ScenarioStatus::failed(key + " = " + (want ? a[1] : withQuotes(a[1])), found);
        },
        "store expect KEY VALUE");

    addCommand(
        "store clear",
        [](ScenarioRunner& r, const Args& a) {
            if (!a.empty()) return usageError(r);
            Prefs::deleteAll();
            return ScenarioStatus::ok();
        },
        "store clear");
}

}  // namespace engine
