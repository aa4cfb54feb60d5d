/*
 * Keeps one process-wide record of frame time and of the wall clock, which the static methods read
 * and change. beginFrame turns a real step into a capped, scaled game step and adds both to
 * running totals, so frame times hold still until its next call. The wall clock runs apart from
 * these: a reading is the injected or system clock plus an offset. reset clears the frame side and
 * leaves the wall clock as it was set.
 */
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
// The wall clock's span: a system_clock reading (nanosecond ticks) ends in April 2262, and a
// day is kept clear at both ends so that local time stays inside it in every time zone.
constexpr auto kEarliest = std::chrono::sys_days{std::chrono::year{1900} / 1 / 2};
constexpr auto kLatest = std::chrono::sys_days{std::chrono::year{2261} / 12 / 31};

TimeState& st() {
    static TimeState s;
    return s;
}
}  // namespace

float Time::deltaTime() { return st().delta; }
float Time::unscaledDeltaTime() { return st().unscaledDelta; }
float Time::timeScale() { return st().scale; }
void Time::setTimeScale(float scale) {
    // NaN, negatives and infinity become 0, which stops game time; infinity therefore does not end
    // up at the cap of 100.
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
    // The offset was built up against the previous clock, so a new clock starts unshifted.
    st().offset = std::chrono::seconds{0};
}
void Time::useSystemWallClock() { setWallClock({}); }
bool Time::advanceWallClock(std::chrono::seconds by) {
    using std::chrono::seconds;
    auto& s = st();
    const auto base = s.clock ? s.clock() : std::chrono::system_clock::now();
    const std::int64_t at = std::chrono::floor<seconds>(base.time_since_epoch()).count() + s.offset.count();
    const std::int64_t lo = seconds(kEarliest.time_since_epoch()).count();
    const std::int64_t hi = seconds(kLatest.time_since_epoch()).count();
    // Compared before adding, so no value of `by` can overflow.
    if (by.count() > hi - at || by.count() < lo - at) return false;
    s.offset += by;
    return true;
}

void Time::beginFrame(float realStep) {
    auto& s = st();
    if (!std::isfinite(realStep) || realStep < 0) realStep = 0;
    s.unscaledDelta = realStep;
    // The cap comes before the scale: a 0.5 s step at scale 2 gives 1/3 x 2, about 0.667 s of game
    // time, while unscaledTime gains the full 0.5 s.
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
