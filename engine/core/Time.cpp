#include "engine/core/Time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
struct TimeState {
    float delta = 0, unscaledDelta = 0, scale = 1;
    double time = 0, unscaledTime = 0;
    std::int64_t frame = 0;
    Time::WallClock clock;
    std::chrono::seconds offset{0};
};
TimeState& st() {
    static TimeState s;
    return s;
}
}  // namespace

float Time::deltaTime() { return st().delta; }
float Time::unscaledDeltaTime() { return st().unscaledDelta; }
float Time::timeScale() { return st().scale; }
void Time::setTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) scale = 0;
    st().scale = std::min(scale, 100.0f);
}
double Time::time() { return st().time; }
double Time::unscaledTime() { return st().unscaledTime; }
std::int64_t Time::frameCount() { return st().frame; }

std::chrono::system_clock::time_point Time::now() {
    auto& s = st();
    const auto base = s.clock ? s.clock() : std::chrono::system_clock::now();
    return base + s.offset;
}
void Time::setWallClock(WallClock clock) {
    st().clock = std::move(clock);
    st().offset = std::chrono::seconds{0};
}
void Time::useSystemWallClock() { setWallClock({}); }
void Time::advanceWallClock(std::chrono::seconds by) { st().offset += by; }

void Time::beginFrame(float realStep) {
    auto& s = st();
    if (!std::isfinite(realStep) || realStep < 0) realStep = 0;
    s.unscaledDelta = realStep;
    s.delta = std::min(realStep, maximumDeltaTime) * s.scale;
    s.time += s.delta;
    s.unscaledTime += realStep;
    ++s.frame;
}

void Time::reset() {
    auto& s = st();
    s.delta = s.unscaledDelta = 0;
    s.scale = 1;
    s.time = s.unscaledTime = 0;
    s.frame = 0;
}

}  // namespace engine
