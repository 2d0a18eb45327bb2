#pragma once
// The six planes of a view volume, taken from a world-to-clip matrix (perspective or orthographic), and
// whether a sphere reaches into it. The frame builder culls renderers with it.
#include "engine/core/Matrix4x4.h"
#include "engine/core/Vector3.h"

namespace engine {

class Frustum {
public:
    explicit Frustum(const Matrix4x4& worldToClip);
    // False only when the whole sphere lies outside some plane (a sphere near a corner may pass).
    bool Touches(Vector3 centre, float radius) const;

private:
    struct Plane {
        Vector3 normal; // unit, pointing inside
        float distance;
    };
    Plane _planes[6];
};

} // namespace engine
