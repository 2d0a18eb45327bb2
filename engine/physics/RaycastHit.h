#pragma once
// The result of a ray cast. `transform` is the rigid body's object when the hit collider belongs to one,
// else the collider's own object.
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    Collider* collider = nullptr;
    Rigidbody* rigidbody = nullptr;
    Transform* transform = nullptr;
};

} // namespace engine
