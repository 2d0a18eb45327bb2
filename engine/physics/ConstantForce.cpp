#include "engine/physics/ConstantForce.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace engine {

void ConstantForce::FixedUpdate() {
    auto* body = GetComponent<Rigidbody>();
    if (!body)
        return;
    // Zero vectors are skipped so an idle component lets its body sleep.
    if (force != Vector3::zero())
        body->AddForce(force);
    if (relativeForce != Vector3::zero())
        body->AddRelativeForce(relativeForce);
    if (torque != Vector3::zero())
        body->AddTorque(torque);
    if (relativeTorque != Vector3::zero())
        body->AddTorque(body->rotation() * relativeTorque);
}

} // namespace engine
