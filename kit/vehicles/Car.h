#pragma once
// A drivable car on its own Rigidbody (with rotation about the world's x and z axes frozen, so it cannot
// roll over). Its origin is where the wheels meet the ground; its colliders should ride a little above it,
// as the wheels (a ray down from the origin) carry the car. A character whose body comes within
// `enterDistance` of the car's colliders (from any side: a long truck is entered at its door, not only near
// its centre) gets in: it is then in the driving state with its own body kinematic and its colliders off,
// riding at `seatOffset`. While the wheels touch the ground, gas and brake change the car's speed along its
// forward, sideways sliding is gripped away and left and right turn the body about its up axis, more so with
// speed (reversed when backing up); the body collides with the world as any other. Leaving sets the character
// down at `exitOffset` beside the car (the mirrored side when that spot is taken).
#include "engine/core/Behaviour.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Event.h"
#include "engine/core/Vector3.h"

#include <optional>

namespace engine {
class Rigidbody;
} // namespace engine

namespace kit {

class CharacterController;

class Car : public engine::Behaviour {
public:
    float mass = 1200.0f;             // kg, given to the body when the car wakes
    float maxSpeed = 18.0f;           // m/s forward
    float maxReverseSpeed = 5.0f;     // m/s backward
    float acceleration = 8.0f;        // m/s^2 with the gas held
    float brakeDeceleration = 16.0f;  // m/s^2 with the brake held (then reverses from standstill)
    float drag = 2.0f;                // m/s^2 when neither is held
    float sideGrip = 30.0f;           // m/s^2 taken off sideways sliding
    float steerSpeed = 80.0f;         // degrees per second at full steering and enough speed
    float groundCheckDistance = 0.3f; // below the car's origin (the bottom of its wheels)
    float maxClimbSpeed = 4.0f;       // m/s the wheels lift the car onto higher ground
    int groundLayerMask = ~0;
    float enterDistance = 1.5f; // metres from the character's capsule to the car's colliders
    engine::Vector3 seatOffset; // where the driver rides, car space
    engine::Vector3 exitOffset{-2.0f, 0.0f, 0.0f}; // where the driver gets out, car space

    // Controls, held state, written by the control rig each frame.
    bool gas = false;
    bool brake = false;
    bool left = false;
    bool right = false;

    engine::Event<> onEnter;
    engine::Event<> onLeave;

    CharacterController* driver() const { return _driver.get(); }
    engine::Rigidbody* body() const { return _body.get(); }
    float speed() const; // signed, m/s along the car's forward
    bool isGrounded() const { return _grounded; }

    bool CanEnter(const CharacterController& character) const;
    // The car the character would get into now (the nearest by centre of those it can enter), or none.
    static Car* Enterable(const CharacterController& character);
    bool Enter(CharacterController& character);
    bool Leave();

    void Awake() override;
    void FixedUpdate() override;
    void LateUpdate() override;
    void OnEnable() final;
    void OnDisable() final;

private:
    // How far the car's origin is above the ground below it (negative: sunk in), none when airborne.
    std::optional<float> WheelHeight() const;
    engine::Vector3 ExitPoint() const;
    bool SpotIsFree(engine::Vector3 feet) const;
    void SeatDriver();
    bool Reaches(const CharacterController& character) const;

    engine::Ref<engine::Rigidbody> _body;
    engine::Ref<CharacterController> _driver;
    bool _grounded = false;
    engine::EnabledList<Car>::Entry _listed;
};

} // namespace kit
