#pragma once
// Wall-clock times of single frames, in milliseconds, and the figures the goals read from them.
#include <chrono>
#include <vector>

namespace bench {

class FrameTimes {
public:
    // Runs `frame` once and records how long it took.
    template <class F> double Time(F&& frame) {
        auto start = std::chrono::steady_clock::now();
        frame();
        double ms =
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        _ms.push_back(ms);
        return ms;
    }
    double total() const;
    // The sum of `count` frames from `first` on.
    double Sum(size_t first, size_t count) const;
    double mean() const;
    double median() const { return Percentile(0.5); }
    // The frame time at fraction `p` (0..1) of the sorted times.
    double Percentile(double p) const;
    double longest() const;
    double first() const { return _ms.empty() ? 0 : _ms.front(); }
    // Frames from `first` on.
    FrameTimes From(size_t first) const;
    size_t count() const { return _ms.size(); }

private:
    std::vector<double> _ms;
};

// The middle value (the mean of the two middle ones for an even count); 0 for none.
double Median(std::vector<double> values);

} // namespace bench
