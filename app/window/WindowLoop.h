#pragma once
// The window mode's state from the first frame to the last: the window, the renderer, the input
// mapper and the frame figures. It lives on the heap, because in a browser the page calls
// frame() long after the function that made it has given up its stack.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <string>

#include "app/AppOptions.h"
#include "engine/render/FrameStats.h"
#include "engine/render/GameWindow.h"
#include "engine/render/InputMapper.h"
#include "engine/render/Inspector.h"
#include "engine/render/Renderer.h"
#include "engine/scenario/ScenarioRecorder.h"

class WindowLoop {
public:
    explicit WindowLoop(const AppOptions& options);
    WindowLoop(const WindowLoop&) = delete;
    WindowLoop& operator=(const WindowLoop&) = delete;

    // Starts SDL, the window, the renderer, the sound and the start scene. False (with the
    // message printed and everything undone) when one of them fails.
    bool open();
    // One frame: events, the engine's tick, the sound, the picture. False when the game ends.
    bool frame();
    // Prints the --frames figures and closes everything; returns the exit code.
    int finish();

private:
    void fail(const std::string& message);
    // --record: the recording starts before the start scene loads; the wall clock moves in whole
    // seconds, each move written down, so the replay reads the same clock.
    void startRecording();
    void recordFrameStart();
    void saveRecording(bool last);

    std::string screenshot_;
    std::string stand_;  // --stand, done after the first tick
    int startScene_ = 0;
    bool measured_ = false;  // --frames given
    bool capture_ = false;
    bool counted_ = false;
    int frames_ = 1;
    float fixedStep_ = 1.0f / 60.0f;

    engine::GameWindow window_;
    std::unique_ptr<engine::Renderer> renderer_;  // its GL objects go before the window
    engine::InputMapper input_;
    engine::Inspector inspector_;
    engine::FrameStats stats_, logic_, drawing_, showing_;  // whole frames and their parts
    std::uint64_t noticeShown_ = 0;  // the PlayerNotice serial on show
    double noticeUntil_ = -1;
    double firstFrame_ = -1;
    Uint64 freq_ = 1, start_ = 0, last_ = 0;
    int frame_ = 0;
    int exitCode_ = 0;
    float lookSensitivity_ = 1.0f;  // as last handed to the input mapper
    bool fullscreen_ = false;

    std::string recordFile_;
    unsigned long recordSeed_ = 0;
    std::unique_ptr<engine::ScenarioRecorder> recorder_;
    std::chrono::system_clock::time_point recordClock_;
};
