#pragma once
// The modes of `tiptoe` besides the window (runWindow, in AppOptions.h). Each returns the exit
// code; main has set up a GameSession before calling one.
#include "app/AppOptions.h"

// --headless: runs the start scene (or, when none was named, every scene of the build list in
// turn) for --frames frames each and prints one line per scene.
int runHeadless(const AppOptions& options);

// --scenario FILE: runs the script; prints the outcome; 0 when it passes, 1 when not.
int runScenario(const AppOptions& options);
