#pragma once
// Holds this object's rigid body to another body (or to the world) so they only turn about one axis.
// Needs a Rigidbody on the same object. With no limits, motor or spring and it never breaks.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <memory>

namespace engine {

class Rigidbody;
namespace physics_detail {
struct JointState;
class PhysicsWorld;
} // namespace physics_detail

class HingeJoint : public Component {
public:
    HingeJoint();
    ~HingeJoint() override;

    // Pivot in this object's local coordinates.
    Vector3 anchor() const { return _anchor; }
    void SetAnchor(Vector3 anchor);
    // Hinge axis in this object's local coordinates (local x by default).
    Vector3 axis() const { return _axis; }
    void SetAxis(Vector3 axis);
    // The other body; reads as none once that body is destroyed (the joint then holds to the world).
    Rigidbody* connectedBody() const { return _connectedBody.get(); }
    void SetConnectedBody(Rigidbody* body);
    // Pivot in the connected body's local coordinates (world coordinates without a body). While
    // autoConfigureConnectedAnchor is on it is computed when the joint forms, so both pivots coincide.
    Vector3 connectedAnchor() const { return _connectedAnchor; }
    void SetConnectedAnchor(Vector3 anchor);
    bool autoConfigureConnectedAnchor() const { return _autoConfigure; }
    void SetAutoConfigureConnectedAnchor(bool automatic);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    friend class physics_detail::PhysicsWorld;
    void Changed();
    std::unique_ptr<physics_detail::JointState> _state;
    Vector3 _anchor;
    Vector3 _axis = Vector3::right();
    Vector3 _connectedAnchor;
    Ref<Rigidbody> _connectedBody;
    bool _autoConfigure = true;
};

} // namespace engine
