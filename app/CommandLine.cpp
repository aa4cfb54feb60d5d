/*
 * Turns argv into an AppOptions with CLI11, then fills in the paths that were not given. The
 * validators judge the raw text of a value while app.parse runs, so a bad one surfaces as a
 * ParseError; errors and --help both leave with an empty result and their code in exitCode. The
 * defaults wait until parsing has succeeded, and the save path is settled before the settings
 * path, which is derived from it.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

#include "engine/core/Log.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <regex>
#include <climits>
#include <cstdio>
#include <cstdlib>

namespace {

// Unset, empty and relative values all come back as an empty path, so callers test only empty(). A
// relative value would make the save folder depend on the working directory.
std::filesystem::path absoluteEnv(const char* name) {
    const char* v = std::getenv(name);
    if (!v || !*v) return {};
    std::filesystem::path p(v);
    return p.is_absolute() ? p : std::filesystem::path();
}

// Whole numbers in plain decimal digits: CLI11 alone would also read 0x10, 0b1 and 0o7.
const CLI::Validator kDecimal(
    [](std::string& v) {
        // all_of is true for an empty string, hence the separate test. Eighteen digits stay below
        // 10^18, which fits in 64 bits, and a sign is refused here, so -1 never reaches the range
        // check.
        const bool ok = !v.empty() && v.size() <= 18 &&
                        std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; });
        // For CLI11 an empty string from a validator means the value is accepted; other text is
        // the error shown. The validators below answer the same way.
        return ok ? std::string() : "must be a whole number in decimal digits (not " + v + ")";
    },
    "N");

// A finite number written in decimal (1, 0.02, .5, 2e-3): no nan, inf or hexadecimal, which
// the range check after it would let through or misread.
const CLI::Validator kFiniteDecimal(
    [](std::string& v) {
        // "5." and ".5" match, a lone "." and a signed number do not. Compiled once, on first use.
        static const std::regex form(R"(([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]{1,3})?)");
        // The length is tested first, so the regex sees at most 40 characters. 1e999 has the right
        // form but strtod turns it into infinity, which isfinite stops.
        const bool ok = v.size() <= 40 && std::regex_match(v, form) && std::isfinite(std::strtod(v.c_str(), nullptr));
        return ok ? std::string() : "must be a decimal number (not " + v + ")";
    },
    "S");

// An empty --save would leave savePath just as it is when the option is missing, and the default
// file would be used without a word.
const CLI::Validator kNotEmpty(
    [](std::string& v) { return v.empty() ? std::string("must name a file (or :memory: to keep nothing)") : std::string(); },
    "PATH");

}  // namespace

// XDG_DATA_HOME wins over HOME. When neither is usable the path is empty, which parseCommandLine
// turns into ":memory:".
std::filesystem::path defaultSavePath() {
    if (auto xdg = absoluteEnv("XDG_DATA_HOME"); !xdg.empty()) return xdg / "tiptoe" / "save.db";
    if (auto home = absoluteEnv("HOME"); !home.empty()) return home / ".local" / "share" / "tiptoe" / "save.db";
    return {};
}

std::optional<AppOptions> parseCommandLine(int argc, const char* const* argv, int& exitCode) {
    AppOptions o;
    CLI::App app{"Tiptoe: a first-person stealth game. With no option it opens the game window.", "tiptoe"};
    app.add_flag("--headless", o.headless, "Run without window or sound: each scene of the build list (or the one "
                                           "given) for --frames frames, one line per scene");
    app.add_option("--scenario", o.scenario, "Run a scenario script headless; exit 0 when it passes, 1 when not")
        ->check(CLI::ExistingFile);
    auto* scene = app.add_option("--scene", o.scene, "Start in the scene of this name (e.g. practice)");
    // Exclusion in CLI11 works both ways. As --house excludes both of these, at most one option
    // naming the start scene gets through.
    auto* level = app.add_option("--level", o.level, "Start in the scene of this build index")->check(kDecimal)->check(CLI::Range(0, 1000))->excludes(scene);
    app.add_option("--house", o.house, "Play this house file (docs/houses.md) on a throwaway copy of the saved state; "
                                       "F5 in the window reloads it")
        ->check(CLI::ExistingFile)
        ->excludes(scene)
        ->excludes(level);
    app.add_option("--save", o.savePath, "The saved-state file (\":memory:\" keeps nothing); default "
                                         "$XDG_DATA_HOME/tiptoe/save.db")
        ->check(kNotEmpty);
    app.add_option("--settings", o.settingsPath, "The settings file; default settings.toml beside the save file");
    app.add_option("--seed", o.seed, "Seed of the random source")
        ->check(CLI::Validator(
            [](std::string& v) {
                // from_chars takes no sign, blank or prefix, and reports overflow in ec. For "12x"
                // it stops at the x, so comparing `end` with the end of the text refuses the
                // value.
                unsigned long n = 0;
                const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
                const bool ok = !v.empty() && ec == std::errc() && end == v.data() + v.size();
                return ok ? std::string() : "must be a whole number from 0 to " + std::to_string(ULONG_MAX) +
                                                " (not " + v + ")";
            },
            "N"));
    app.add_option("--frames", o.frames, "Frames to run per scene (headless) or before the screenshot")
        ->check(kDecimal)->check(CLI::Range(0, 10'000'000));
    // 0 passes the form check and is stopped by the range, so a step is more than nothing.
    app.add_option("--step", o.step, "Real seconds per frame in headless runs (default 1/60)")
        ->check(kFiniteDecimal)->check(CLI::Range(0.0001, 1.0));
    app.add_option("--screenshot", o.screenshot, "Render the frames and write the last one to this PNG file");
    auto* record = app.add_option("--record", o.record, "Write the game played in the window to this scenario file, "
                                                        "which replays it: tiptoe --headless --scenario FILE");
    record->check(CLI::Validator(
        [](std::string& v) {
            // With ec, a path that cannot be examined counts as no folder instead of throwing. A
            // file that does not exist yet passes.
            std::error_code ec;
            if (v.empty()) return std::string("must name a file");
            if (std::filesystem::is_directory(v, ec)) return v + " is a folder, not a file";
            return std::string();
        },
        "FILE"));
    app.add_flag("--verbose", o.verbose, "Echo the debug log to stderr");
    app.add_option("--stand", o.stand, "After the first frame, put the player where the object of this name stands, "
                                       "facing its way, or at X,Y,Z facing YAW (0 faces +Z), and start the day");

    // These names are looked up among the options already added, and an unknown one throws, so
    // this line must come after all four.
    record->excludes("--headless")->excludes("--scenario")->excludes("--screenshot")->excludes("--stand");
    try {
        // CallForHelp derives from ParseError, so it has to be caught first; otherwise --help
        // would end as an error with code 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(app.help().c_str(), stdout);
        exitCode = 0;
        return std::nullopt;
    } catch (const CLI::ParseError& e) {
        std::string what = e.what();
        // Line breaks become spaces to keep the error on one line.
        for (char& c : what)
            if (c == '\n' || c == '\r') c = ' ';
        std::fprintf(stderr, "tiptoe: %s (see tiptoe --help)\n", engine::Log::printable(what).c_str());
        exitCode = 2;
        return std::nullopt;
    }

    if (o.savePath.empty()) {
        const auto def = defaultSavePath();
        // Without a usable home nothing is kept, and the test below then leaves the settings path
        // empty too.
        o.savePath = def.empty() ? ":memory:" : def.string();
    }
    // A scenario plays the same whatever the player has chosen: it reads settings only when told.
    if (o.settingsPath.empty() && o.savePath != ":memory:" && o.scenario.empty())
        o.settingsPath = (std::filesystem::path(o.savePath).parent_path() / "settings.toml").string();
    return o;
}
