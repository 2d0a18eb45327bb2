#pragma once
// A rocket engine: while switched on it adds an impulse of `force` along its own -X axis, through its
// centre of mass, every physics step, with its flame and its hiss on.
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class AudioSource;
class CapsuleCollider;
class ParticleSystem;
class Rigidbody;
} // namespace engine

namespace Items::SpawnObjects {

class RocketEngine : public engine::Behaviour {
public:
    // Template data.
    engine::Ref<engine::ParticleSystem> _forceEffect; // the flame, with its child effects
    float _minEffectEmit = 0.05f;                     // flame emitter radius at the lowest force, metres
    float _maxEffectEmit = 0.25f;                     // ... at the highest force
    engine::Ref<engine::AudioSource> _forceSound;     // the looping hiss while the engine works (may be none)

    float force() const { return _force; }        // impulse added each physics step, N*s
    bool isWorking() const { return _isWorking; } // whether the engine pushes

    // Stores the thrust (unclamped) and sizes the flame by where it lies in its range, `forceRange`
    // clamped to [0, 1].
    void SetForce(float force, float forceRange);
    // On: the flame (and the hiss) plays; off: it stops, the flame's particles run out.
    void SetEngineState(bool state);

    void Awake() override;
    void FixedUpdate() override;

private:
    float _force = 0;
    bool _isWorking = false;
    engine::Ref<engine::Rigidbody> _rigidBody;
    engine::Ref<engine::CapsuleCollider> _capsuleCollider;
    engine::Vector3 _localCenter;
};

} // namespace Items::SpawnObjects
