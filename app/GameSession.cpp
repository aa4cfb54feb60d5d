/*
 * Sets up the state shared by the whole process for one run and takes it down at the end. The
 * constructor goes from the store to the settings, the seed, the clock and the scenes, and
 * resolves the start scene last. What it decides (record file, seed, start scene) is written back
 * into the caller's options, where the modes read it. A start scene that cannot be used leaves a
 * text in error_ instead of throwing, so ok() has to be checked before a mode runs.
 */
#include "app/GameSession.h"

#include <cstdio>
#include <chrono>
#include <filesystem>
#include <random>
#include <system_error>

#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/store/StoredTime.h"
#include "scenes/BuildList.h"
#include "scenes/houses/HouseScene.h"

namespace {

// Scenario runs start at a fixed moment, so stored times and daily rewards replay exactly.
constexpr const char* kScenarioClock = "2026-06-01 12:00:00";

// Two scenes named menu and practice give "0 menu, 1 practice"; the extra scenes follow by name
// alone, without a number.
std::string sceneList(const engine::Engine& e, bool withExtras) {
    std::string out;
    for (int i = 0; i < e.sceneCount(); ++i) out += (i ? ", " : "") + std::to_string(i) + " " + e.sceneName(i);
    if (withExtras)
        for (const auto& n : e.extraSceneNames()) out += (out.empty() ? "" : ", ") + n;
    return out;
}

}  // namespace

GameSession::GameSession(AppOptions& options, Mode mode) {
    using namespace engine;
    Engine::reset();
    Log::setEcho(options.verbose || mode == Mode::Window);
    Log::setMinimumEchoLevel(options.verbose ? LogLevel::Info : LogLevel::Warning);

    store_ = Store::open(options.savePath);
    // The condition is the exact opposite of the one that turns the echo on above, so this prints
    // only when the log is silent. The settings messages below use the same test.
    if (!store_->openNotice().empty() && !options.verbose && mode != Mode::Window)
        std::fprintf(stderr, "tiptoe: %s\n", Log::printable(store_->openNotice()).c_str());
    // Prefs gets a plain pointer; store_ keeps the ownership, and the destructor clears the
    // pointer before the store goes.
    Prefs::use(store_.get());

    scenes::registerActions();  // the settings file binds them
    Settings settings;
    if (!options.settingsPath.empty()) {
        std::vector<std::string> messages;
        settings = Settings::load(options.settingsPath, &messages);
        if (!options.verbose && mode != Mode::Window)
            for (const auto& m : messages) std::fprintf(stderr, "tiptoe: %s\n", Log::printable(m).c_str());
    }
    Settings::use(settings);
    Settings::useFile(options.settingsPath);

    // The settings' switch records every game in the window, beside the settings file.
    if (mode == Mode::Window && options.record.empty() && settings.recordReplays && options.screenshot.empty() &&
        !options.frames && !options.settingsPath.empty()) {
        const auto folder = std::filesystem::path(options.settingsPath).parent_path() / "replays";
        std::error_code ec;
        std::filesystem::create_directories(folder, ec);
        const std::string stamp = StoredTime::format(std::chrono::system_clock::now());
        std::string name = "game-" + stamp + ".scn";
        // Blanks and colons are replaced for the file name: a stamp of 2026-06-01 12:00:00 gives
        // game-2026-06-01_12-00-00.scn.
        for (char& c : name)
            if (c == ' ' || c == ':') c = c == ' ' ? '_' : '-';
        // A folder that cannot be made costs only the recording: options.record stays empty and
        // the game goes on.
        if (ec) Log::warn("replays: cannot make " + folder.string() + " (" + ec.message() + "); this game is not recorded");
        else options.record = (folder / name).string();
    }

    // A recorded game names its seed, so the window chooses one it can write down.
    if (!options.seed && mode == Mode::Window && !options.record.empty()) {
        std::random_device device;
        // Two draws are mixed into one value: 3 and 5 give (3 << 16) ^ 5 = 196613. It is stored in
        // options because the window loop writes the seed into the recording.
        options.seed = (static_cast<unsigned long>(device()) << 16) ^ device();
    }
    // A given seed wins. Without one, a window game differs each time, while headless and scenario
    // runs use 1 and so draw the same numbers again.
    if (options.seed) Random::seed(*options.seed);
    else if (mode == Mode::Window) Random::seed(std::random_device{}());
    else Random::seed(1);

    if (mode == Mode::Scenario) {
        const auto start = StoredTime::parse(kScenarioClock);
        if (start) {
            const auto fixed = *start;
            // The lambda holds its own copy, since `start` is gone by the time the clock is read.
            Time::setWallClock([fixed] { return fixed; });
        }
    } else {
        Time::useSystemWallClock();
    }

    if (mode != Mode::Window) {
        // No browser pops up from a headless run: the page is only written to the log.
        Device::setUrlOpener([](const std::vector<std::string>& argv) {
            Log::info("web page not opened in a headless run: " + (argv.size() > 1 ? argv[1] : std::string()));
            return true;
        });
    }

    Engine& engine = Engine::get();
    // The checks below ask the engine for names and indexes, so the scenes must be registered
    // first.
    scenes::registerAll(engine);

    if (!options.house.empty()) {
        const std::string problems = scenes::HouseScene::checkFile(options.house);
        if (!problems.empty()) {
            // Prints each piece that ends in a line break. For "a\nb\n" the breaks are at 1 and 3;
            // the search from 4 finds none and ends the loop.
            for (std::size_t from = 0, nl; (nl = problems.find('\n', from)) != std::string::npos; from = nl + 1)
                std::fprintf(stderr, "%s\n", Log::printable(problems.substr(from, nl - from)).c_str());
            error_ = "--house: " + options.house + " cannot be played (its problems are above)";
            return;
        }
        options.startScene = scenes::HouseScene::addFile(engine, options.house);
    } else if (!options.scene.empty()) {
        const auto index = engine.indexOfScene(options.scene);
        if (!index) {
            error_ = "--scene: there is no scene named \"" + options.scene + "\" (scenes: " + sceneList(engine, true) + ")";
            return;
        }
        options.startScene = *index;
    } else if (options.level) {
        if (!engine.sceneExists(*options.level)) {
            error_ = "--level: there is no scene with build index " + std::to_string(*options.level) +
                     " (build list: " + sceneList(engine, false) + ")";
            return;
        }
        options.startScene = *options.level;
    }
}

GameSession::~GameSession() {
    // Scenes go first: their hooks may still write to the store.
    engine::Engine::reset();
    // Members are destroyed after this body, so the store is still open here and Prefs is not left
    // pointing at a dead one.
    engine::Prefs::use(nullptr);
    engine::Device::setUrlOpener({});
    engine::Log::setEcho(false);
}
