/*
 * Keeps a rigid body's settings in fields and mirrors them into a Bullet body held by BodyState.
 * That body is built on a world flush, so methods have to cope with a missing state, world or
 * body. Settings such as drag go through Push, while a new mass or centre of mass marks the body
 * dirty. Forces, waking and sleeping go through Live, which flushes first; velocities are read and
 * written without a flush, using the fields until a body exists.
 */
#include "engine/physics/Rigidbody.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/internal/PhysicsWorld.h"

#include <cmath>

namespace engine {

using physics_detail::FromBt;
using physics_detail::ToBt;

namespace {

// The world body, built at once if the body joined this frame (so a spawn can be pushed right away).
btRigidBody* Live(physics_detail::BodyState* s) {
    if (!s || !s->world)
        return nullptr;
    // A dirty body is flushed as well, so a force applied right after SetMass meets the new mass
    // and inertia. Callers still check the result for null.
    if (!s->body || s->dirty)
        s->world->Flush();
    return s->body.get();
}

bool NonNegative(float value, const char* what, const Rigidbody& body) {
    if (std::isfinite(value) && value >= 0)
        return true;
    Log::Warning("Rigidbody on {0}: {1} {2} must be finite and not negative; ignored",
                 body.gameObject().name(), what, value);
    return false;
}

} // namespace

Rigidbody::Rigidbody() = default;

Rigidbody::~Rigidbody() {
    // The world was given a reference to this state, so it has to let go before the state is
    // freed.
    if (_state && _state->world)
        _state->world->RemoveBody(*_state);
}

bool Rigidbody::Finite(Vector3 v, const char* what, const Rigidbody& body) {
    if (Vector3::IsFinite(v))
        return true;
    Log::Warning("Rigidbody on {0}: ignored a non-finite {1}", body.gameObject().name(), what);
    return false;
}

void Rigidbody::OnEnable() {
    auto* system = PhysicsSystem::current();
    if (!system)
        return;
    if (!_state)
        _state = std::make_unique<physics_detail::BodyState>(*this);
    if (!_state->world)
        system->WorldFor(gameObject()).AddBody(*_state);
}

void Rigidbody::OnDisable() {
    if (_state && _state->world) {
        // This comes before RemoveBody, while the state still belongs to the world.
        _state->world->SettleDrawnPose(*_state); // the object stays where it was simulated
        _state->world->RemoveBody(*_state);
    }
}

void Rigidbody::OnDestroy() {
    OnDisable();
}

// Without a world nothing is sent; the fields keep the new values.
void Rigidbody::Push() {
    if (_state && _state->world)
        _state->world->ApplySettings(*_state);
}

void Rigidbody::SetMass(float mass) {
    if (!std::isfinite(mass) || mass <= 0) {
        Log::Warning("Rigidbody on {0}: mass {1} must be positive; kept {2}", gameObject().name(), mass,
                     _mass);
        return;
    }
    _mass = mass;
    if (_state && _state->world)
        _state->world->MarkDirty(*_state); // inertia follows the mass
}

void Rigidbody::SetDrag(float drag) {
    if (NonNegative(drag, "drag", *this)) {
        _drag = drag;
        Push();
    }
}

void Rigidbody::SetAngularDrag(float drag) {
    if (NonNegative(drag, "angular drag", *this)) {
        _angularDrag = drag;
        Push();
    }
}

void Rigidbody::SetUseGravity(bool use) {
    _useGravity = use;
    Push();
}

void Rigidbody::SetIsKinematic(bool kinematic) {
    // Setting the same value again must not take the body out and add it back.
    if (kinematic == _isKinematic)
        return;
    _isKinematic = kinematic;
    // The broadphase sorts static and moving objects apart, so the body joins the world again.
    if (_state && _state->world)
        _state->world->Readd(*_state);
}

void Rigidbody::SetConstraints(int constraints) {
    // Bits outside the known flags are dropped: 5 is stored as 4, which is FreezePositionY.
    _constraints = constraints & FreezeAll;
    Push();
}

void Rigidbody::SetFreezeRotation(bool freeze) {
    // Touches the three rotation bits together and leaves the position bits alone. From 4,
    // freezing gives 116 and releasing gives 4 again; releasing also clears a single axis that was
    // frozen on its own.
    SetConstraints(freeze ? (_constraints | FreezeRotation) : (_constraints & ~FreezeRotation));
}

void Rigidbody::SetContinuousCollision(bool continuous) {
    _continuous = continuous;
    Push();
}

void Rigidbody::SetInterpolation(RigidbodyInterpolation interpolation) {
    if (interpolation == _interpolation)
        return;
    _interpolation = interpolation;
    if (_state && _state->world)
        _state->world->SettleDrawnPose(*_state); // either way the transform starts from the simulated pose
}

Vector3 Rigidbody::velocity() const {
    auto* body = _state ? _state->body.get() : nullptr;
    // Before the Bullet body exists this answers with the value last set.
    return body ? FromBt(body->getLinearVelocity()) : _velocity;
}

void Rigidbody::SetVelocity(Vector3 v) {
    if (!Finite(v, "velocity", *this))
        return;
    // The field is written even when a body exists. Without one it is the only place that holds
    // the velocity.
    _velocity = v;
    if (auto* body = _state ? _state->body.get() : nullptr) {
        body->setLinearVelocity(ToBt(v));
        // A sleeping body is not moved by Bullet, so it is woken for the new velocity to take
        // effect.
        body->activate(true);
        _state->restoreLinear = false;
    }
}

Vector3 Rigidbody::angularVelocity() const {
    auto* body = _state ? _state->body.get() : nullptr;
    return body ? FromBt(body->getAngularVelocity()) : _angularVelocity;
}

void Rigidbody::SetAngularVelocity(Vector3 v) {
    if (!Finite(v, "angular velocity", *this))
        return;
    _angularVelocity = v;
    if (auto* body = _state ? _state->body.get() : nullptr) {
        body->setAngularVelocity(ToBt(v));
        body->activate(true);
        _state->restoreAngular = false;
    }
}

Vector3 Rigidbody::position() const {
    // With a body, the pose comes from the simulation; the transform can differ because it may
    // show an interpolated pose.
    if (!_state || !_state->body)
        return transform().position();
    Vector3 p;
    Quaternion q;
    physics_detail::PhysicsWorld::CurrentPose(*_state, p, q);
    return p;
}

Quaternion Rigidbody::rotation() const {
    if (!_state || !_state->body)
        return transform().rotation();
    Vector3 p;
    Quaternion q;
    physics_detail::PhysicsWorld::CurrentPose(*_state, p, q);
    return q;
}

void Rigidbody::MovePosition(Vector3 position) {
    if (!Finite(position, "position", *this))
        return;
    // In a world only the target is recorded, and a second call before it is used replaces the
    // first. Outside a world the transform moves at once.
    if (_state && _state->world)
        _state->movePosition = position;
    else
        transform().SetPosition(position);
}

void Rigidbody::MoveRotation(Quaternion rotation) {
    if (!physics_detail::IsFinite(rotation)) {
        Log::Warning("Rigidbody on {0}: ignored a non-finite rotation", gameObject().name());
        return;
    }
    if (_state && _state->world)
        _state->moveRotation = rotation;
    else
        transform().SetRotation(Quaternion::Normalize(rotation));
}

void Rigidbody::AddForce(Vector3 force, ForceMode mode) {
    // Acting at the centre of mass leaves no lever arm, so the body is pushed without turning.
    AddForceAtPosition(force, worldCenterOfMass(), mode);
}

void Rigidbody::AddRelativeForce(Vector3 force, ForceMode mode) {
    AddForce(rotation() * force, mode);
}

void Rigidbody::AddForceAtPosition(Vector3 force, Vector3 point, ForceMode mode) {
    if (!Finite(force, "force", *this) || !Finite(point, "force position", *this))
        return;
    btRigidBody* body = Live(_state.get());
    // Forces are ignored for a kinematic body, and for one that is in no world.
    if (!body || _isKinematic)
        return;
    btVector3 f = ToBt(force);
    // Bullet divides by the mass, so multiplying first cancels it: 3 m/s² on a 2 kg body becomes 6
    // N, which again accelerates it by 3 m/s².
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange)
        f *= _mass;
    // Bullet expects the offset from the centre of mass in world axes, not the world point itself.
    btVector3 arm = ToBt(point) - body->getCenterOfMassPosition();
    if (arm.length2() < 1e-12f)
        arm.setZero(); // through the centre of mass: no spin, not even rounding noise
    // A force is gathered and acts over the step, while an impulse changes the velocity
    // immediately.
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body->applyForce(f, arm);
    else
        body->applyImpulse(f, arm);
    body->activate(true);
}

