#include "kit/character/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "kit/character/CameraController.h"
#include "kit/character/Health.h"
#include "kit/items/Inventory.h"
#include "kit/vehicles/Car.h"

namespace kit {

using engine::Vector3;

void CharacterController::FindParts() {
    if (!_health)
        _health = GetComponent<Health>();
    if (!_inventory)
        _inventory = GetComponent<Inventory>();
}

void CharacterController::Awake() {
    FindParts();
}

void CharacterController::Start() {
    FindParts(); // components added after this one are there now
    if (_health)
        _health->onDeath.Add(this, &CharacterController::OnDeath);
}

void CharacterController::OnDestroy() {
    if (_health)
        _health->onDeath.Remove(this, &CharacterController::OnDeath);
}

void CharacterController::SetCameraController(CameraController* camera) {
    _camera = camera;
}

bool CharacterController::isDead() const {
    return _health && _health->isDead();
}

bool CharacterController::CanMove() const {
    return !isDead() && !_ragdolled && !isDriving() && !allMovementDisabled;
}

bool CharacterController::CanSwitchItems() const {
    return CanMove() && !isReloading;
}

bool CharacterController::CanUseItems() const {
    return CanMove() && !isRolling;
}

bool CharacterController::SwitchRightHand(int switchId) {
    return _inventory && _inventory->SwitchRightHand(switchId);
}

bool CharacterController::SwitchNext() {
    return _inventory && _inventory->SwitchNext();
}

bool CharacterController::SwitchPrevious() {
    return _inventory && _inventory->SwitchPrevious();
}

void CharacterController::OnDeath() {
    if (_inventory)
        _inventory->EndUse();
    Ragdoll();
}

void CharacterController::Ragdoll() {
    _ragdolled = true;
    moveInput = {};
}

void CharacterController::GetUp() {
    if (isDead())
        return;
    _ragdolled = false;
    isProne = false;
    isRolling = false;
}

void CharacterController::Resurrect(float health) {
    if (_health)
        _health->Resurrect(health);
    GetUp();
}

bool CharacterController::Jump() {
    return false;
}

void CharacterController::Push(Vector3, float) {}

void CharacterController::EnterCar(Car& car) {
    if (_inventory)
        _inventory->EndUse();
    moveInput = {};
    _car = &car;
    if (_camera)
        _camera->target = &car.gameObject();
}

void CharacterController::LeaveCar() {
    _car.Reset();
    if (_camera)
        _camera->target = &gameObject();
}

Vector3 CharacterController::MoveDirection() const {
    Vector3 forward = Vector3::forward();
    if (moveReference) {
        Vector3 flat = Vector3::ProjectOnPlane(moveReference->transform().forward(), Vector3::up());
        if (flat.sqrMagnitude() > 1e-6f)
            forward = flat.normalized();
    }
    const Vector3 right = Vector3::Cross(Vector3::up(), forward);
    return Vector3::ClampMagnitude(right * moveInput.x + forward * moveInput.y, 1.0f);
}

void CharacterController::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    CheckGround();
    Walk(dt);
}

void CharacterController::CheckGround() {
    // Without a rigid body the character walks on its transform and always stands.
    _grounded = true;
    _jumping = false;
}

void CharacterController::Walk(float dt) {
    const bool free = CanMove() && !isProne;
    const Vector3 direction = free ? MoveDirection() : Vector3::zero();
    const Vector3 velocity = direction * (runInput ? runSpeed : walkSpeed);
    if (direction.sqrMagnitude() > 1e-4f) {
        const auto facing = engine::Quaternion::LookRotation(direction);
        transform().SetRotation(
            engine::Quaternion::RotateTowards(transform().rotation(), facing, turnSpeed * dt));
    }
    transform().SetPosition(transform().position() + velocity * dt);
}

} // namespace kit
