#pragma once
// Builds the Bullet shape of a collider at a given scale. Internal to engine/physics.
#include "engine/core/Vector3.h"

#include <btBulletCollisionCommon.h>

#include <memory>

namespace engine {
class Collider;
}

namespace engine::physics_detail {

// None (with a log line) when the shape has no volume at this scale.
std::unique_ptr<btCollisionShape> BuildShape(const Collider& collider, Vector3 scale);
// Volume of the shape's own box, used to weight the automatic centre of mass.
float ShapeVolume(const btCollisionShape& shape);

} // namespace engine::physics_detail
