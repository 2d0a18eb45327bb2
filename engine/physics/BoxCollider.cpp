/*
 * Keeps a box's edge lengths, admits only usable ones through SetSize, and describes the box to
 * the shared Collider code through shape().
 */
#include "engine/physics/BoxCollider.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void BoxCollider::SetSize(Vector3 size) {
    // NaN compares false with <= 0, so the finite test has to catch it.
    if (!Vector3::IsFinite(size) || size.x <= 0 || size.y <= 0 || size.z <= 0) {
        Log::Warning("BoxCollider on {0}: size ({1}, {2}, {3}) must be positive; ignored",
                     gameObject().name(), size.x, size.y, size.z);
        return;
    }
    _size = size;
    ShapeChanged();
}

Collider::Shape BoxCollider::shape() const {
    Shape s;
    s.kind = Shape::Kind::Box;
    s.size = _size;
    return s;
}

} // namespace engine
