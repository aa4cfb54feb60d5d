#pragma once
// Frame time, the game time scale, the two clocks and the wall clock. Read anywhere; the Engine
// advances it once per frame.
#include <chrono>
#include <cstdint>
#include <functional>

namespace engine {

class Time {
public:
    using WallClock = std::function<std::chrono::system_clock::time_point()>;

    static float deltaTime();          // game step of this frame: min(real, 1/3 s) x scale
    static float unscaledDeltaTime();  // real step of this frame
    static float timeScale();
    static void setTimeScale(float scale);
    static double time();              // game seconds since start
    static double unscaledTime();      // real seconds since start
    static std::int64_t frameCount();
    static constexpr float fixedDeltaTime = 0.02f;
    static constexpr float maximumDeltaTime = 1.0f / 3.0f;

    // The local wall clock. Injectable: tests and scenarios set a fixed clock and move it.
    static std::chrono::system_clock::time_point now();
    static void setWallClock(WallClock clock);
    static void useSystemWallClock();
    // Moves the wall clock by `by`; false (and no move) when that would take it outside the
    // years 1900 to 2261, the span a clock reading and a stored time can hold.
    static bool advanceWallClock(std::chrono::seconds by);

    // Engine only.
    static void beginFrame(float realStep);
    static void reset();
};

}  // namespace engine
