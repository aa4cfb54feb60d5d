#pragma once
// Command-line options of the `tiptoe` executable.
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;              // --headless: no window, no sound, fixed step
    std::string scenario;               // --scenario FILE
    std::string scene;                  // --scene NAME (e.g. "practice")
    std::optional<int> level;           // --level N (build index)
    std::string savePath;               // --save PATH (":memory:" for a throwaway store)
    std::string settingsPath;           // --settings PATH
    std::string screenshot;             // --screenshot FILE.png
    std::optional<unsigned long> seed;  // --seed N
    std::optional<int> frames;          // --frames N
    float step = 1.0f / 60.0f;          // --step S (headless real step)
    bool verbose = false;               // --verbose: echo the debug log
};

// The window mode (app/window/), implemented with the renderer. Returns the process exit code.
int runWindow(const AppOptions& options);
