#include "kit/vehicles/Car.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "kit/character/CharacterController.h"

#include <algorithm>
#include <cmath>

namespace kit {

using engine::Mathf;
using engine::Vector3;

bool Car::CanEnter(const CharacterController& character) const {
    return isActiveAndEnabled() && !_driver && character.CanMove() &&
           Vector3::Distance(character.transform().position(), transform().position()) <= enterDistance;
}

bool Car::Enter(CharacterController& character) {
    if (!CanEnter(character))
        return false;
    _driver = &character;
    character.EnterCar(*this);
    onEnter.Raise();
    return true;
}

bool Car::Leave() {
    CharacterController* driver = _driver.get();
    if (!driver)
        return false;
    _driver.Reset();
    gas = brake = left = right = false;
    driver->transform().SetPosition(transform().TransformPoint(exitOffset));
    driver->LeaveCar();
    onLeave.Raise();
    return true;
}

void Car::FixedUpdate() {
    const float dt = engine::Time::deltaTime();
    const bool driven = static_cast<bool>(_driver);
    const bool throttle = driven && gas;
    const bool braking = driven && brake;
    if (throttle)
        _speed = std::min(maxSpeed, _speed + acceleration * dt);
    else if (braking)
        _speed = std::max(-maxReverseSpeed, _speed - brakeDeceleration * dt);
    else
        _speed = Mathf::MoveTowards(_speed, 0.0f, drag * dt);

    const float steer = driven ? (right ? 1.0f : 0.0f) - (left ? 1.0f : 0.0f) : 0.0f;
    // Steering bites with speed and turns the other way when reversing.
    const float grip = Mathf::Clamp01(std::fabs(_speed) / 3.0f) * Mathf::Sign(_speed);
    if (steer != 0.0f && _speed != 0.0f)
        transform().Rotate({0.0f, steer * steerSpeed * grip * dt, 0.0f}, true);
    transform().SetPosition(transform().position() + transform().forward() * (_speed * dt));
}

void Car::LateUpdate() {
    if (auto* driver = _driver.get())
        driver->transform().SetPosition(transform().position());
}

void Car::OnDisable() {
    Leave();
}

} // namespace kit
