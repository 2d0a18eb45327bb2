#pragma once
// A convex hull around local points (sliced pieces). Needs at least four finite points that span a volume.
#include "engine/physics/Collider.h"

#include <vector>

namespace engine {

class MeshCollider : public Collider {
public:
    const std::vector<Vector3>& points() const { return _points; }
    // Non-finite points are dropped with a log line; fewer than four points, or points in one plane,
    // leave the collider without a shape (logged), so it takes no part in the world.
    void SetPoints(std::vector<Vector3> points);
    Shape shape() const override;

private:
    std::vector<Vector3> _points;
};

} // namespace engine
