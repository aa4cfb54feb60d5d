#pragma once
// Everything a run of the game needs before its first frame, undone in reverse when it ends: the
// debug log's echo, the saved-state store, the settings, the random seed, the scenes, and the
// start scene asked for on the command line.
#include <memory>
#include <string>

#include "app/AppOptions.h"

namespace engine {
class Store;
}

class GameSession {
public:
    enum class Mode { Window, Headless, Scenario };

    GameSession(AppOptions& options, Mode mode);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // False when the command line named a scene that does not exist; `error()` says which.
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }

private:
    std::unique_ptr<engine::Store> store_;
    std::string error_;
};
