// tiptoe: the game window by default; --headless and --scenario FILE run without a window.
#include <cstdio>
#include <exception>

#include "app/CommandLine.h"
#include "app/GameSession.h"
#include "app/Modes.h"
#include "engine/core/Log.h"

// The body sits in one try block, so an exception from set-up or from a mode becomes a line on
// stderr and exit code 1. Code 2 stands for a bad command line.
int main(int argc, char** argv) {
    try {
        int exitCode = 0;
        auto options = parseCommandLine(argc, argv, exitCode);
        if (!options) return exitCode;

        const bool scenario = !options->scenario.empty();
        // --scenario wins over --headless. --headless with --screenshot still takes the window
        // mode, since a picture needs the renderer.
        const auto mode = scenario ? GameSession::Mode::Scenario
                          : options->headless && options->screenshot.empty() ? GameSession::Mode::Headless
                                                                              : GameSession::Mode::Window;
        // May change the options, so the modes get them only afterwards. The session outlives the
        // mode's call, which keeps the store and scenes up until its exit code is known.
        GameSession session(*options, mode);
        if (!session.ok()) {
            std::fprintf(stderr, "tiptoe: %s\n", engine::Log::printable(session.error()).c_str());
            return 2;
        }
        switch (mode) {
            case GameSession::Mode::Scenario: return runScenario(*options);
            case GameSession::Mode::Headless: return runHeadless(*options);
            case GameSession::Mode::Window: return runWindow(*options);
        }
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tiptoe: stopped by an error: %s\n", e.what());
        return 1;
    } catch (...) {
        std::fprintf(stderr, "tiptoe: stopped by an unknown error\n");
        return 1;
    }
}