void Rigidbody::AddTorque(Vector3 torque, ForceMode mode) {
    if (!Finite(torque, "torque", *this))
        return;
    btRigidBody* body = Live(_state.get());
    if (!body || _isKinematic)
        return;
    btVector3 t = ToBt(torque);
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
        // Scale by the inertia so the angular acceleration (or change) is `torque` itself.
        const btMatrix3x3& basis = body->getWorldTransform().getBasis();
        // The inertia is held in the body's axes, so the vector is turned into them, scaled and
        // turned back. With a moment of 4 about the turning axis, a wanted 3 rad/s² becomes a
        // torque of 12.
        t = basis * (_state->inertia * (basis.transpose() * t));
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
        body->applyTorque(t);
    else
        body->applyTorqueImpulse(t);
    body->activate(true);
}

Vector3 Rigidbody::centerOfMass() const {
    // A custom centre wins; otherwise this is the centre computed from the body's shape, or zero
    // before there is a state.
    if (_customCenter)
        return _centerOfMass;
    return _state ? FromBt(_state->computedCenter) : Vector3::zero();
}

void Rigidbody::SetCenterOfMass(Vector3 localPoint) {
    if (!Finite(localPoint, "centre of mass", *this))
        return;
    // The flag is separate from the value, so a custom centre of (0, 0, 0) still counts as set.
    _customCenter = true;
    _centerOfMass = localPoint;
    if (_state && _state->world)
        _state->world->MarkDirty(*_state);
}

void Rigidbody::ResetCenterOfMass() {
    _customCenter = false;
    if (_state && _state->world)
        _state->world->MarkDirty(*_state);
}

Vector3 Rigidbody::worldCenterOfMass() const {
    // This may flush the world although the method is const. Without a live body the local centre
    // is taken through the transform.
    if (btRigidBody* body = Live(_state.get()))
        return FromBt(body->getCenterOfMassPosition());
    return transform().TransformPoint(centerOfMass());
}

bool Rigidbody::IsSleeping() const {
    auto* body = _state ? _state->body.get() : nullptr;
    // No flush happens here, so a body that is not built yet counts as awake.
    return body && !body->isActive();
}

void Rigidbody::WakeUp() {
    if (auto* body = Live(_state.get()))
        body->activate(true);
}

void Rigidbody::Sleep() {
    auto* body = Live(_state.get());
    if (!body || _isKinematic)
        return;
    // Both velocities are cleared first, so no old motion is left when the body wakes.
    body->setLinearVelocity(btVector3(0, 0, 0));
    body->setAngularVelocity(btVector3(0, 0, 0));
    body->setActivationState(ISLAND_SLEEPING);
}

} // namespace engine
