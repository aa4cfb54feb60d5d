#pragma once
// The seeded random source: integers and floats in a range.
#include <cstdint>

namespace engine {

class Random {
public:
    static void seed(std::uint64_t s);
    // Integer in [minInclusive, maxExclusive); min when the range is empty.
    static int range(int minInclusive, int maxExclusive);
    // Float in [min, max].
    static float range(float min, float max);
    static float value();  // [0, 1]
};

}  // namespace engine
