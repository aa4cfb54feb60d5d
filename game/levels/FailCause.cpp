/*
 * Maps a fail cause to fixed card texts; failLine is built on failReason, so both give the same
 * reason.
 */
#include "game/levels/FailCause.h"

namespace game {

std::string failReason(FailCause cause) {
    switch (cause) {
        case FailCause::Vehicle: return "A vehicle hit you.";
        case FailCause::Dog: return "The dog bit you.";
        case FailCause::Camera: return "The camera saw you.";
        case FailCause::OutOfTime: return "You ran out of time.";
        // Caught shares the default, so an unlisted value still gets a sentence.
        case FailCause::Caught:
        default: return "The neighbour caught you.";
    }
}

std::string failTitle(FailCause cause) { return cause == FailCause::OutOfTime ? "Time is up" : "Day failed"; }

std::string failLine(FailCause cause) { return failReason(cause) + " Try again?"; }

}  // namespace game
