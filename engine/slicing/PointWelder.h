#pragma once
// Merges points that lie within a tolerance of each other, so edges of meshes whose vertices are split
// (hard edges, uv seams) can be matched by position.
#include "engine/core/Vector3.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class PointWelder {
public:
    explicit PointWelder(float tolerance);

    // The id of an earlier point within the tolerance, else a new id for this point.
    int Add(Vector3 point);
    const std::vector<Vector3>& points() const { return _points; }

private:
    std::int64_t Key(std::int64_t x, std::int64_t y, std::int64_t z) const;

    float _tolerance;
    float _cell;
    std::vector<Vector3> _points;
    std::unordered_map<std::int64_t, int> _cells; // cell -> its latest point
    std::vector<int> _previous;                   // point -> the point before it in its cell, or -1
};

} // namespace engine
