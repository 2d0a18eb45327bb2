#pragma once
// A drivable car. A character within `enterDistance` gets in (it is then in the driving state, its
// colliders off, riding at the car's origin); gas, brake, left and right drive the car; leaving puts the
// character at exitOffset beside it.
// The car moves by its transform (a kinematic body, if it has one, follows and pushes what it meets).
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

namespace engine {
class Transform;
} // namespace engine

namespace kit {

class CharacterController;

class Car : public engine::Behaviour {
public:
    float maxSpeed = 18.0f;          // m/s forward
    float maxReverseSpeed = 5.0f;    // m/s backward
    float acceleration = 8.0f;       // m/s^2 with the gas held
    float brakeDeceleration = 16.0f; // m/s^2 with the brake held (then reverses from standstill)
    float drag = 2.0f;               // m/s^2 when neither is held
    float steerSpeed = 80.0f;        // degrees per second at full steering and enough speed
    float enterDistance = 3.0f;
    engine::Vector3 exitOffset{-2.0f, 0.0f, 0.0f}; // where the driver gets out, car space

    // Controls, held state, written by the control rig each frame.
    bool gas = false;
    bool brake = false;
    bool left = false;
    bool right = false;

    engine::Event<> onEnter;
    engine::Event<> onLeave;

    CharacterController* driver() const { return _driver.get(); }
    float speed() const { return _speed; } // signed, m/s along the car's forward

    bool CanEnter(const CharacterController& character) const;
    bool Enter(CharacterController& character);
    bool Leave();

    void FixedUpdate() override;
    void LateUpdate() override;
    void OnDisable() override;

private:
    engine::Ref<CharacterController> _driver;
    float _speed = 0.0f;
};

} // namespace kit
