#pragma once
// How the game played so far stands, as the expect lines a recorded game ends with: whether the
// day of the loaded scene was cleared or lost, and the cash.
#include <string>
#include <vector>

namespace game {

class OutcomeLines {
public:
    static std::vector<std::string> now();
};

}  // namespace game
