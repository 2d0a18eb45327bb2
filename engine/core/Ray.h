#pragma once
// A half-line from an origin along a unit direction (camera picking, physics ray casts).
#include "engine/core/Vector3.h"

namespace engine {

struct Ray {
    Ray() = default;
    Ray(Vector3 origin, Vector3 direction) : origin(origin), direction(direction.normalized()) {}
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }

    Vector3 origin;
    Vector3 direction = Vector3::forward();
};

} // namespace engine
