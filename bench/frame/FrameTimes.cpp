/*
 * Reduces recorded frame times to sums, means and order statistics, answering 0 when there are no
 * frames and cutting ranges to the frames that exist.
 */
#include "FrameTimes.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace bench {

double FrameTimes::total() const {
    return std::accumulate(_ms.begin(), _ms.end(), 0.0);
}

double FrameTimes::Sum(size_t first, size_t count) const {
    // Clamping first keeps the unsigned subtraction from wrapping: with 10 frames, Sum(8, 6) adds
    // the last two and Sum(12, 6) gives 0.
    first = std::min(first, _ms.size());
    count = std::min(count, _ms.size() - first);
    auto begin = _ms.begin() + static_cast<long>(first);
    return std::accumulate(begin, begin + static_cast<long>(count), 0.0);
}

double FrameTimes::mean() const {
    return _ms.empty() ? 0 : total() / static_cast<double>(_ms.size());
}

double FrameTimes::Percentile(double p) const {
    if (_ms.empty())
        return 0;
    auto sorted = _ms;
    std::sort(sorted.begin(), sorted.end());
    // Picks the nearest recorded time without interpolating: for 120 frames, 0.95 · 119 = 113.05
    // gives index 113. With 4 frames, 0.5 rounds 1.5 up to index 2, where Median would average the
    // middle two.
    auto index = static_cast<size_t>(std::lround(p * static_cast<double>(sorted.size() - 1)));
    return sorted[std::min(index, sorted.size() - 1)];
}

double FrameTimes::longest() const {
    return _ms.empty() ? 0 : *std::max_element(_ms.begin(), _ms.end());
}

FrameTimes FrameTimes::From(size_t first) const {
    FrameTimes rest;
    if (first < _ms.size())
        rest._ms.assign(_ms.begin() + static_cast<long>(first), _ms.end());
    return rest;
}

double Median(std::vector<double> values) {
    if (values.empty())
        return 0;
    std::sort(values.begin(), values.end());
    size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

} // namespace bench
