/*
 * Runs the flight as one routine: Activate starts Fly, which steers the body through FlightStep
 * once per frame and ends in Explode. The sound, trail, body and burst are each tested before use,
 * so a firework without one of them still flies out its time and is removed.
 */
#include "game/sandbox/FireWork.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Items::SpawnObjects {

namespace {
// How long the burst and the detached launch sound stay, seconds.
constexpr float kLeftoverLifetime = 10;

} // namespace

void FireWork::Awake() {
    _rigidbody = GetComponent<engine::Rigidbody>();
}

void FireWork::Activate() {
    StartRoutine(Fly());
}

engine::Routine FireWork::Fly() {
    // The flag is never cleared, so a routine started by a later Activate ends here.
    if (_isPlaying)
        co_return;
    _isPlaying = true;
    if (auto* sound = _soundEffect.get()) {
        sound->pitch = engine::Random::Range(0.9f, 1.1f);
        sound->Play();
    }
    if (auto* trail = _flyEffect.get())
        trail->Play();
    float flightTime = 0;
    engine::Ref<FireWork> self = this;
    // The test comes after the step, so even a zero duration gives one frame of flight.
    do {
        FlightStep(flightTime);
        co_await engine::WaitForEndOfFrame{};
        if (!self) // deleted in mid-flight: no burst
            co_return;
    } while (flightTime < _flyDuration);
    Explode();
}

void FireWork::FlightStep(float& flightTime) {
    const float dt = engine::Time::deltaTime();
    if (auto* body = _rigidbody.get()) {
        // Velocity is overwritten rather than added to, so speed stays at _flyForce and the path
        // follows any tilt. At 12, a spin of 6 rad/s dies in half a second.
        body->SetVelocity(transform().up() * _flyForce);
        body->SetAngularVelocity(
            engine::Vector3::MoveTowards(body->angularVelocity(), engine::Vector3::zero(), _flyForce * dt));
    }
    flightTime += dt;
}

void FireWork::Explode() {
    if (auto* sound = _soundEffect.get()) {
        // Must come before the firework is destroyed, or the sound's object would go with its
        // parent.
        sound->transform().SetParent(nullptr);
        engine::Destroy(sound->gameObject(), kLeftoverLifetime);
    }
    if (_explosion) {
        if (auto* burst =
                engine::Instantiate(*_explosion, transform().position(), engine::Quaternion::identity()))
            engine::Destroy(burst, kLeftoverLifetime);
    }
    engine::Destroy(gameObject());
}

} // namespace Items::SpawnObjects
