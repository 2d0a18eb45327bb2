/*
 * Keeps the finite points of a convex hull and hands them out as the collider's shape.
 */
#include "engine/physics/MeshCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

void MeshCollider::SetPoints(std::vector<Vector3> points) {
    // remove_if moves the finite points to the front in order; the tail is counted before it is
    // erased.
    auto bad = std::remove_if(points.begin(), points.end(), [](Vector3 p) { return !Vector3::IsFinite(p); });
    if (bad != points.end()) {
        Log::Warning("MeshCollider on {0}: dropped {1} non-finite points", gameObject().name(),
                     static_cast<int>(points.end() - bad));
        points.erase(bad, points.end());
    }
    _points = std::move(points);
    ShapeChanged();
}

Collider::Shape MeshCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::ConvexHull;
    // Points into this collider, so it must not outlive it.
    s.points = &_points;
    return s;
}

} // namespace engine
