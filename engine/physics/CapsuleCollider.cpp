/*
 * Keeps a capsule's radius, height and axis, each behind a setter that either rejects the value
 * and leaves the old one or stores it and calls ShapeChanged. shape() copies the three into the
 * description that Collider works with.
 */
#include "engine/physics/CapsuleCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <cmath>

namespace engine {

void CapsuleCollider::SetRadius(float radius) {
    // NaN would slip past radius <= 0, so finiteness is tested as well.
    if (!std::isfinite(radius) || radius <= 0) {
        Log::Warning("CapsuleCollider on {0}: radius {1} must be positive; ignored", gameObject().name(),
                     radius);
        return;
    }
    _radius = radius;
    ShapeChanged();
}

// Height is not compared with the radius here, so the two setters can be called in either order.
void CapsuleCollider::SetHeight(float height) {
    if (!std::isfinite(height) || height <= 0) {
        Log::Warning("CapsuleCollider on {0}: height {1} must be positive; ignored", gameObject().name(),
                     height);
        return;
    }
    _height = height;
    ShapeChanged();
}

void CapsuleCollider::SetDirection(int direction) {
    if (direction < 0 || direction > 2) {
        Log::Warning("CapsuleCollider on {0}: direction {1} is not 0, 1 or 2; ignored", gameObject().name(),
                     direction);
        return;
    }
    _direction = direction;
    ShapeChanged();
}

Collider::Shape CapsuleCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Capsule;
    s.radius = _radius;
    s.height = _height;
    s.direction = _direction;
    return s;
}

} // namespace engine
