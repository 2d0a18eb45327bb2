/*
 * Turns look input into wanted yaw and pitch, eases the shown angles after them and places the
 * camera behind a pivot on the target. LateUpdate() spends the input first, then lets a moving
 * target's heading pull the wanted yaw, and places the camera last, so that it uses this frame's
 * angles. Other code may write the wanted angles directly; Snap() shows them without easing. The
 * aiming methods read the camera's transform as the last placement left it.
 */
#include "kit/character/CameraController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

namespace kit {

using engine::Mathf;
using engine::Quaternion;
using engine::Vector3;

engine::Transform& CameraController::cameraTransform() const {
    return cameraRig ? cameraRig->transform() : transform();
}

// The defaults in `fallback` serve when `states` is emptied or cut shorter than the current index;
// SetState() keeps negative indexes out.
const CameraState& CameraController::state() const {
    static const CameraState fallback;
    return _state < static_cast<int>(states.size()) ? states[_state] : fallback;
}

void CameraController::SetState(int index) {
    if (index < 0 || index >= static_cast<int>(states.size())) {
        engine::Log::Warning("Camera has no state {0}", index);
        return;
    }
    _state = index;
    // The new state may allow less pitch: 70 degrees on foot becomes 60 under "Driving". Only the
    // wanted pitch jumps; the shown one eases over.
    pitchTarget = Mathf::Clamp(pitchTarget, state().minRotation, state().maxRotation);
}

int CameraController::FindState(std::string_view name) const {
    for (size_t i = 0; i < states.size(); ++i)
        if (states[i].name == name)
            return static_cast<int>(i);
    return -1;
}

void CameraController::Rotate(float vertical, float horizontal) {
    // A NaN let in here would stay in the yaw target, since later turns add to it.
    if (!std::isfinite(vertical) || !std::isfinite(horizontal))
        return;
    const float s = CurrentSensitivity();
    const float r = state().rotationSensitivity;
    // With the defaults a horizontal input of 1 averages 0.5 and turns 1 * 0.5 * 1 * 3 = 1.5
    // degrees; an input of 2 averages 1 and turns 3 * 0.5 * 2 * 3 = 9.
    const float f =
        (std::fabs(vertical) + std::fabs(horizontal)) / 2.0f >= minimumSpeedForFasterTurn ? 3.0f : 1.0f;
    yawTarget += f * s * horizontal * r;
    pitchTarget -= f * s * vertical * r;
    pitchTarget = Mathf::Clamp(pitchTarget, state().minRotation, state().maxRotation);
}

void CameraController::Start() {
    if (target) {
        yawTarget = target->transform().eulerAngles().y;
        _lastTargetPosition = target->transform().position();
    }
    Snap();
}

void CameraController::Snap() {
    _yaw = yawTarget;
    _pitch = pitchTarget;
    Place(1.0f);
}

void CameraController::LateUpdate() {
    const float dt = engine::Time::deltaTime();
    _sinceLook = lookInput == engine::Vector2{} ? _sinceLook + dt : 0.0f;
    Rotate(lookInput.y, lookInput.x);
    lookInput = {};
    FollowHeading(dt);
    // The exponential keeps the easing independent of frame rate: at 15 per second, a 1/60 s frame
    // covers 1 - exp(-0.25), about 22% of the remaining angle.
    Place(1.0f - std::exp(-smoothSpeed * dt));
}

void CameraController::FollowHeading(float dt) {
    if (!target || dt <= 0)
        return;
    const Vector3 position = target->transform().position();
    const Vector3 moved = position - _lastTargetPosition;
    // Stored before the tests below, so the next frame measures one frame's movement even if the
    // heading is not followed now.
    _lastTargetPosition = position;
    constexpr float kMovingSpeed = 1.0f; // m/s over the ground
    const bool moving = std::sqrt(moved.x * moved.x + moved.z * moved.z) > kMovingSpeed * dt;
    if (!state().followsHeading || !moving || _sinceLook < followDelay)
        return;
    const float heading = target->transform().eulerAngles().y;
    yawTarget = Mathf::LerpAngle(yawTarget, heading, 1.0f - std::exp(-followSpeed * dt));
}

Vector3 CameraController::pivot() const {
    return target ? target->transform().position() + state().pivotOffset : Vector3{};
}

Vector3 CameraController::aimOrigin() const {
    const engine::Transform& camera = cameraTransform();
    if (!target)
        return camera.position();
    const Vector3 forward = camera.forward();
    // Steps forward by the pivot's depth along the view: with the camera 3.5 m back, the ray
    // starts 3.5 m ahead of it, beside the pivot. A pivot behind the camera counts as 0.
    return camera.position() + forward * std::max(0.0f, Vector3::Dot(pivot() - camera.position(), forward));
}

Vector3 CameraController::AimPoint(float reach) const {
    const Vector3 origin = aimOrigin();
    const Vector3 forward = cameraTransform().forward();
    // The first hit outside the target wins, so this relies on hits coming nearest first.
    for (auto& hit : engine::Physics::RaycastAll(origin, forward, reach)) {
        if (target && hit.transform && hit.transform->IsChildOf(target->transform()))
            continue;
        return hit.point;
    }
    return origin + forward * reach;
}

void CameraController::AimAt(Vector3 point) {
    if (!target)
        return;
    // The look-through point moves as the camera turns; a few rounds settle it for anything beyond arm's
    // reach.
    constexpr float kDegrees = 180.0f / Mathf::PI;
    const Vector3 from = pivot();
    Vector3 through = from;
    for (int round = 0; round < 8; ++round) {
        const Vector3 d = point - through;
        const float flat = std::sqrt(d.x * d.x + d.z * d.z);
        if (flat < 1e-4f && std::fabs(d.y) < 1e-4f)
            break;
        yawTarget = std::atan2(d.x, d.z) * kDegrees;
        // Up is negative: a point 1 m higher and 1 m away gives -45 degrees, which the walking
        // state cuts to -40.
        pitchTarget =
            Mathf::Clamp(-std::atan2(d.y, flat) * kDegrees, state().minRotation, state().maxRotation);
        through = from + Quaternion::Euler(pitchTarget, yawTarget, 0.0f) * state().shoulderOffset;
    }
    Snap();
}

// Needs a target. The ray runs a margin past `distance` so a wall just beyond still keeps its gap:
// for 3.5 m and a margin of 0.2, a wall at 3.6 gives 3.4.
float CameraController::ClearDistance(Vector3 from, Vector3 direction, float distance) const {
    for (auto& hit :
         engine::Physics::RaycastAll(from, direction, distance + collisionMargin, collisionLayerMask)) {
        if (hit.transform && hit.transform->IsChildOf(target->transform()))
            continue;
        return std::max(0.0f, hit.distance - collisionMargin);
    }
    return distance;
}

void CameraController::Place(float t) {
    // Yaw is unbounded and takes the short way round; pitch stays within a range, so a plain blend
    // does.
    _yaw = Mathf::LerpAngle(_yaw, yawTarget, t);
    _pitch = Mathf::Lerp(_pitch, pitchTarget, t);
    if (!target)
        return;
    const Quaternion rotation = Quaternion::Euler(_pitch, _yaw, 0.0f);
    // Over the shoulder first, then back, each pulled in front of whatever stands in the way.
    const Vector3 from = pivot();
    Vector3 through = from;
    const Vector3 side = rotation * state().shoulderOffset;
    // "Driving" has no shoulder offset; the test avoids dividing by its zero length and leaves the
    // pivot as the look-through point.
    if (const float length = side.magnitude(); length > 1e-4f)
        through = from + side * (ClearDistance(from, side * (1.0f / length), length) / length);
    const Vector3 back = rotation * Vector3::back();
    cameraTransform().SetPositionAndRotation(through + back * ClearDistance(through, back, state().distance),
                                             rotation);
}

} // namespace kit
