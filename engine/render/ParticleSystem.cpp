/*
 * Emits, moves and retires particles. Update feeds Simulate, which first ages and moves the living
 * particles and drops the expired ones, then, while playing, emits from bursts and the steady rate
 * and handles the end of the cycle. Emission goes through Emit, which stops at maxParticles.
 */
#include "engine/render/ParticleSystem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>

namespace engine {

std::vector<ParticleSystem*> ParticleSystem::WithChildren(bool withChildren) {
    if (!withChildren)
        return {this};
    return gameObject().GetComponentsInChildren<ParticleSystem>(true);
}

void ParticleSystem::Play(bool withChildren) {
    for (auto* system : WithChildren(withChildren)) {
        // A system that is already playing keeps its place in the cycle, so a repeated Play does
        // not fire its early bursts again.
        if (system->_playing)
            continue;
        system->_playing = true;
        system->_cycleTime = 0;
        system->_emitDebt = 0;
    }
}

void ParticleSystem::Stop(bool withChildren) {
    for (auto* system : WithChildren(withChildren))
        system->_playing = false;
}

void ParticleSystem::Clear(bool withChildren) {
    for (auto* system : WithChildren(withChildren))
        system->_particles.clear();
}

void ParticleSystem::Emit(int count) {
    for (int i = 0; i < count && particleCount() < maxParticles; ++i)
        EmitOne();
}

void ParticleSystem::EmitOne() {
    constexpr float kTau = 2 * Mathf::PI;
    Vector3 localPos, localDir;
    float phi = Uniform() * kTau;
    if (shape == ParticleShape::Sphere) {
        // An even spread of the cosine, not of the angle, covers the sphere evenly; the cube root
        // below does the same for its volume.
        float cosTheta = Uniform() * 2 - 1, sinTheta = std::sqrt(std::max(0.0f, 1 - cosTheta * cosTheta));
        localDir = {sinTheta * std::cos(phi), sinTheta * std::sin(phi), cosTheta};
        localPos = localDir * (shapeRadius * std::cbrt(Uniform()));
    } else {
        // Uniform over the base disc; the further out, the more the direction leans to the rim angle.
        float s = std::sqrt(Uniform());
        // The clamp keeps the tangent finite, as it grows without limit towards 90 degrees.
        float spread = std::tan(std::clamp(coneAngle, 0.0f, 89.0f) * Mathf::Deg2Rad) * s;
        localPos = Vector3{std::cos(phi), std::sin(phi), 0} * (shapeRadius * s);
        localDir = Vector3{std::cos(phi) * spread, std::sin(phi) * spread, 1}.normalized();
    }
    auto& t = transform();
    Quaternion rotation = t.rotation();
    Particle p;
    p.position = t.position() + rotation * localPos;
    p.velocity = rotation * localDir * startSpeed;
    // The floor keeps age / lifetime from dividing by zero.
    p.lifetime = std::max(0.001f, startLifetime);
    _particles.push_back(p);
}

void ParticleSystem::Simulate(float dt) {
    // Written as a negation so that a NaN step is turned away too.
    if (!(dt > 0))
        return;
    const Vector3 gravity{0, -9.81f * gravityModifier, 0};
    for (auto& p : _particles) {
        p.age += dt;
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!_playing)
        return;

    float before = _cycleTime;
    _cycleTime += dt;
    // The window includes its start but not its end, so a burst on the border of two steps fires
    // once.
    for (auto& burst : bursts)
        if (burst.time >= before && burst.time < _cycleTime)
            Emit(burst.count);
    _emitDebt += std::max(0.0f, emissionRate) * dt;
    // The fraction is carried over: rate 10 with a step of 0.25 owes 2.5, so 2 are emitted and 0.5
    // waits. Particles refused by the limit are not owed later.
    int due = static_cast<int>(_emitDebt);
    _emitDebt -= static_cast<float>(due);
    Emit(due);

    if (_cycleTime >= duration) {
        if (loop) {
            // With a duration of 5, a time of 5.1 wraps to about 0.1. The next step's window
            // starts there, so earlier bursts have to fire now.
            _cycleTime = std::fmod(_cycleTime, std::max(duration, 0.001f));
            for (auto& burst : bursts) // bursts at the very start of the next cycle
                if (burst.time < _cycleTime)
                    Emit(burst.count);
        } else {
            _playing = false;
        }
    }
}

float ParticleSystem::SizeOf(const Particle& p) const {
    float t = std::clamp(p.age / p.lifetime, 0.0f, 1.0f);
    return startSize + (endSize - startSize) * t;
}

Color ParticleSystem::ColorOf(const Particle& p) const {
    return Color::Lerp(startColor, endColor, p.age / p.lifetime);
}

void ParticleSystem::OnEnable() {
    _listed.Join(*this);
    // Children are left out, as each one's own OnEnable follows its own playOnAwake.
    if (playOnAwake)
        Play(false);
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
}

} // namespace engine
