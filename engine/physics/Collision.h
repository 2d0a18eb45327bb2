#pragma once
// What a collision reaction learns about the other side of a contact. The pointers are valid during the
// call only; keep a Ref to hold on to one.
#include "engine/core/Vector3.h"

namespace engine {

class Collider;
class GameObject;
class Rigidbody;
class Transform;

struct Collision {
    Collider* collider = nullptr;     // the other collider
    Rigidbody* rigidbody = nullptr;   // its rigid body, or none for a static collider
    GameObject* gameObject = nullptr; // the rigid body's object when there is one, else the collider's
    Transform* transform = nullptr;   // transform of gameObject
    Vector3 point;                    // a contact point in world space
    Vector3 normal;                   // contact normal, pointing from the other side towards this one
    Vector3 relativeVelocity;         // velocity of the other side minus this side's (m/s)
};

} // namespace engine
