#pragma once
// Why a day was lost, and the words the result cards use for it. Whoever ends the day names the
// cause; the failed panel and the failure screen show it.
#include <string>

namespace game {

enum class FailCause { Caught, Vehicle, Dog, Camera, OutOfTime };

// "The neighbour caught you.", "A vehicle hit you.", ...
std::string failReason(FailCause cause);
// The card's title: "Time is up" when the time ran out, else "Day failed".
std::string failTitle(FailCause cause);
// The line under the title: the reason and "Try again?".
std::string failLine(FailCause cause);

}  // namespace game
