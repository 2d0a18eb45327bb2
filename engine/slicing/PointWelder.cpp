/*
 * Finds earlier points through a hash grid, where each cell heads a linked list of point ids,
 * newest first. Add searches the 27 cells around a point before storing it as new.
 */
#include "engine/slicing/PointWelder.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The cell is wider than the tolerance, so a match lies at most one cell away on each axis; the
// minimum keeps the division in Add off zero.
PointWelder::PointWelder(float tolerance)
    : _tolerance(std::max(tolerance, 1e-9f)), _cell(std::max(tolerance, 1e-9f) * 2.0f) {}

std::int64_t PointWelder::Key(std::int64_t x, std::int64_t y, std::int64_t z) const {
    // Large primes spread neighbouring cells; collisions only cost a few extra distance tests.
    return x * 73856093 ^ y * 19349663 ^ z * 83492791;
}

int PointWelder::Add(Vector3 point) {
    auto cx = static_cast<std::int64_t>(std::floor(point.x / _cell));
    auto cy = static_cast<std::int64_t>(std::floor(point.y / _cell));
    auto cz = static_cast<std::int64_t>(std::floor(point.z / _cell));
    const float limit = _tolerance * _tolerance;
    for (std::int64_t dx = -1; dx <= 1; ++dx)
        for (std::int64_t dy = -1; dy <= 1; ++dy)
            for (std::int64_t dz = -1; dz <= 1; ++dz) {
                auto found = _cells.find(Key(cx + dx, cy + dy, cz + dz));
                if (found == _cells.end())
                    continue;
                // The first match found is returned, not the nearest.
                for (int id = found->second; id >= 0; id = _previous[id])
                    if ((_points[id] - point).sqrMagnitude() <= limit)
                        return id;
            }
    int id = static_cast<int>(_points.size());
    _points.push_back(point);
    // If the cell's latest point is 3 and the new id is 7, 7 links back to 3 and becomes the head.
    auto [slot, fresh] = _cells.try_emplace(Key(cx, cy, cz), id);
    _previous.push_back(fresh ? -1 : slot->second);
    slot->second = id;
    return id;
}

} // namespace engine
