#pragma once
// A countdown's seconds as the level displays show them: rounded down, in plain decimal
// ("2" for 2.7, "-1" for -0.3); a value that is not a number shows "0".
#include <string>

namespace game {

std::string wholeSecondsText(float seconds);

}  // namespace game
