// Each frame: events to the input mapper, held keys and sticks, one engine frame with the real
// step (at most 0.1 s), the sound snapshot, the picture (for a few seconds after the saved state
// posts a PlayerNotice, that line on top), the swap. With --frames N it runs N frames of a fixed
// --step and prints the frame times; with --screenshot FILE it draws offscreen and writes the
// last frame to FILE. With --record FILE (or the settings' switch) the game is written as a
// scenario as it is played: every minute of play, and whole at the end.
#include "app/window/WindowLoop.h"

#include "app/StandPlayer.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/audio/AudioOutput.h"
#include "engine/config/Settings.h"
#include "engine/core/Engine.h"
#include "engine/core/HostSystem.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/input/PlayerInput.h"
#include "engine/device/Device.h"
#include "engine/render/Screenshot.h"
#include "engine/render/UiBatch.h"
#include "engine/store/PlayerNotice.h"
#include "engine/ui/Canvas.h"
#include "scenes/houses/HouseScene.h"

using namespace engine;

namespace {

constexpr float kMaxRealStep = 0.1f;
// How long a line about the saved state stays on show.
constexpr double kNoticeSeconds = 8.0;
// How often a recording is written while the game runs (a crash keeps what was written).
constexpr int kRecordEveryFrames = 3600;

// A machine without a sound card (no /proc/asound, or one that lists none): ALSA would print its
// own errors before failing, so only the sound servers are tried. SDL_AUDIODRIVER still wins.
// A browser has its own sound and no /proc/asound.
void preferSoundServersWithoutCards() {
    if (HostSystem::browser()) return;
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

WindowLoop::WindowLoop(const AppOptions& options)
    : screenshot_(options.screenshot),
      stand_(options.stand),
      startScene_(options.startScene),
      measured_(options.frames.has_value()),
      capture_(!options.screenshot.empty()),
      counted_(options.frames.has_value() || capture_),
      frames_(options.frames ? std::max(*options.frames, 1) : 1),
      fixedStep_(std::clamp(options.step, 0.0001f, 1.0f)),
      recordFile_(options.record),
      recordSeed_(options.seed.value_or(0)) {}

void WindowLoop::startRecording() {
    using namespace std::chrono;
    recorder_ = std::make_unique<ScenarioRecorder>();
    recordClock_ = time_point_cast<seconds>(system_clock::now());
    const auto clock = recordClock_;
    Time::setWallClock([this] { return recordClock_; });
    Engine& e = Engine::get();
    recorder_->begin(e.sceneName(startScene_), recordSeed_, clock, window_.width(), window_.height(),
                     "A game of Tiptoe as it was played, recorded in the window.\n"
                     "Replay it: tiptoe --headless --scenario THIS_FILE");
    Random::seed(recordSeed_);  // the replay seeds just before it loads the start scene
    PlayerInput::setTap(recorder_.get());
}

void WindowLoop::recordFrameStart() {
    using namespace std::chrono;
    recorder_->canvas(window_.width(), window_.height());
    const auto now = time_point_cast<seconds>(system_clock::now());
    if (now > recordClock_) {
        recorder_->clockAdvance(duration_cast<seconds>(now - recordClock_));
        recordClock_ = now;
    }
}

void WindowLoop::saveRecording(bool last) {
    if (!recorder_) return;
    if (last) {
        recorder_->end();
        PlayerInput::setTap(nullptr);
        Time::useSystemWallClock();
    }
    std::string error;
    if (!recorder_->save(recordFile_, &error)) {
        fail("--record: " + error);
        if (last) exitCode_ = 1;
    } else if (last) {
        std::printf("tiptoe: recorded %ld frames to %s\n", recorder_->framesRecorded(), recordFile_.c_str());
    }
}

void WindowLoop::fail(const std::string& message) { std::fprintf(stderr, "tiptoe: %s\n", message.c_str()); }

bool WindowLoop::open() {
    const Settings& settings = Settings::current();
    if (capture_ && !HostSystem::screenshots()) {
        fail("--screenshot: frames cannot be written to files here");
        return false;
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        fail(std::string("cannot start SDL: ") + SDL_GetError());
        return false;
    }
    WindowOptions wo;
    wo.width = settings.windowWidth;
    wo.height = settings.windowHeight;
    wo.fullscreen = settings.fullscreen && !capture_;
    wo.vsync = !counted_;
    wo.offscreen = capture_;
    std::string error, warning;
    if (!window_.open(wo, error)) {
        fail(error);
        SDL_Quit();
        return false;
    }
    renderer_ = std::make_unique<Renderer>();
    if (!renderer_->init(error, warning)) {
        fail("the renderer did not start: " + error);
        renderer_.reset();
        window_.close();
        SDL_Quit();
        return false;
    }
    if (!warning.empty()) Log::warn(warning);

    AudioOutput::setMasterVolume(settings.masterVolume);
    if (!capture_) {
        preferSoundServersWithoutCards();
        AudioOutput::openDevice();  // one warning and silence when there is no device
    }

    if (!recordFile_.empty()) startRecording();
    if (!Engine::get().loadSceneNow(startScene_)) {
        fail("there is no scene with build index " + std::to_string(startScene_));
        AudioOutput::shutdown();
        renderer_.reset();
        window_.close();
        SDL_Quit();
        return false;
    }

    input_.setInspector(&inspector_);
    input_.setLookSensitivity(settings.lookSensitivity);
    lookSensitivity_ = settings.lookSensitivity;
    fullscreen_ = wo.fullscreen;
    freq_ = SDL_GetPerformanceFrequency();
    start_ = last_ = SDL_GetPerformanceCounter();
    return true;
}

bool WindowLoop::frame() {
    bool quit = false;
    // The canvas takes the window's shape before touches are mapped and the HUD is laid out.
    input_.setWindowSize(window_.width(), window_.height());
    Canvas::fitTo(static_cast<float>(window_.width()), static_cast<float>(window_.height()));
    if (recorder_) recordFrameStart();
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        if (e.type == SDL_QUIT) quit = true;
        else if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F5 && !e.key.repeat) {
            // Designers: the house rebuilt from its file, the player where he stands.
            input_.releaseAll();
            PlayerNotice::post(scenes::HouseScene::reloadActive());
        } else {
            input_.handle(e);
        }
    }
    if (quit || Device::quitRequested()) return false;

