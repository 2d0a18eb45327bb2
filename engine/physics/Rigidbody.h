#pragma once
// A simulated body. Its shape is the compound of the colliders on its object and on children that have
// no nearer body. Values may be set before the body enters the world; they are applied when it does.
// Bad values (NaN, infinite, non-positive mass) are logged and ignored.
#include "engine/core/Component.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"
#include "engine/physics/PhysicsTypes.h"

#include <memory>

namespace engine {

namespace physics_detail {
struct BodyState;
class PhysicsWorld;
} // namespace physics_detail

class Rigidbody : public Component {
public:
    Rigidbody();
    ~Rigidbody() override;

    float mass() const { return _mass; } // kg
    void SetMass(float mass);
    float drag() const { return _drag; } // 1/s; slows linear motion
    void SetDrag(float drag);
    float angularDrag() const { return _angularDrag; }
    void SetAngularDrag(float drag);
    bool useGravity() const { return _useGravity; }
    void SetUseGravity(bool use);
    // A kinematic body is moved only by its transform and MovePosition/MoveRotation; it pushes others.
    bool isKinematic() const { return _isKinematic; }
    void SetIsKinematic(bool kinematic);
    int constraints() const { return _constraints; } // RigidbodyConstraints flags
    void SetConstraints(int constraints);
    bool freezeRotation() const { return (_constraints & FreezeRotation) == FreezeRotation; }
    void SetFreezeRotation(bool freeze);
    // Swept collision for fast small bodies so they cannot pass through thin walls.
    bool continuousCollision() const { return _continuous; }
    void SetContinuousCollision(bool continuous);
    // Interpolate (the default) draws the transform smoothly between steps, one step behind the
    // simulation; position(), rotation() and queries keep the simulated pose.
    RigidbodyInterpolation interpolation() const { return _interpolation; }
    void SetInterpolation(RigidbodyInterpolation interpolation);

    Vector3 velocity() const; // m/s, world
    void SetVelocity(Vector3 velocity);
    Vector3 angularVelocity() const; // rad/s, world
    void SetAngularVelocity(Vector3 velocity);

    // The body's own pose (the object's origin) as simulated, which the transform follows; after an
    // outside move of the transform, that pose (the body teleports there at the next step).
    Vector3 position() const;
    Quaternion rotation() const;
    // Moves to the pose during the next step: kinematic bodies sweep there and push what is in the way,
    // dynamic bodies are driven there by a one-step velocity.
    void MovePosition(Vector3 position);
    void MoveRotation(Quaternion rotation);

    void AddForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeForce(Vector3 force, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vector3 force, Vector3 worldPoint, ForceMode mode = ForceMode::Force);
    void AddTorque(Vector3 torque, ForceMode mode = ForceMode::Force);

    // Local point; by default the volume centre of the colliders. Forces through it add no spin.
    Vector3 centerOfMass() const;
    void SetCenterOfMass(Vector3 localPoint);
    void ResetCenterOfMass();
    Vector3 worldCenterOfMass() const;

    bool IsSleeping() const;
    void WakeUp();
    void Sleep();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics_detail::PhysicsWorld;
    static bool Finite(Vector3 v, const char* what, const Rigidbody& body);
    void Push(); // hands the settings to the world body, if any
    std::unique_ptr<physics_detail::BodyState> _state;
    float _mass = 1.0f;
    float _drag = 0.0f;
    float _angularDrag = 0.05f;
    bool _useGravity = true;
    bool _isKinematic = false;
    bool _continuous = false;
    bool _customCenter = false;
    RigidbodyInterpolation _interpolation = RigidbodyInterpolation::Interpolate;
    int _constraints = None;
    Vector3 _centerOfMass;
    // Kept while the body is outside a world, so values set early are not lost.
    Vector3 _velocity, _angularVelocity;
};

} // namespace engine
