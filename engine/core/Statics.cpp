/*
 * Collects reset callbacks and runs them in the order added.
 */
#include "engine/core/Statics.h"

#include <vector>

namespace engine {
namespace {
std::vector<std::function<void()>>& resets() {
    // Built on first call, so registrations during static initialization find it ready.
    static std::vector<std::function<void()>> r;
    return r;
}
}  // namespace

void Statics::add(std::function<void()> reset) { resets().push_back(std::move(reset)); }
void Statics::resetAll() {
    for (auto& r : resets()) r();
}

}  // namespace engine
