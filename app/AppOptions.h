#pragma once
// Command-line options of the `tiptoe` executable.
#include <optional>
#include <string>

struct AppOptions {
    bool headless = false;              // --headless: no window, no sound, fixed step
    std::string scenario;               // --scenario FILE
    std::string scene;                  // --scene NAME (e.g. "practice")
    std::string house;                  // --house FILE: play a house file
    std::optional<int> level;           // --level N (build index)
    std::string savePath;               // --save PATH (":memory:" for a throwaway store)
    std::string settingsPath;           // --settings PATH
    std::string screenshot;             // --screenshot FILE.png
    std::string record;                 // --record FILE: the game in the window written as a scenario
    std::optional<unsigned long> seed;  // --seed N
    std::optional<int> frames;          // --frames N
    float step = 1.0f / 60.0f;          // --step S (headless real step)
    bool verbose = false;               // --verbose: echo the debug log
    // --stand WHERE: the player put at an object of the scene (its name) or at X,Y,Z facing YAW,
    // and the day started (the objective screen closed), after the first frame.
    std::string stand;

    // Filled in by main before a mode runs: the build index --scene, --level or --house asked for
    // (0 when none), after checking that it exists.
    int startScene = 0;
};

// The window mode (app/window/), implemented with the renderer. Returns the process exit code.
// main has set up the saved-state store, the settings, the random seed and the scenes before it
// calls this; the window loads options.startScene first.
int runWindow(const AppOptions& options);