    const Uint64 now = SDL_GetPerformanceCounter();
    const float measured = static_cast<float>(static_cast<double>(now - last_) / static_cast<double>(freq_));
    if (frame_ > 0) stats_.add(measured * 1000.0);
    last_ = now;
    float step = counted_ ? fixedStep_ : std::clamp(measured, 0.0f, kMaxRealStep);
    if (recorder_) step = ScenarioRecorder::exactStep(step);

    // The menu's settings change these while the game runs.
    const Settings& live = Settings::current();
    if (live.lookSensitivity != lookSensitivity_) input_.setLookSensitivity(lookSensitivity_ = live.lookSensitivity);
    input_.setInvertLook(live.invertLook);
    if (live.fullscreen != fullscreen_ && !capture_) {
        fullscreen_ = live.fullscreen;
        if (!window_.setFullscreen(fullscreen_)) Log::warn(std::string("the window cannot change: ") + SDL_GetError());
    }
    input_.update(step);
    if (recorder_) {
        recorder_->frame(step);
        if (recorder_->framesRecorded() % kRecordEveryFrames == 0) saveRecording(false);
    }
    Engine::get().tick(step);
    // After the first frame, when the day's objective screen has started.
    if (frame_ == 0 && !stand_.empty()) {
        std::string error;
        if (!standPlayer(stand_, error)) {
            fail(error);
            exitCode_ = 1;
            return false;
        }
    }
    AudioOutput::frame();
    const Uint64 ticked = SDL_GetPerformanceCounter();

    window_.beginFrame();
    Renderer::Overlay overlay;
    overlay.joystick = input_.joystickView();
    overlay.inspector = &inspector_;
    overlay.seconds = static_cast<double>(now - start_) / static_cast<double>(freq_);
    if (PlayerNotice::serial() != noticeShown_) {
        noticeShown_ = PlayerNotice::serial();
        noticeUntil_ = overlay.seconds + kNoticeSeconds;
    }
    if (overlay.seconds < noticeUntil_) overlay.notice = PlayerNotice::text();
    renderer_->render(window_.drawableWidth(), window_.drawableHeight(), overlay);
    if (counted_) window_.finish();  // measured runs: the drawing apart from the showing
    const Uint64 drawn = SDL_GetPerformanceCounter();

    const bool lastFrame = counted_ && frame_ + 1 >= frames_;
    if (lastFrame && capture_) {
        const auto pixels = window_.readPixels();
        std::string error;
        if (!Screenshot::writePng(screenshot_, window_.drawableWidth(), window_.drawableHeight(), pixels, error)) {
            fail(error);
            exitCode_ = 1;
        }
    }
    window_.present();
    const Uint64 shown = SDL_GetPerformanceCounter();
    auto ms = [this](Uint64 a, Uint64 b) { return static_cast<double>(b - a) * 1000.0 / static_cast<double>(freq_); };
    logic_.add(ms(now, ticked));
    drawing_.add(ms(ticked, drawn));
    showing_.add(ms(drawn, shown));
    if (frame_ == 0) {
        window_.finish();
        firstFrame_ = FrameStats::secondsSinceProcessStart();
    }
    ++frame_;
    return !lastFrame;
}

int WindowLoop::finish() {
    saveRecording(true);
    if (measured_) {
        std::printf("tiptoe: %s\n", stats_.summary().c_str());
        std::printf("tiptoe: medians: engine frame %.2f ms, drawing %.2f ms, showing %.2f ms\n", logic_.median(),
                    drawing_.median(), showing_.median());
        if (firstFrame_ >= 0) std::printf("tiptoe: first frame %.3f s after start\n", firstFrame_);
        const auto& w = renderer_->worldStats();
        std::printf("tiptoe: last frame: %d meshes drawn (%d outside the view), %d lamps, %d particles, %zu UI shapes, "
                    "%d draw calls\n",
                    w.drawn, w.culled, w.lights, w.particles, renderer_->lastUi().primitives().size(),
                    w.drawCalls + renderer_->uiDrawCalls());
        std::printf("tiptoe: %s, %dx%d\n", window_.glDescription().c_str(), window_.drawableWidth(),
                    window_.drawableHeight());
    }
    AudioOutput::shutdown();
    renderer_.reset();
    window_.close();
    SDL_Quit();
    return exitCode_;
}
