#include "kit/vehicles/Car.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "kit/character/CharacterController.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

namespace kit {

using engine::Mathf;
using engine::Vector3;

void Car::Awake() {
    _body = GetComponent<engine::Rigidbody>();
    if (!_body) {
        engine::Log::Warning("Car {0} has no rigid body and cannot be driven", name());
        return;
    }
    _body->SetMass(mass);
    _body->SetConstraints(engine::RigidbodyConstraints::FreezeRotationX |
                          engine::RigidbodyConstraints::FreezeRotationZ);
}

float Car::speed() const {
    return _body ? Vector3::Dot(_body->velocity(), transform().forward()) : 0.0f;
}

bool Car::CanEnter(const CharacterController& character) const {
    return isActiveAndEnabled() && !_driver && character.CanMove() && Reaches(character);
}

bool Car::Reaches(const CharacterController& character) const {
    // A sphere round the character's waist, as wide as its capsule plus the reach, against the car's own
    // colliders; cars far off by their centre are not asked.
    constexpr float kFarEnough = 12.0f;
    const Vector3 feet = character.transform().position();
    if (Vector3::Distance(feet, transform().position()) > kFarEnough + enterDistance)
        return false;
    const Vector3 waist = feet + Vector3::up() * (character.capsuleHeight * 0.5f);
    for (auto* collider : engine::Physics::OverlapSphere(waist, character.capsuleRadius + enterDistance))
        if (collider->transform().IsChildOf(transform()))
            return true;
    return false;
}

Car* Car::Enterable(const CharacterController& character) {
    Car* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    engine::EnabledList<Car>::Current().ForEach([&](Car& car) {
        const float distance =
            Vector3::Distance(car.transform().position(), character.transform().position());
        if (distance < best && car.CanEnter(character)) {
            best = distance;
            nearest = &car;
        }
    });
    return nearest;
}

bool Car::Enter(CharacterController& character) {
    if (!CanEnter(character))
        return false;
    _driver = &character;
    character.EnterCar(*this);
    SeatDriver();
    onEnter.Raise();
    return true;
}

bool Car::Leave() {
    CharacterController* driver = _driver.get();
    if (!driver)
        return false;
    _driver.Reset();
    gas = brake = left = right = false;
    // Upright, facing the way the car faces.
    driver->transform().SetPosition(ExitPoint());
    driver->transform().SetRotation(engine::Quaternion::Euler(0.0f, transform().eulerAngles().y, 0.0f));
    driver->LeaveCar();
    onLeave.Raise();
    return true;
}

Vector3 Car::ExitPoint() const {
    const Vector3 mirrored{-exitOffset.x, exitOffset.y, exitOffset.z};
    for (Vector3 offset : {exitOffset, mirrored}) {
        const Vector3 feet = transform().TransformPoint(offset);
        if (SpotIsFree(feet))
            return feet;
    }
    return transform().TransformPoint(exitOffset); // both taken: the usual side, physics sorts it out
}

bool Car::SpotIsFree(Vector3 feet) const {
    constexpr float kRadius = 0.35f; // a standing character, checked at its waist
    for (auto* collider : engine::Physics::OverlapSphere(feet + Vector3::up() * 0.9f, kRadius))
        if (!collider->transform().IsChildOf(transform()))
            return false;
    return true;
}

std::optional<float> Car::WheelHeight() const {
    constexpr float kAbove = 0.5f; // the ray starts inside the car, whose own colliders are skipped
    // From the simulated pose: the transform is drawn between steps, behind it.
    const Vector3 up = _body->rotation() * Vector3::up();
    const Vector3 origin = _body->position() + up * kAbove;
    for (auto& hit :
         engine::Physics::RaycastAll(origin, -up, kAbove + groundCheckDistance, groundLayerMask)) {
        if (hit.rigidbody == _body.get() || (hit.transform && hit.transform->IsChildOf(transform())))
            continue;
        return hit.distance - kAbove;
    }
    return std::nullopt;
}

void Car::FixedUpdate() {
    engine::Rigidbody* body = _body.get();
    if (!body || body->isKinematic())
        return;
    const std::optional<float> height = WheelHeight();
    _grounded = height.has_value();
    if (!_grounded)
        return; // flying or falling: only physics moves it
    const float dt = engine::Time::deltaTime();
    const bool driven = static_cast<bool>(_driver);
    const Vector3 forward =
        Vector3::ProjectOnPlane(body->rotation() * Vector3::forward(), Vector3::up()).normalized();
    const Vector3 velocity = body->velocity();
    const Vector3 flat = Vector3::ProjectOnPlane(velocity, Vector3::up());
    // Speed along the forward as the world left it (a wall stops the car), then the pedals.
    float along = Vector3::Dot(flat, forward);
    if (driven && gas)
        along = std::min(maxSpeed, along + acceleration * dt);
    else if (driven && brake)
        along = std::max(-maxReverseSpeed, along - brakeDeceleration * dt);
    else
        along = Mathf::MoveTowards(along, 0.0f, drag * dt);
    const Vector3 side = flat - forward * Vector3::Dot(flat, forward);
    const Vector3 gripped = Vector3::MoveTowards(side, Vector3::zero(), sideGrip * dt);
    // The wheels hold the origin on the ground (the body itself rides clear of it, free of friction).
    float rise = velocity.y;
    if (*height < 0.0f)
        rise = std::min(maxClimbSpeed, std::max(rise, -*height / dt));
    body->SetVelocity(forward * along + gripped + Vector3::up() * rise);

    // Steering bites with speed and turns the other way when reversing.
    const float steer = driven ? (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f) : 0.0f;
    const float bite = Mathf::Clamp01(std::fabs(along) / 3.0f) * Mathf::Sign(along);
    body->SetAngularVelocity(Vector3::up() * (steer * steerSpeed * bite * Mathf::Deg2Rad));
}

void Car::LateUpdate() {
    SeatDriver();
}

void Car::SeatDriver() {
    if (auto* driver = _driver.get()) {
        driver->transform().SetPosition(transform().TransformPoint(seatOffset));
        driver->transform().SetRotation(transform().rotation());
    }
}

void Car::OnEnable() {
    _listed.Join(*this);
}

void Car::OnDisable() {
    _listed.Leave();
    Leave();
}

} // namespace kit
