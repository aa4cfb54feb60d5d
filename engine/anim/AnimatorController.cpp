/*
 * Finds a state by name; the first of any duplicates wins, null means none.
 */
#include "engine/anim/AnimatorController.h"

namespace engine {

const AnimState* AnimatorController::state(std::string_view n) const {
    for (const AnimState& s : states)
        if (s.name == n) return &s;
    return nullptr;
}

}  // namespace engine
