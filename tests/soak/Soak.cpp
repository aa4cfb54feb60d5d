// tiptoe_soak [--frames N] [--seed S] [--scene NAME]: drives each scene of the build list, then
// the practice house (or the one scene named), for N frames with random but seeded input:
// touches anywhere, the joystick, buttons that are on show, pause and resume. Every frame it
// checks what must always hold; the first breach stops the run with the seed that replays it.
// Crashes and sanitizer reports end the process on their own.
#include <malloc.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/store/Prefs.h"
#include "engine/store/Store.h"
#include "engine/store/StoredTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "scenes/BuildList.h"

#if defined(__SANITIZE_ADDRESS__)
#define TIPTOE_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TIPTOE_ASAN 1
#endif
#endif
#ifdef TIPTOE_ASAN
// From the sanitizer runtime (GCC ships no header for it).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

using namespace engine;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr int kItemKinds = 40;
// The panels that end a day; at most one of them may be on show.
const char* const kResultPanels[] = {"Failed_panel", "TimeUp_panel", "Cleared_panel"};

std::size_t liveHeapBytes() {
#ifdef TIPTOE_ASAN
    return __sanitizer_get_current_allocated_bytes();
#else
    return mallinfo2().uordblks;
#endif
}

struct Options {
    long frames = 200'000;
    std::uint64_t seed = 1;
    std::string scene;
};

class Soak {
public:
    Soak(const Options& o) : options_(o), rng_(o.seed) {}

