/*
 * Validates and stores a sphere's radius, reports each accepted change through ShapeChanged, and
 * describes the sphere on request by its unscaled radius, without applying the object's scale.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

void SphereCollider::SetRadius(float radius) {
    if (!std::isfinite(radius) || radius <= 0) {
        Log::Warning("SphereCollider on {0}: radius {1} must be positive; ignored", gameObject().name(),
                     radius);
        return;
    }
    _radius = radius;
    ShapeChanged();
}

Collider::Shape SphereCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Sphere;
    s.radius = _radius;
    return s;
}

} // namespace engine
