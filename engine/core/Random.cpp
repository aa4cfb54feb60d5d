/*
 * Draws numbers from one shared generator with a fixed starting seed, so the same calls give the
 * same sequence until seed is called.
 */
#include "engine/core/Random.h"

#include <random>

namespace engine {
namespace {
std::mt19937_64& gen() {
    static std::mt19937_64 g(20261223);
    return g;
}
}  // namespace

void Random::seed(std::uint64_t s) { gen().seed(s); }

int Random::range(int lo, int hi) {
    if (hi <= lo) return lo;
    // The distribution includes both ends, hence hi - 1: range(0, 3) yields 0, 1 or 2.
    std::uniform_int_distribution<long long> d(lo, static_cast<long long>(hi) - 1);
    return static_cast<int>(d(gen()));
}

float Random::range(float lo, float hi) {
    if (hi <= lo) return lo;
    std::uniform_real_distribution<float> d(lo, hi);
    return d(gen());
}

float Random::value() { return range(0.0f, 1.0f); }

}  // namespace engine
