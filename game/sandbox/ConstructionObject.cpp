/*
 * Carries out dragging, turning, freezing and hinging for a spawned object. A connection starts
 * with OnBeginConnect, follows the aim through SetEndPointOfConnectLine and ends in TryConnect or
 * StopConnectionProcess; Update redraws whichever line is in use. The frozen flag decides whether
 * moves go to the transform or to the rigid body. The hinge sits on the object that began the
 * connection, so only that side reports isConnected.
 */
#include "game/sandbox/ConstructionObject.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/physics/Collider.h"
#include "engine/physics/HingeJoint.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Outline.h"
#include "game/sandbox/SceneObjectExtensions.h"

#include <cmath>

namespace ConstructionSystem {

namespace {
constexpr float kDragGain = 10;      // speed per squared unit of distance
constexpr float kMaxDragSpeed = 100; // units per second
constexpr float kHighlightWidth = 10;
const engine::Color kOutlineColor{0.3545746f, 0.9056604f, 0.8500463f, 1};
} // namespace

void ConstructionObject::SetTemplateData(TemplateData data) {
    _previewObject = data.previewObject;
    _type = data.type;
    _objectName = std::move(data.objectName);
    _objectIcon = std::move(data.objectIcon);
    _connectingLine = data.connectingLine;
    _connectLine = data.connectLine;
}

// The lines start hidden, and the layer is recorded here, before a drag can change it, because
// ResetMoveLayer returns to this value.
void ConstructionObject::Awake() {
    _rigidBody = GetComponent<engine::Rigidbody>();
    _collision = GetComponent<engine::Collider>();
    ShowLine(_connectingLine, false);
    ShowLine(_connectLine, false);
    _defaultLayer = gameObject().layer();
}

bool ConstructionObject::isConnected() const {
    return _joint && _joint->connectedBody();
}

void ConstructionObject::ShowLine(const engine::Ref<engine::LineRenderer>& line, bool shown) {
    if (line)
        line->gameObject().SetActive(shown);
}

void ConstructionObject::SetOutlineActive(bool state) {
    if (outline)
        outline->outlineWidth = state ? kHighlightWidth : 0;
}

void ConstructionObject::SetMoveLayer(int moveLayer) {
    SceneObjectExtensions::SetLayerToAll(gameObject(), moveLayer);
    if (isConnected())
        SceneObjectExtensions::SetLayerToAll(_joint->connectedBody()->gameObject(), moveLayer);
}

void ConstructionObject::ResetMoveLayer() {
    SceneObjectExtensions::SetLayerToAll(gameObject(), _defaultLayer);
    if (isConnected())
        SceneObjectExtensions::SetLayerToAll(_joint->connectedBody()->gameObject(),
                                             _connectedBodyDefaultLayer);
}

void ConstructionObject::Disconnect() {
    if (!isConnected())
        return;
    ShowLine(_connectLine, false);
    engine::Destroy(_joint.get());
    // Cleared at once, so isConnected is false from here on whenever the engine removes the joint.
    _joint.Reset();
}

bool ConstructionObject::OnBeginConnect() {
    // A joint whose partner no longer exists is a leftover; it is removed first so that the object
    // can connect anew.
    if (_joint && !_joint->connectedBody()) {
        engine::Destroy(_joint.get());
        _joint.Reset();
    }
    if (isConnected())
        return false;
    ShowLine(_connectingLine, true);
    if (_connectingLine)
        _connectingLine->SetPositionCount(2);
    _isConnecting = true;
    return true;
}

void ConstructionObject::StopConnectionProcess() {
    ShowLine(_connectingLine, false);
    _isConnecting = false;
}

// Works only after OnBeginConnect succeeded, and ends the connecting state even when no hinge
// results.
void ConstructionObject::TryConnect(ConstructionObject& other) {
    if (!_isConnecting)
        return;
    StopConnectionProcess();
    if (isConnected())
        return;
    // The other object already holds a hinge to this body; a second one in the opposite direction
    // is refused.
    if (other._joint && _rigidBody && other._joint->connectedBody() == _rigidBody.get())
        return;
    ShowLine(_connectLine, true);
    if (_connectLine)
        _connectLine->SetPositionCount(2);
    auto& hinge = gameObject().AddComponent<engine::HingeJoint>();
    _joint = &hinge;
    // Automatic set-up of the connected anchor is turned off before the body is attached. The
    // anchor is the other object's position in this object's local space, so the pivot lies at the
    // partner's origin.
    hinge.SetAutoConfigureConnectedAnchor(false);
    hinge.SetAnchor(transform().InverseTransformPoint(other.transform().position()));
    hinge.SetConnectedBody(other.rigidBody());
    // Recorded at connection time because ResetMoveLayer must give the partner its own layer back,
    // which may differ from this object's.
    _connectedBodyDefaultLayer = other.gameObject().layer();
}

void ConstructionObject::SetEndPointOfConnectLine(engine::Vector3 worldPosition) {
    // Stored in local space, so the end point moves along with the object until the next call.
    if (_isConnecting)
        _connectedLineEndPoint = transform().InverseTransformPoint(worldPosition);
}

void ConstructionObject::MoveToPosition(engine::Vector3 position) {
    // A frozen body is kinematic and would not be driven by forces, so the transform is set
    // directly.
    if (_isFreezed) {
        transform().SetPosition(position);
        return;
    }
    if (!_rigidBody)
        return;
    // The speed grows with the square of the distance: 2 units away gives 4 * 10 = 40 units per
    // second, while 4 units gives 160, which is cut to 100. The limit takes effect beyond about
    // 3.16 units, and near the target the object slows down smoothly.
    engine::Vector3 delta = position - _rigidBody->position();
    float squared = delta.sqrMagnitude();
    float distance = std::sqrt(squared);
    // At almost no distance the direction is zero, which avoids dividing by zero and brings the
    // body to rest.
    engine::Vector3 direction = distance > 0.00001f ? delta / distance : engine::Vector3::zero();
    _rigidBody->SetVelocity(direction * squared * kDragGain);
    engine::Vector3 velocity = _rigidBody->velocity();
    if (velocity.magnitude() > kMaxDragSpeed)
        _rigidBody->SetVelocity(engine::Vector3::ClampMagnitude(velocity, kMaxDragSpeed));
}

void ConstructionObject::Turn(engine::Vector3 eulerRotation) {
    engine::Quaternion rotation = engine::Quaternion::Euler(eulerRotation);
    if (_isFreezed)
        transform().SetRotation(rotation);
    else if (_rigidBody)
        _rigidBody->MoveRotation(rotation);
}

void ConstructionObject::ChangeFreezeState() {
    _isFreezed = !_isFreezed;
    // Keeps the body's kinematic state equal to the flag, which MoveToPosition and Turn rely on to
    // choose their way of moving.
    if (_rigidBody)
        _rigidBody->SetIsKinematic(_isFreezed);
}

void ConstructionObject::Destroy() {
    engine::Destroy(gameObject());
}

void ConstructionObject::TryAddOutline() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer)
        renderer = gameObject().GetComponentInChildren<engine::MeshRenderer>();
    if (!renderer) {
        engine::Log::Info("Unable to add outline");
        return;
    }
    auto& added = renderer->gameObject().AddComponent<engine::Outline>();
    added.outlineColor = kOutlineColor;
    added.outlineWidth = 0;
    outline = &added;
}

// Both lines run from this object's origin, the zero point, to an end given in its local space.
// The partner's position is converted anew on each update, since either body may have moved.
void ConstructionObject::Update() {
    if (_isConnecting && _connectingLine) {
        _connectingLine->SetPosition(0, engine::Vector3::zero());
        _connectingLine->SetPosition(1, _connectedLineEndPoint);
    }
    if (isConnected() && _connectLine) {
        _connectLine->SetPosition(0, engine::Vector3::zero());
        _connectLine->SetPosition(1, transform().InverseTransformPoint(_joint->connectedBody()->position()));
    }
}

} // namespace ConstructionSystem
