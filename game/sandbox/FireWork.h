#pragma once
// A firework: Activate sends it up along its own up axis for `_flyDuration` seconds with its trail and a
// launch sound of random pitch, then it bursts (the `_explosion` template) and removes itself. The sound's
// object is detached first, so the launch sound plays on. It flies once.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class AudioSource;
class ParticleSystem;
class Rigidbody;
class Template;
} // namespace engine

namespace Items::SpawnObjects {

class FireWork : public engine::Behaviour {
public:
    // Template data.
    float _flyForce = 12;   // flight speed, m/s; also how fast its spin dies down, rad/s per second
    float _flyDuration = 2; // seconds of flight before the burst
    engine::Ref<engine::ParticleSystem> _flyEffect; // the trail
    engine::Ref<engine::AudioSource> _soundEffect;  // on a child object of its own, so it can outlive us
    const engine::Template* _explosion = nullptr;   // the burst

    // Starts the flight; the template binds it to the firework's fuse. Later calls do nothing.
    void Activate();
    bool isPlaying() const { return _isPlaying; }

    void Awake() override;

private:
    engine::Routine Fly();
    void FlightStep(float& flightTime);
    void Explode();

    engine::Ref<engine::Rigidbody> _rigidbody;
    bool _isPlaying = false;
};

} // namespace Items::SpawnObjects