    // False (with the reason printed) at the first breach.
    bool run(int index, const std::string& name) {
        Engine& e = Engine::get();
        Time::setTimeScale(1);
        counts_ = {};
        if (!e.loadSceneNow(index)) return fail(name, 0, "the scene did not load");
        const long warmUp = std::min<long>(options_.frames / 10 + 600, options_.frames);
        std::size_t heapAfterWarmUp = 0;
        for (long frame = 0; frame < options_.frames; ++frame) {
            if (!act(name, frame)) return false;
            e.tick(kStep);
            if (!check(name, frame)) return false;
            if (Device::quitRequested()) {
                // The player quit: the game starts again, in the same scene.
                ++counts_.quits;
                Engine::reset();
                scenes::registerAll(e);
                if (!e.loadSceneNow(index)) return fail(name, frame, "the scene did not load after a quit");
            }
            if (frame % 1000 == 0) Log::clear();  // the log is capped, but its lines would blur the heap figure
            if (frame + 1 == warmUp) heapAfterWarmUp = liveHeapBytes();
        }
        Log::clear();
        const std::size_t heapAtEnd = liveHeapBytes();
        const double grownMb = (static_cast<double>(heapAtEnd) - static_cast<double>(heapAfterWarmUp)) / (1 << 20);
        std::printf("soak: %s: %ld frames (%ld taps on a button, %ld stick moves, %ld presses, %ld pauses, %ld "
                    "resumes, %ld quits; now in %s), live heap %.1f MB after warm-up, %.1f MB at the end\n",
                    name.c_str(), options_.frames, counts_.taps, counts_.sticks, counts_.presses, counts_.pauses,
                    counts_.resumes, counts_.quits, e.activeScene().name().c_str(), static_cast<double>(heapAfterWarmUp) / (1 << 20),
                    static_cast<double>(heapAtEnd) / (1 << 20));
        // Flat: what a scene holds settles in the warm-up; a leak of a few bytes a frame would
        // pass this at a short run and fail at the long one.
        if (options_.frames >= 20'000 && grownMb > 8.0 + 0.25 * static_cast<double>(heapAfterWarmUp) / (1 << 20))
            return fail(name, options_.frames, "the live heap grew by " + std::to_string(grownMb) + " MB");
        return true;
    }

private:
    bool fail(const std::string& scene, long frame, const std::string& what) {
        std::fprintf(stderr, "soak: %s, frame %ld: %s (replay: tiptoe_soak --seed %llu --frames %ld --scene %s)\n",
                     scene.c_str(), frame, what.c_str(), static_cast<unsigned long long>(options_.seed),
                     options_.frames, scene.c_str());
        return false;
    }

    int roll(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
    float between(float a, float b) { return std::uniform_real_distribution<float>(a, b)(rng_); }

    static Button* buttonNamed(const char* name) {
        GameObject* g = scene::find(name);
        return g ? g->getComponent<Button>() : nullptr;
    }

    // One random thing a player might do this frame, most frames nothing new.
    bool act(const std::string& name, long frame) {
        resumed_ = false;
        switch (roll(40)) {
            case 0:
                if (Canvas::tap(between(0, 1280), between(0, 720))) ++counts_.taps;
                break;
            case 1:
            case 2:
                if (Joystick* stick = scene::findObjectOfType<Joystick>()) {
                    stick->setInput(between(-1, 1), between(-1, 1));
                    ++counts_.sticks;
                }
                break;
            case 3:
                if (Joystick* stick = scene::findObjectOfType<Joystick>()) stick->release();
                break;
            case 4: {
                std::vector<Button*> shown;
                for (Button* b : scene::findObjectsOfType<Button>())
                    if (b->interactable) shown.push_back(b);
                if (!shown.empty() && shown[static_cast<std::size_t>(roll(static_cast<int>(shown.size())))]->click())
                    ++counts_.presses;
                break;
            }
            case 5:
                if (Button* pause = buttonNamed("Pause_button"); pause && pause->click()) ++counts_.pauses;
                break;
            case 6:
                if (Button* resume = buttonNamed("Resume_button"); resume && resume->click()) {
                    resumed_ = true;
                    ++counts_.resumes;
                }
                break;
            default: break;
        }
        (void)name;
        (void)frame;
        return true;
    }

    bool check(const std::string& name, long frame) {
        const int cash = Prefs::getInt("Cash");
        if (cash < 0) return fail(name, frame, "Cash is " + std::to_string(cash));
        for (int i = 0; i < kItemKinds; ++i) {
            const std::string key = "Item" + std::to_string(i);
            if (const int n = Prefs::getInt(key); n < 0) return fail(name, frame, key + " is " + std::to_string(n));
        }
        int results = 0;
        for (const char* panel : kResultPanels)
            if (scene::find(panel)) ++results;
        if (results > 1) return fail(name, frame, std::to_string(results) + " result panels on show");
        if (resumed_ && Time::timeScale() != 1.0f)
            return fail(name, frame, "time scale " + std::to_string(Time::timeScale()) + " after a resume");
        return true;
    }

    struct Counts {
        long taps = 0, sticks = 0, presses = 0, pauses = 0, resumes = 0, quits = 0;
    };

    Options options_;
    std::mt19937_64 rng_;
    Counts counts_;
    bool resumed_ = false;
};

bool readNumber(const char* text, long long& out) {
    char* end = nullptr;
    out = std::strtoll(text, &end, 10);
    return *text && !*end && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        long long n = 0;
        if (a == "--frames" && i + 1 < argc && readNumber(argv[i + 1], n) && n > 0) {
            o.frames = static_cast<long>(n);
        } else if (a == "--seed" && i + 1 < argc && readNumber(argv[i + 1], n)) {
            o.seed = static_cast<std::uint64_t>(n);
        } else if (a == "--scene" && i + 1 < argc) {
            o.scene = argv[i + 1];
        } else {
            std::fprintf(stderr, "usage: tiptoe_soak [--frames N] [--seed S] [--scene NAME]\n");
            return 2;
        }
        ++i;
    }

    Engine::reset();
    auto store = Store::inMemory();
    Prefs::use(store.get());
    Random::seed(static_cast<unsigned long>(o.seed));
    if (const auto start = StoredTime::parse("2026-06-01 12:00:00")) {
        const auto fixed = *start;
        Time::setWallClock([fixed] { return fixed; });
    }
    // Web pages the menu opens go to the log, never to a browser.
    Device::setUrlOpener([](const std::vector<std::string>& argv) {
        Log::info("web page not opened in a soak: " + (argv.size() > 1 ? argv[1] : std::string()));
        return true;
    });
    Engine& engine = Engine::get();
    scenes::registerAll(engine);

    std::vector<std::pair<int, std::string>> order;
    if (!o.scene.empty()) {
        const auto index = engine.indexOfScene(o.scene);
        if (!index) {
            std::fprintf(stderr, "soak: there is no scene named %s\n", o.scene.c_str());
            return 2;
        }
        order.emplace_back(*index, o.scene);
    } else {
        for (int i = 0; i < engine.sceneCount(); ++i)
            if (engine.sceneExists(i)) order.emplace_back(i, engine.sceneName(i));
        for (const auto& extra : engine.extraSceneNames())
            if (const auto index = engine.indexOfScene(extra)) order.emplace_back(*index, extra);
    }
    std::printf("soak: seed %llu, %ld frames per scene, %zu scenes\n", static_cast<unsigned long long>(o.seed),
                o.frames, order.size());
    std::fflush(stdout);

    Soak soak(o);
    int status = 0;
    for (const auto& [index, name] : order) {
        if (!soak.run(index, name)) {
            status = 1;
            break;
        }
        std::fflush(stdout);
    }
    Engine::reset();
    Prefs::use(nullptr);
    Device::setUrlOpener({});
    if (status == 0) std::printf("soak: %zu scenes soaked clean, %ld frames in all\n", order.size(),
                                 o.frames * static_cast<long>(order.size()));
    return status;
}
