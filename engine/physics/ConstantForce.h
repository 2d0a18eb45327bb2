#pragma once
// Pushes the rigid body on the same object every physics step while enabled.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {

class ConstantForce : public Behaviour {
public:
    Vector3 force;         // N, world axes
    Vector3 relativeForce; // N, the body's local axes
    Vector3 torque;        // N·m, world axes
    Vector3 relativeTorque;

    void FixedUpdate() override;
};

} // namespace engine
