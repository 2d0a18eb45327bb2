/*
 * Registers a hinge with the physics world of its object and passes setting changes on to it. The
 * JointState is made on the first enable and kept through a disable, and its world pointer tells
 * the methods whether there is a world to inform. Setters store an accepted value in the fields
 * and then call Changed, so a change made while disabled is simply kept there.
 */
#include "engine/physics/HingeJoint.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/internal/PhysicsWorld.h"

namespace engine {

HingeJoint::HingeJoint() = default;

// The world is told to drop the joint before _state is freed, because it was handed a reference to
// that state.
HingeJoint::~HingeJoint() {
    if (_state && _state->world)
        _state->world->RemoveJoint(*_state);
}

void HingeJoint::OnEnable() {
    auto* system = PhysicsSystem::current();
    if (!system)
        return;
    // This only warns; the joint is registered all the same.
    if (!GetComponent<Rigidbody>())
        Log::Warning("HingeJoint on {0} needs a Rigidbody on the same object", gameObject().name());
    if (!_state)
        _state = std::make_unique<physics_detail::JointState>(*this);
    if (!_state->world)
        system->WorldFor(gameObject()).AddJoint(*_state);
}

void HingeJoint::OnDisable() {
    if (_state && _state->world)
        _state->world->RemoveJoint(*_state);
}

void HingeJoint::OnDestroy() {
    OnDisable();
}

void HingeJoint::Changed() {
    if (_state && _state->world)
        _state->world->MarkDirty(*_state);
}

void HingeJoint::SetAnchor(Vector3 anchor) {
    if (!Vector3::IsFinite(anchor)) {
        Log::Warning("HingeJoint on {0}: ignored a non-finite anchor", gameObject().name());
        return;
    }
    _anchor = anchor;
    // A moved pivot outdates a connected anchor worked out earlier, as do a new body and a switch
    // of the automatic mode.
    if (_state)
        _state->configured = false;
    Changed();
}

void HingeJoint::SetAxis(Vector3 axis) {
    // The limit is on the squared length, so an axis shorter than about 1e-6 counts as zero.
    if (!Vector3::IsFinite(axis) || axis.sqrMagnitude() < 1e-12f) {
        Log::Warning("HingeJoint on {0}: the axis must be a finite, non-zero vector; ignored",
                     gameObject().name());
        return;
    }
    _axis = axis;
    Changed();
}

void HingeJoint::SetConnectedBody(Rigidbody* body) {
    if (body == this->GetComponent<Rigidbody>()) {
        Log::Warning("HingeJoint on {0} cannot connect its own body", gameObject().name());
        return;
    }
    _connectedBody = body;
    if (_state)
        _state->configured = false;
    Changed();
}

void HingeJoint::SetConnectedAnchor(Vector3 anchor) {
    if (!Vector3::IsFinite(anchor)) {
        Log::Warning("HingeJoint on {0}: ignored a non-finite connected anchor", gameObject().name());
        return;
    }
    _connectedAnchor = anchor;
    Changed();
}

void HingeJoint::SetAutoConfigureConnectedAnchor(bool automatic) {
    _autoConfigure = automatic;
    if (_state)
        _state->configured = false;
    Changed();
}

} // namespace engine
