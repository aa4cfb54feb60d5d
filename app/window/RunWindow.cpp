// The window mode: one SDL window, one main loop. Each frame: events to the input mapper, held
// keys and sticks, one engine frame with the real step (at most 0.1 s), the sound snapshot, the
// picture (for a few seconds after the saved state posts a PlayerNotice, that line on top), the
// swap. With --frames N it runs N frames of a fixed --step and prints the frame times; with
// --screenshot FILE it draws offscreen and writes the last frame to FILE.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "app/StandPlayer.h"
#include "engine/audio/AudioOutput.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Device.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GameWindow.h"
#include "engine/render/InputMapper.h"
#include "engine/render/Inspector.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiBatch.h"
#include "engine/store/PlayerNotice.h"
#include "engine/ui/Canvas.h"

namespace {

constexpr float kMaxRealStep = 0.1f;
// How long a line about the saved state stays on show.
constexpr double kNoticeSeconds = 8.0;

void fail(const std::string& message) { std::fprintf(stderr, "tiptoe: %s\n", message.c_str()); }

// A machine without a sound card (no /proc/asound, or one that lists none): ALSA would print its
// own errors before failing, so only the sound servers are tried. SDL_AUDIODRIVER still wins.
void preferSoundServersWithoutCards() {
    std::error_code ec;
    bool noCards = !std::filesystem::exists("/proc/asound", ec);
    if (std::ifstream cards("/proc/asound/cards"); cards) {
        std::string line;
        std::getline(cards, line);
        noCards = line.find("no soundcards") != std::string::npos;
    }
    if (noCards) SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio,jack", SDL_HINT_DEFAULT);
}

}  // namespace

int runWindow(const AppOptions& options) {
    using namespace engine;
    const Settings& settings = Settings::current();
    const bool capture = !options.screenshot.empty();
    const bool counted = options.frames.has_value() || capture;
    const int frames = options.frames ? std::max(*options.frames, 1) : 1;
    const float fixedStep = std::clamp(options.step, 0.0001f, 1.0f);

    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        fail(std::string("cannot start SDL: ") + SDL_GetError());
        return 1;
    }
    GameWindow window;
    WindowOptions wo;
    wo.width = settings.windowWidth;
    wo.height = settings.windowHeight;
    wo.fullscreen = settings.fullscreen && !capture;
    wo.vsync = !counted;
    wo.offscreen = capture;
    std::string error, warning;
    if (!window.open(wo, error)) {
        fail(error);
        SDL_Quit();
        return 1;
    }
    auto renderer = std::make_unique<Renderer>();  // its GL objects go before the window
    if (!renderer->init(error, warning)) {
        fail("the renderer did not start: " + error);
        renderer.reset();
        window.close();
        SDL_Quit();
        return 1;
    }
    if (!warning.empty()) Log::warn(warning);

    AudioOutput::setMasterVolume(settings.masterVolume);
    if (!capture) {
        preferSoundServersWithoutCards();
        AudioOutput::openDevice();  // one warning and silence when there is no device
    }

    Engine& engine = Engine::get();
    if (!engine.loadSceneNow(options.startScene)) {
        fail("there is no scene with build index " + std::to_string(options.startScene));
        AudioOutput::shutdown();
        renderer.reset();
        window.close();
        SDL_Quit();
        return 1;
    }

    InputMapper input;
    Inspector inspector;
    input.setInspector(&inspector);
    input.setLookSensitivity(settings.lookSensitivity);

    FrameStats stats, logic, drawing, showing;  // whole frames and their parts
    std::uint64_t noticeShown = 0;  // the PlayerNotice serial on show
    double noticeUntil = -1;
    double firstFrame = -1;
    const Uint64 freq = SDL_GetPerformanceFrequency();
    const Uint64 start = SDL_GetPerformanceCounter();
    Uint64 last = start;
    int exitCode = 0;
    for (int frame = 0;; ++frame) {
        bool quit = false;
        // The canvas takes the window's shape before touches are mapped and the HUD is laid out.
        input.setWindowSize(window.width(), window.height());
        Canvas::fitTo(static_cast<float>(window.width()), static_cast<float>(window.height()));
        SDL_Event e;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_QUIT) quit = true;
            else input.handle(e);
        }
        if (quit || Device::quitRequested()) break;

        const Uint64 now = SDL_GetPerformanceCounter();
        const float measured = static_cast<float>(static_cast<double>(now - last) / static_cast<double>(freq));
        if (frame > 0) stats.add(measured * 1000.0);
        last = now;
        const float step = counted ? fixedStep : std::clamp(measured, 0.0f, kMaxRealStep);

        input.update(step);
        engine.tick(step);
        // After the first frame, when the day's objective screen has started.
        if (frame == 0 && !options.stand.empty() && !standPlayer(options.stand, error)) {
            fail(error);
            exitCode = 1;
            break;
        }
        AudioOutput::frame();
        const Uint64 ticked = SDL_GetPerformanceCounter();

        window.beginFrame();
        Renderer::Overlay overlay;
        overlay.joystick = input.joystickView();
        overlay.inspector = &inspector;
        overlay.seconds = static_cast<double>(now - start) / static_cast<double>(freq);
        if (PlayerNotice::serial() != noticeShown) {
            noticeShown = PlayerNotice::serial();
            noticeUntil = overlay.seconds + kNoticeSeconds;
        }
        if (overlay.seconds < noticeUntil) overlay.notice = PlayerNotice::text();
        renderer->render(window.drawableWidth(), window.drawableHeight(), overlay);
        if (counted) window.finish();  // measured runs: the drawing apart from the showing
        const Uint64 drawn = SDL_GetPerformanceCounter();

        const bool lastFrame = counted && frame + 1 >= frames;
        if (lastFrame && capture) {
            const auto pixels = window.readPixels();
            if (!Screenshot::writePng(options.screenshot, window.drawableWidth(), window.drawableHeight(), pixels,
                                      error)) {
                fail(error);
                exitCode = 1;
            }
        }
        window.present();
        const Uint64 shown = SDL_GetPerformanceCounter();
        auto ms = [freq](Uint64 a, Uint64 b) { return static_cast<double>(b - a) * 1000.0 / static_cast<double>(freq); };
        logic.add(ms(now, ticked));
        drawing.add(ms(ticked, drawn));
        showing.add(ms(drawn, shown));
        if (frame == 0) {
            window.finish();
            firstFrame = FrameStats::secondsSinceProcessStart();
        }
        if (lastFrame) break;
    }
    if (options.frames) {
        std::printf("tiptoe: %s\n", stats.summary().c_str());
        std::printf("tiptoe: medians: engine frame %.2f ms, drawing %.2f ms, showing %.2f ms\n", logic.median(),
                    drawing.median(), showing.median());
        if (firstFrame >= 0) std::printf("tiptoe: first frame %.3f s after start\n", firstFrame);
        const auto& w = renderer->worldStats();
        std::printf("tiptoe: last frame: %d meshes drawn (%d outside the view), %d lamps, %d particles, %zu UI shapes, "
                    "%d draw calls\n",
                    w.drawn, w.culled, w.lights, w.particles, renderer->lastUi().primitives().size(),
                    w.drawCalls + renderer->uiDrawCalls());
        std::printf("tiptoe: %s, %dx%d\n", window.glDescription().c_str(), window.drawableWidth(),
                    window.drawableHeight());
    }
    AudioOutput::shutdown();
    renderer.reset();
    window.close();
    SDL_Quit();
    return exitCode;
}
