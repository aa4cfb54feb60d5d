#pragma once
// What the player must be told about the saved state (progress not kept, a save file moved
// aside): the store posts one line, and the window shows the latest for a few seconds. Runs
// without a window have the same line in the log.
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

class PlayerNotice {
public:
    static void post(std::string_view text);
    // The latest line posted, empty when none.
    static const std::string& text();
    // Grows by one with each post, so a reader can tell a new line from the one it has shown.
    static std::uint64_t serial();
    static void clear();
};

}  // namespace engine
