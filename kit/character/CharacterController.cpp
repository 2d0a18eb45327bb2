/*
 * Walks a character by writing its transform each physics step, while jumps and pushes act through
 * the rigid body. CanMove() is the common gate: death, ragdoll, driving and the outside flag all
 * stop walking through it. Jumps and pushes share Launch(), whose grace time keeps the ground test
 * from ending them at once. Health reports death through an event, which ends item use, leaves the
 * car and then lets the body fall. Entering or leaving a car switches the body and colliders and
 * hands the camera over.
 */
#include "kit/character/CharacterController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/character/CameraController.h"
#include "kit/character/Health.h"
#include "kit/items/Inventory.h"
#include "kit/vehicles/Car.h"

#include <cmath>

namespace kit {

using engine::Vector3;

// Can run repeatedly, as it fills only empty references. The body is set up just once, when first
// found, so a later call does not lock a ragdoll's rotation again, nor does it apply a changed
// `mass`.
void CharacterController::FindParts() {
    if (!_body) {
        _body = GetComponent<engine::Rigidbody>();
        if (auto* body = _body.get()) {
            body->SetMass(mass);
            body->SetFreezeRotation(true);
        }
    }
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

// Pairs with the Add in Start(), so a Health that outlives this component keeps no handler into
// it.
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

// Reloading blocks switching but not use, while rolling blocks use but not switching.
bool CharacterController::CanSwitchItems() const {
    return CanMove() && !isReloading;
}

bool CharacterController::CanUseItems() const {
    return CanMove() && !isRolling;
}

// False without an inventory; otherwise the inventory's own answer is passed on.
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
    // The body falls out of the car: a dead driver neither drives on nor is pulled back into the seat
    // after a respawn has moved it.
    if (Car* car = _car.get())
        car->Leave();
    // Comes after leaving the car, because Ragdoll() does not loosen the body of a character that
    // still counts as driving.
    Ragdoll();
}

void CharacterController::Ragdoll() {
    if (_ragdolled)
        return;
    // Set even without a body or in a car, so movement stops although nothing tips over.
    _ragdolled = true;
    moveInput = {};
    if (auto* body = _body.get(); body && !isDriving()) {
        body->SetConstraints(engine::RigidbodyConstraints::None);
        body->SetAngularVelocity(transform().right() * 3.0f); // tip over
    }
}

void CharacterController::GetUp() {
    if (isDead())
        return;
    // Prone and rolling end here even for a character that was not ragdolled; Push() relies on
    // this when it refuses a push.
    isProne = false;
    isRolling = false;
    if (!_ragdolled)
        return;
    _ragdolled = false;
    // Drops the tilt of the fall and keeps the heading, before the rotation is locked again.
    transform().SetRotation(engine::Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f));
    if (auto* body = _body.get()) {
        body->SetAngularVelocity({});
        body->SetFreezeRotation(true);
    }
}

void CharacterController::Resurrect(float health) {
    // Health comes first, since GetUp() does nothing while the character is dead.
    if (_health)
        _health->Resurrect(health);
    GetUp();
}

bool CharacterController::Jump() {
    if (!_grounded || _jumping || !CanMove() || isProne || isRolling)
        return false;
    if (auto* body = _body.get()) {
        Vector3 v = body->velocity();
        // Replaces only the vertical speed, so take-off is equally strong whatever the body was
        // doing, and sideways motion carries on.
        body->SetVelocity({v.x, jumpSpeed, v.z});
    }
    Launch();
    onJump.Raise();
    return true;
}

void CharacterController::Push(Vector3 direction, float strength) {
    if (!Vector3::IsFinite(direction) || !std::isfinite(strength)) {
        engine::Log::Warning("{0} ignored a push of strength {1}", name(), strength);
        return;
    }
    if (!_grounded || isRolling || isProne || _ragdolled || isDriving()) {
        GetUp();
        return;
    }
    if (!_body) {
        engine::Log::Warning("{0} has no rigid body to push", name());
        return;
    }
    // The direction is not normalised, so its length scales the push too. A unit direction at
    // strength 1 gives an impulse of 200, about 2.9 m/s for 70 kg.
    _body->AddForce(direction * (200.0f * strength), engine::ForceMode::Impulse);
    Launch();
}

// Unlike Jump(), a push gets here without raising onJump, but it still ends with onLand when the
// ground is found again.
void CharacterController::Launch() {
    _jumping = true;
    _grounded = false;
    _jumpGrace = 0.15f;
}

