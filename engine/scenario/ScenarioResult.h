#pragma once
// The outcome of a whole scenario run.
#include <string>

namespace engine {

struct ScenarioResult {
    bool passed = true;
    bool scriptError = false;  // the script was wrong, rather than the game
    int line = 0;              // 1-based number of the line that stopped the run
    std::string source;        // file name (or "scenario")
    std::string text;          // that line, trimmed
    std::string expected;
    std::string found;
    std::string error;
    long frames = 0;         // frames run
    double realSeconds = 0;  // simulated real time run

    // One line for the player or the test log, e.g.
    //   core_smoke.scn:12: expect Door.isOpen == true: expected true, found false
    std::string message() const;
};

}  // namespace engine
