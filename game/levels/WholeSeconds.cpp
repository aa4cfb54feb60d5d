#include "game/levels/WholeSeconds.h"

#include <algorithm>
#include <cmath>

namespace game {

std::string wholeSecondsText(float seconds) {
    double whole = std::floor(static_cast<double>(seconds));
    if (!std::isfinite(whole)) return "0";
    constexpr double kLimit = 9e15;  // a scene value beyond this shows the limit, not a wrapped number
    whole = std::clamp(whole, -kLimit, kLimit);
    return std::to_string(static_cast<long long>(whole));
}

}  // namespace game