void CharacterController::SetBodyActive(bool active) {
    if (auto* body = _body.get()) {
        body->SetIsKinematic(!active);
        // Speed from before the car is dropped, and the disabled colliders keep the seated
        // character from striking the car around it.
        if (!active)
            body->SetVelocity({});
    }
    for (auto* collider : gameObject().GetComponents<engine::Collider>())
        collider->SetEnabled(active);
}

void CharacterController::EnterCar(Car& car) {
    if (_inventory)
        _inventory->EndUse();
    moveInput = {};
    // From here isDriving() is true, which stops walking, jumping and item use until LeaveCar().
    _car = &car;
    SetBodyActive(false);
    if (_camera) {
        _camera->target = &car.gameObject();
        if (int driving = _camera->FindState("Driving"); driving >= 0)
            _camera->SetState(driving);
    }
}

void CharacterController::LeaveCar() {
    _car.Reset();
    SetBodyActive(true);
    if (_camera) {
        _camera->target = &gameObject();
        // Looks the state up by name, so the camera goes to "Default" whatever state it had before
        // the drive.
        if (int walking = _camera->FindState("Default"); walking >= 0)
            _camera->SetState(walking);
    }
}

Vector3 CharacterController::MoveDirection() const {
    Vector3 forward = Vector3::forward();
    if (moveReference) {
        Vector3 flat = Vector3::ProjectOnPlane(moveReference->transform().forward(), Vector3::up());
        // A reference looking straight up or down has no flat heading; the world's forward is used
        // then.
        if (flat.sqrMagnitude() > 1e-6f)
            forward = flat.normalized();
    }
    const Vector3 right = Vector3::Cross(Vector3::up(), forward);
    // Input (1, 1) has length 1.41 and is cut to 1, so diagonals are no faster; a half-tilted
    // stick still walks at half speed.
    return Vector3::ClampMagnitude(right * moveInput.x + forward * moveInput.y, 1.0f);
}

void CharacterController::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    _jumpGrace -= dt;
    // The ground state from before the drive is kept, so sitting in a car raises no landing.
    if (!isDriving())
        CheckGround();
    Walk(dt);
}

void CharacterController::CheckGround() {
    const bool was = _grounded;
    if (!_body) {
        _grounded = true; // without a rigid body the character walks on its transform
    } else if (_jumpGrace > 0.0f) {
        // The ray reaches 0.2 m below the feet, and a jump at 5.5 m/s needs about 0.04 s to rise
        // past that; without the grace time it would land at once.
        _grounded = false;
    } else {
        // A short ray from just above the feet; the character's own colliders are skipped.
        // The body's simulated pose: the transform is drawn between steps, behind it.
        const Vector3 origin = _body->position() + Vector3::up() * capsuleRadius;
        _grounded = false;
        for (auto& hit : engine::Physics::RaycastAll(origin, Vector3::down(),
                                                     capsuleRadius + groundCheckDistance, groundLayerMask)) {
            if (hit.rigidbody == _body.get() || (hit.transform && hit.transform->IsChildOf(transform())))
                continue;
            _grounded = true;
            break;
        }
    }
    // A body still rising faster than 0.1 m/s keeps its jump even with ground in reach.
    if (_grounded && _jumping && (!_body || _body->velocity().y <= 0.1f))
        _jumping = false;
    // Raised on the change only. `_grounded` starts false, so the first ground found after
    // spawning counts as a landing too.
    if (_grounded && !was)
        onLand.Raise();
}

void CharacterController::Walk(float dt) {
    const bool free = CanMove() && !isProne;
    const Vector3 direction = free ? MoveDirection() : Vector3::zero();
    const Vector3 velocity = direction * (runInput ? runSpeed : walkSpeed);
    // From the simulated pose when there is a body, since its transform is drawn behind the simulation.
    engine::Rigidbody* body = _body.get();
    Vector3 position = body ? body->position() : transform().position();
    engine::Quaternion rotation = body ? body->rotation() : transform().rotation();
    // Standing still gives no direction to look along, so the heading stays. At 720 degrees per
    // second a half turn takes 0.25 s.
    if (direction.sqrMagnitude() > 1e-4f)
        rotation = engine::Quaternion::RotateTowards(rotation, engine::Quaternion::LookRotation(direction),
                                                     turnSpeed * dt);
    transform().SetPositionAndRotation(position + velocity * dt, rotation);
}

} // namespace kit
