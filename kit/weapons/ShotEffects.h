#pragma once
// What a shot looks and sounds like, beside the Firearm on the same object: a muzzle flash (a burst of
// light and a brief glow at the muzzle), a tracer streaking from the muzzle to where each pellet's ray
// ended, a puff of dust and sparks where it hit something (a red one on a character), and the shot sound. The
// flash, puffs and tracers are made once, at the first shot, and reused (a ring of kTracers tracers), so
// firing never allocates; they live on children of the weapon and so show only while it is in hand.
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <array>
#include <cstdint>
#include <memory>

namespace engine {
class AudioSource;
class Light;
class LineRenderer;
class ParticleSystem;
} // namespace engine

namespace kit {

class Firearm;

class ShotEffects : public engine::Behaviour {
public:
    static constexpr int kTracers = 12; // the most pellets a shot shows

    engine::Color flashColor{1, 0.82f, 0.4f, 1};
    float flashSize = 0.6f; // metres across
    engine::Color tracerColor{1, 0.86f, 0.4f, 0.95f};
    float tracerWidth = 0.06f;  // metres
    float tracerLength = 7.0f;  // metres of streak
    float tracerSpeed = 260.0f; // m/s
    engine::Color dustColor{0.72f, 0.68f, 0.6f, 0.85f};
    engine::Color woundColor{0.75f, 0.08f, 0.06f, 0.95f}; // a character hit puffs this instead
    std::shared_ptr<const engine::AudioClip> shotSound = engine::AudioClip::Shot();
    float pitch = 1;     // of the shot sound; each shot varies it by a few percent
    float volume = 0.8f; // 0..1

    // The pooled parts, made at the first shot; none before.
    engine::ParticleSystem* flash() const { return _flash.get(); }
    engine::ParticleSystem* dust() const { return _dust.get(); }
    engine::ParticleSystem* sparks() const { return _sparks.get(); }
    engine::ParticleSystem* wound() const { return _wound.get(); }
    // The tracers showing now.
    int tracersShown() const;

    void Awake() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct Tracer {
        engine::Ref<engine::LineRenderer> line;
        engine::Vector3 from, to;
        float age = 0;
    };
    void OnShot();
    void OnTrace(engine::Vector3 end, engine::Vector3 normal, engine::GameObject* struck);
    void Build();
    void ShowTracer(Tracer& tracer, float dt);

    engine::Ref<Firearm> _gun;
    engine::Ref<engine::ParticleSystem> _flash, _dust, _sparks, _wound;
    engine::Ref<engine::Light> _glow;
    engine::Ref<engine::AudioSource> _sound;
    std::array<Tracer, kTracers> _tracers;
    int _nextTracer = 0;
    float _glowLeft = 0;
    std::uint32_t _variation = 1;
};

} // namespace kit
