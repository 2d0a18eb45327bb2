#include "kit/character/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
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
    _car = &car;
}

void CharacterController::LeaveCar() {
    _car.Reset();
}

void CharacterController::FixedUpdate() {}

} // namespace kit
