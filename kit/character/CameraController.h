#pragma once
// Third-person orbit camera around a target (the player, or the car it drives). Look input turns yaw and
// pitch targets by this rule, with s = `sensitivity` (0.5 while unset), r = the state's rotation
// sensitivity and f = 3 when (|vertical| + |horizontal|) / 2 >= minimumSpeedForFasterTurn, else 1:
//   yaw target += f * s * horizontal * r;  pitch target -= f * s * vertical * r, kept in the state's range.
// The camera eases towards the targets and is pulled in front of walls between it and the target. On foot
// it looks over the character's right shoulder, so the screen centre (where shots and the tool book aim) is
// not hidden behind the character. The "Driving" state, which a character takes while it drives, sits
// farther back and higher, straight behind, and swings round behind the car as it goes.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Transform;
} // namespace engine

namespace kit {

struct CameraState {
    std::string name = "Default";
    float rotationSensitivity = 3.0f; // degrees per unit of look input
    float minRotation = -40.0f;       // pitch range, degrees (negative looks up)
    float maxRotation = 70.0f;
    float distance = 3.5f;                         // metres behind the pivot
    engine::Vector3 pivotOffset{0.0f, 1.6f, 0.0f}; // above the target's origin, world axes
    // Swings the yaw target round behind the target while it moves and the player has not looked about
    // for a moment (a car being driven).
    bool followsHeading = false;
    // From the pivot to the point the camera looks through, on the camera's own axes (x right, y up).
    engine::Vector3 shoulderOffset{0.6f, 0.2f, 0.0f};
};

class CameraController : public engine::Behaviour {
public:
    // The look sensitivity the game's settings hold; nothing until they are loaded.
    static inline std::optional<float> sensitivity;
    static float CurrentSensitivity() { return sensitivity.value_or(0.5f); }

    float minimumSpeedForFasterTurn = 0.7f;
    float smoothSpeed = 15.0f;    // 1/s; how fast the camera follows its targets
    float collisionMargin = 0.2f; // metres kept between the camera and a wall
    int collisionLayerMask = ~0;
    float followDelay = 0.8f; // seconds after the last look input before the camera swings back
    float followSpeed = 2.5f; // 1/s; how fast it swings round behind a moving target
    std::vector<CameraState> states{
        CameraState{}, CameraState{"Driving", 3.0f, -10.0f, 60.0f, 7.0f, {0.0f, 1.8f, 0.0f}, true, {}}};

    engine::Ref<engine::GameObject> target;
    // The moving camera (the main camera's object); this object itself when none.
    engine::Ref<engine::GameObject> cameraRig;
    // Look input for this frame (x horizontal, y vertical); consumed in LateUpdate.
    engine::Vector2 lookInput;

    engine::Transform& cameraTransform() const;
    const CameraState& state() const;
    int stateIndex() const { return _state; }
    void SetState(int index);
    // The index of the state of that name, or -1.
    int FindState(std::string_view name) const;

    float yawTarget = 0.0f;
    float pitchTarget = 10.0f;
    float yaw() const { return _yaw; }
    float pitch() const { return _pitch; }

    // The turning rule above, on the targets.
    void Rotate(float vertical, float horizontal);
    // Jumps to the targets without easing (after a teleport or a scene start).
    void Snap();
    // Turns at once so the ray through the screen centre passes through the point.
    void AimAt(engine::Vector3 point);
    // Where shots along the screen-centre ray start: level with the target, so nothing between the camera
    // and the target's back is struck.
    engine::Vector3 aimOrigin() const;
    // The point the screen centre shows: where the centre ray from aimOrigin() first strikes something
    // within `reach` (the target aside), else the ray's point at `reach`.
    engine::Vector3 AimPoint(float reach) const;

    void Start() override;
    void LateUpdate() override;

private:
    void Place(float t);
    engine::Vector3 pivot() const;
    // How far the camera may go from `from` along `direction` before a wall (the target itself aside).
    float ClearDistance(engine::Vector3 from, engine::Vector3 direction, float distance) const;
    void FollowHeading(float dt);

    int _state = 0;
    float _yaw = 0.0f;
    float _pitch = 10.0f;
    float _sinceLook = 0.0f; // seconds since the last look input
    engine::Vector3 _lastTargetPosition;
};

} // namespace kit
