/*
 * Awake takes the capsule's centre as both the centre of mass and the point of thrust, so the push
 * itself adds no spin. SetForce and SetEngineState store what FixedUpdate then applies.
 */
#include "game/sandbox/RocketEngine.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Mathf.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/ParticleSystem.h"

namespace Items::SpawnObjects {

void RocketEngine::Awake() {
    _rigidBody = GetComponent<engine::Rigidbody>();
    _capsuleCollider = GetComponent<engine::CapsuleCollider>();
    if (auto* capsule = _capsuleCollider.get())
        _localCenter = capsule->center();
    if (auto* body = _rigidBody.get())
        body->SetCenterOfMass(_localCenter);
}

void RocketEngine::SetForce(float force, float forceRange) {
    _force = force;
    const float r = engine::Mathf::Clamp01(forceRange);
    // Halfway through the range, the default radii give 0.05 + 0.5 * 0.2 = 0.15.
    if (auto* flame = _forceEffect.get())
        flame->shapeRadius = _minEffectEmit + r * (_maxEffectEmit - _minEffectEmit);
}

void RocketEngine::SetEngineState(bool state) {
    _isWorking = state;
    auto* flame = _forceEffect.get();
    auto* hiss = _forceSound.get();
    if (state) {
        if (flame)
            flame->Play();
        // Switching on an engine that already runs must not restart the loop.
        if (hiss && !hiss->isPlaying())
            hiss->Play();
    } else {
        if (flame)
            flame->Stop();
        if (hiss)
            hiss->Stop();
    }
}

void RocketEngine::FixedUpdate() {
    auto* body = _rigidBody.get();
    if (!_isWorking || !body)
        return;
    // An impulse is not scaled by the step time: a force of 10 at 50 steps per second pushes like
    // 500 N.
    body->AddForceAtPosition(-transform().right() * _force, transform().TransformPoint(_localCenter),
                             engine::ForceMode::Impulse);
}

} // namespace Items::SpawnObjects
