/*
 * Turns a Firearm's shot and trace events into light, particles, tracer lines and sound. Awake
 * hooks the two handlers to the gun, and whichever fires first calls Build, which readies all the
 * parts once. From then on the handlers only restart those parts, while Update switches the glow
 * off and moves the tracers along. A set `_flash` stands for "everything is built", so the
 * handlers use the other parts without checking them.
 */
#include "kit/weapons/ShotEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Time.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kit/character/CharacterController.h"
#include "kit/weapons/Firearm.h"

#include <algorithm>

namespace kit {

using engine::Color;
using engine::ParticleSystem;
using engine::Vector3;

namespace {
constexpr float kGlowTime = 0.05f; // seconds the muzzle lights its surroundings

// A system that only emits when told to.
ParticleSystem& Emitter(engine::GameObject& parent, const char* name, float lifetime, float speed, float size,
                        float endSize, Color from, Color to) {
    // Each system sits on its own child object, so placing a puff moves that child and leaves the
    // weapon where it is.
    auto& system = engine::GameObject::Create(name, &parent.transform()).AddComponent<ParticleSystem>();
    system.playOnAwake = false;
    system.loop = false;
    system.emissionRate = 0;
    system.shapeRadius = 0.02f;
    system.startLifetime = lifetime;
    system.startSpeed = speed;
    system.startSize = size;
    system.endSize = endSize;
    system.startColor = from;
    system.endColor = to;
    return system;
}

Color Faded(Color c, float alpha) {
    return {c.r, c.g, c.b, alpha};
}
} // namespace

void ShotEffects::Awake() {
    _gun = GetComponent<Firearm>();
    if (!_gun)
        return;
    // Build relies on `_gun`, and its callers are reached only through these hooks, so without a
    // gun nothing is built.
    _gun->onShot.Add(this, &ShotEffects::OnShot);
    _gun->onTrace.Add(this, &ShotEffects::OnTrace);
}

void ShotEffects::OnDestroy() {
    if (!_gun)
        return;
    _gun->onShot.Remove(this, &ShotEffects::OnShot);
    _gun->onTrace.Remove(this, &ShotEffects::OnTrace);
}

// Colours, `flashSize` and `tracerWidth` are read here once, so changing them after the first shot
// or trace has no effect, while `tracerLength`, `tracerSpeed`, `pitch` and `volume` are read at
// each use.
void ShotEffects::Build() {
    auto& muzzle = _gun->muzzle ? *_gun->muzzle : gameObject();
    _flash = &Emitter(muzzle, "MuzzleFlash", 0.06f, 2.5f, flashSize, flashSize * 0.3f, flashColor,
                      Faded(flashColor, 0));
    _flash->coneAngle = 30;
    auto& glowObject = engine::GameObject::Create("MuzzleGlow", &muzzle.transform());
    auto& glow = glowObject.AddComponent<engine::Light>();
    glow.color = flashColor;
    glow.intensity = 1.2f;
    glow.range = 3;
    glow.SetEnabled(false);
    _glow = &glow;

    _dust = &Emitter(gameObject(), "ImpactDust", 0.6f, 1.4f, 0.25f, 0.6f, dustColor, Faded(dustColor, 0));
    _dust->coneAngle = 50;
    _dust->gravityModifier = -0.05f;
    _sparks = &Emitter(gameObject(), "ImpactSparks", 0.2f, 7, 0.1f, 0.03f, {1, 0.9f, 0.55f, 1},
                       {1, 0.45f, 0.1f, 0});
    _sparks->coneAngle = 65;
    _sparks->gravityModifier = 1;
    _wound =
        &Emitter(gameObject(), "ImpactWound", 0.45f, 2.2f, 0.24f, 0.08f, woundColor, Faded(woundColor, 0));
    _wound->coneAngle = 45;
    _wound->gravityModifier = 0.8f;

    for (auto& tracer : _tracers) {
        auto& line = engine::GameObject::Create("Tracer", &gameObject().transform())
                         .AddComponent<engine::LineRenderer>();
        line.width = tracerWidth;
        line.color = tracerColor;
        line.SetPositionCount(2);
        line.SetEnabled(false);
        tracer.line = &line;
    }
    _sound = GetComponent<engine::AudioSource>();
    if (!_sound)
        _sound = &gameObject().AddComponent<engine::AudioSource>();
}

void ShotEffects::OnShot() {
    if (!_flash)
        Build();
    _flash->Emit(6);
    _glow->SetEnabled(true);
    // Restarts the countdown, so a shot fired while the glow is still on prolongs it.
    _glowLeft = kGlowTime;
    if (shotSound) {
        // A cheap fixed sequence, so the random draws of the game stay as they were.
        _variation = _variation * 1103515245u + 12345u;
        // The first shot turns 1 into 1103527590, whose upper bits give 16838 and so a wobble of
        // 0.38: the pitch is scaled by 0.9856. The factor stays between 0.94 and just under 1.06.
        const float wobble = static_cast<float>((_variation >> 16) % 100) / 100.0f; // 0..1
        _sound->pitch = pitch * (0.94f + 0.12f * wobble);
        _sound->PlayOneShot(shotSound, volume);
    }
}

void ShotEffects::OnTrace(Vector3 end, Vector3 normal, engine::GameObject* struck) {
    if (!_flash)
        Build();
    // Slots are taken in turn, so the thirteenth trace reuses the first slot, even if its streak
    // is still flying.
    Tracer& tracer = _tracers[static_cast<size_t>(_nextTracer)];
    _nextTracer = (_nextTracer + 1) % kTracers;
    tracer.from = _gun->muzzlePosition();
    tracer.to = end;
    tracer.age = 0;
    tracer.line->SetEnabled(true);
    // Places the streak at once with no time added; a reused line still holds the points of its
    // last flight.
    ShowTracer(tracer, 0);
    if (!struck)
        return;
    // A hit without a normal throws its puff back towards the muzzle.
    const Vector3 facing = normal == Vector3::zero() ? (tracer.from - end).normalized() : normal;
    const auto rotation = engine::Quaternion::LookRotation(facing);
    const bool character = struck->GetComponentInParent<CharacterController>() != nullptr;
    auto puff = [&](ParticleSystem& system, int count) {
        system.transform().SetPositionAndRotation(end + facing * 0.03f, rotation);
        system.Emit(count);
    };
    if (character) {
        puff(*_wound, 14);
        return;
    }
    puff(*_dust, 8);
    puff(*_sparks, 12);
}

void ShotEffects::Update() {
    if (_glowLeft > 0) {
        _glowLeft -= engine::Time::deltaTime();
        if (_glowLeft <= 0)
            _glow->SetEnabled(false);
    }
    const float dt = engine::Time::deltaTime();
    for (auto& tracer : _tracers)
        if (tracer.line && tracer.line->enabled())
            ShowTracer(tracer, dt);
}

// A streak of tracerLength whose head flies at tracerSpeed from the muzzle and stops at the end point;
// its tail catches up and it is gone.
void ShotEffects::ShowTracer(Tracer& tracer, float dt) {
    // At 260 m/s with 7 m of streak and an end point 20 m off, after 0.05 s the head is at 13 m
    // and the tail at 6 m. The head stops at 20 m, and the line goes out once the tail gets there,
    // after 27 m of travel or about 0.104 s.
    tracer.age += dt;
    const float distance = Vector3::Distance(tracer.from, tracer.to);
    const float head = std::min(distance, tracer.age * tracerSpeed);
    const float tail = std::max(0.0f, tracer.age * tracerSpeed - tracerLength);
    // Leaving here on a zero distance also keeps the division below from dividing by zero.
    if (distance <= 0 || tail >= distance) {
        tracer.line->SetEnabled(false);
        return;
    }
    const Vector3 along = (tracer.to - tracer.from) / distance;
    // The first frame already shows a short streak out of the muzzle.
    tracer.line->SetPosition(0, tracer.from + along * tail);
    tracer.line->SetPosition(1,
                             tracer.from + along * std::max(head, std::min(distance, tracerLength * 0.5f)));
}

int ShotEffects::tracersShown() const {
    return static_cast<int>(std::count_if(_tracers.begin(), _tracers.end(),
                                          [](const Tracer& t) { return t.line && t.line->enabled(); }));
}

} // namespace kit
