#pragma once
// Frame times of a run: median, 99th percentile and the slowest, in milliseconds.
#include <string>
#include <vector>

namespace engine {

class FrameStats {
public:
    void add(double milliseconds);
    std::size_t count() const { return samples_.size(); }
    double percentile(double p) const;  // p in 0..100, nearest rank; 0 without samples
    double median() const { return percentile(50); }
    double max() const;
    std::string summary() const;
    // Wall seconds since this process started (Linux; -1 where unknown).
    static double secondsSinceProcessStart();

private:
    std::vector<double> samples_;
};

}  // namespace engine
