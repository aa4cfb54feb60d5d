/*
 * Collects frame times and reports order statistics on them, sorting on demand; a separate static
 * helper works out the process age from Linux's /proc files.
 */
#include "engine/render/FrameStats.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {

void FrameStats::add(double ms) {
    // NaN is kept out because it would break the ordering that sort relies on.
    if (std::isfinite(ms) && ms >= 0) samples_.push_back(ms);
}

double FrameStats::percentile(double p) const {
    if (samples_.empty()) return 0;
    // Sorts a copy, so the samples stay in the order they were recorded.
    std::vector<double> s = samples_;
    std::sort(s.begin(), s.end());
    p = std::clamp(p, 0.0, 100.0);
    // For p = 50 and 5 samples, 2.5 rounds up to rank 3, the middle one at index 2. The clamp
    // lifts rank 0, from p = 0, to the smallest sample.
    const auto rank = static_cast<std::size_t>(std::ceil(p / 100.0 * static_cast<double>(s.size())));
    return s[std::clamp<std::size_t>(rank, 1, s.size()) - 1];
}

double FrameStats::max() const { return samples_.empty() ? 0 : *std::max_element(samples_.begin(), samples_.end()); }

std::string FrameStats::summary() const {
    return fmt::format("{} frames: median {:.2f} ms, 99th percentile {:.2f} ms, slowest {:.2f} ms", count(), median(),
                       percentile(99), max());
}

double FrameStats::secondsSinceProcessStart() {
    // Field 22 of /proc/self/stat: the start, in clock ticks after boot; /proc/uptime: now.
    std::ifstream stat("/proc/self/stat"), uptime("/proc/uptime");
    std::string line;
    double now = 0;
    if (!std::getline(stat, line) || !(uptime >> now)) return -1;
    const auto close = line.rfind(')');  // the command name may hold spaces
    if (close == std::string::npos) return -1;
    // Skips the bracket and the space after it, so the first word read is field 3.
    std::istringstream rest(line.substr(close + 2));
    std::string field;
    for (int i = 3; i <= 22 && rest >> field; ++i)
        if (i == 22) {
            const long ticks = sysconf(_SC_CLK_TCK);
            if (ticks <= 0) return -1;
            char* end = nullptr;
            const double start = std::strtod(field.c_str(), &end);
            if (end == field.c_str()) return -1;
            // With an uptime of 1000 s and a start at 95000 ticks, 100 per second, the result is
            // 50 s.
            return now - start / static_cast<double>(ticks);
        }
    return -1;
}

}  // namespace engine
