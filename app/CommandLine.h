#pragma once
// The command line of `tiptoe`, read into AppOptions with the default save and settings paths
// filled in.
#include <filesystem>
#include <optional>

#include "app/AppOptions.h"

// Nullopt when the run should end at once with `exitCode`: 0 after --help, 2 after a bad option
// (one line on stderr saying what is wrong).
std::optional<AppOptions> parseCommandLine(int argc, const char* const* argv, int& exitCode);

// $XDG_DATA_HOME/tiptoe/save.db, else $HOME/.local/share/tiptoe/save.db; empty when neither is set
// to an absolute folder.
std::filesystem::path defaultSavePath();
