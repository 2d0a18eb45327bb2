#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

Frustum::Frustum(const Matrix4x4& m) {
    // Clip space keeps -w <= x, y, z <= w: each side is the last row plus or minus another row.
    for (int i = 0; i < 6; ++i) {
        int row = i / 2;
        float sign = i % 2 ? -1.0f : 1.0f;
        Vector3 n{m(3, 0) + sign * m(row, 0), m(3, 1) + sign * m(row, 1), m(3, 2) + sign * m(row, 2)};
        float d = m(3, 3) + sign * m(row, 3);
        float length = n.magnitude();
        _planes[i] = length > 0 ? Plane{n / length, d / length} : Plane{{0, 0, 0}, 1};
    }
}

bool Frustum::Touches(Vector3 centre, float radius) const {
    for (const Plane& p : _planes)
        if (Vector3::Dot(p.normal, centre) + p.distance < -radius)
            return false;
    return true;
}

} // namespace engine
