#pragma once
// A simple particle emitter simulated in world space on scaled time. Particles are born on a sphere or
// cone shape at the object's pose, fly straight (plus gravity), and blend their size and colour from start
// to end over their life. Stop ends emission only: particles already out run out their life.
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/EnabledList.h"
#include "engine/core/Vector3.h"

#include <random>
#include <vector>

namespace engine {

struct ParticleBurst {
    float time = 0; // seconds into the cycle
    int count = 10;
};

enum class ParticleShape { Sphere, Cone };

struct Particle {
    Vector3 position, velocity;
    float age = 0, lifetime = 1;
};

class ParticleSystem : public Behaviour {
public:
    float duration = 5.0f; // one emission cycle, seconds
    bool loop = true;
    bool playOnAwake = true;
    float startLifetime = 1.0f;
    float startSpeed = 5.0f;
    float startSize = 0.2f;
    float endSize = 0.2f; // size at the end of life
    Color startColor = Color::white();
    Color endColor = Color::white();
    float emissionRate = 10.0f; // particles per second
    std::vector<ParticleBurst> bursts;
    ParticleShape shape = ParticleShape::Cone;
    float shapeRadius = 0.5f; // metres
    float coneAngle = 25.0f;  // degrees from the forward axis at the rim
    float gravityModifier = 0.0f;
    int maxParticles = 1000;

    // Starts emitting (from the start of the cycle when not already playing), on this object and its
    // children.
    void Play(bool withChildren = true);
    // Ends emission; alive particles finish their lives.
    void Stop(bool withChildren = true);
    // Removes every particle at once.
    void Clear(bool withChildren = true);
    void Emit(int count);

    bool isPlaying() const { return _playing; }
    // Playing, or particles still alive.
    bool IsAlive() const { return _playing || !_particles.empty(); }
    int particleCount() const { return static_cast<int>(_particles.size()); }
    const std::vector<Particle>& particles() const { return _particles; }
    float SizeOf(const Particle& p) const;
    Color ColorOf(const Particle& p) const;

    // Advances by dt seconds; Update calls it with the scaled frame time.
    void Simulate(float dt);
    void SetRandomSeed(unsigned seed) { _random.seed(seed); }

    // Also keep the frame builder's list of particle systems.
    void OnEnable() final;
    void OnDisable() final { _listed.Leave(); }
    void Update() override;

private:
    std::vector<ParticleSystem*> WithChildren(bool withChildren);
    void EmitOne();
    float Uniform() { return std::uniform_real_distribution<float>(0, 1)(_random); }

    std::vector<Particle> _particles;
    std::mt19937 _random{12345};
    bool _playing = false;
    float _cycleTime = 0, _emitDebt = 0;
    EnabledList<ParticleSystem>::Entry _listed;
};

} // namespace engine
