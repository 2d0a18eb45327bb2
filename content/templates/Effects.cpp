/*
 * Builds the particle effects and the turret's bullet in code and registers the spawned ones under
 * the names gadgets look up. Two local helpers do the shared work: one puts a particle system on a
 * new child, the other sets it up as a single burst, and the caller then adjusts size and gravity
 * through the returned reference. The flame and the trail are not templates: they are attached
 * directly to a gadget, which keeps the returned system.
 */
#include "content/templates/Effects.h"

#include "content/templates/Shapes.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "kit/weapons/Bullet.h"
#include "kit/weapons/Explosion.h"

namespace content {

namespace {
using engine::Color;
using engine::ParticleShape;
using engine::ParticleSystem;

// Each system gets its own child so it can be placed and aimed apart from its parent. A cone
// streams along that child's forward axis, so `localEuler` picks the direction.
ParticleSystem& Particles(engine::GameObject& parent, const char* name, engine::Vector3 localPosition,
                          engine::Vector3 localEuler) {
    auto& go = engine::GameObject::Create(name, &parent.transform());
    go.transform().SetLocalPosition(localPosition);
    go.transform().SetLocalEulerAngles(localEuler);
    return go.AddComponent<ParticleSystem>();
}

// A one-off burst of `count` particles flying out in every direction.
ParticleSystem& Burst(ParticleSystem& p, int count, float speed, float lifetime, Color from, Color to) {
    p.loop = false;
    p.duration = lifetime;
    // With no steady emission, the burst at time 0 is the sole source of particles, and a duration
    // of one lifetime covers all of them.
    p.emissionRate = 0;
    p.bursts = {{0, count}};
    p.shape = ParticleShape::Sphere;
    p.shapeRadius = 0.2f;
    p.startSpeed = speed;
    p.startLifetime = lifetime;
    p.startColor = from;
    p.endColor = to;
    return p;
}

// One clip serves both blasts: the gadget explosion plays it at pitch 1, the firework at 1.6 for a
// sharper sound.
void SoundOnAwake(engine::GameObject& go, std::shared_ptr<const engine::AudioClip> clip, float pitch) {
    auto& sound = go.AddComponent<engine::AudioSource>();
    sound.clip = std::move(clip);
    sound.pitch = pitch;
    sound.playOnAwake = true;
}

// Barrels and mines: a fireball with smoke, a bang, and damage and a push on everything within reach.
void Blast(engine::GameObject& root) {
    auto& blast = root.AddComponent<kit::Explosion>();
    blast.radius = 6;
    blast.damage = 60;
    blast.force = 400;
    blast.lifetime = 10; // the gadget that spawned it removes it sooner
    auto& fire =
        Burst(Particles(root, "Fire", {}, {}), 90, 9, 0.7f, {1, 0.85f, 0.3f, 1}, {0.9f, 0.2f, 0.05f, 0});
    fire.startSize = 0.7f;
    fire.endSize = 1.4f;
    // Slower and longer lived than the fire (2.2 s against 0.7 s), so smoke still hangs there once
    // the flames are gone. Both end at alpha 0 and fade out instead of vanishing.
    auto& smoke = Burst(Particles(root, "Smoke", {}, {}), 40, 3, 2.2f, {0.3f, 0.28f, 0.26f, 0.8f},
                        {0.5f, 0.5f, 0.5f, 0});
    smoke.startSize = 1.0f;
    smoke.endSize = 2.6f;
    smoke.gravityModifier = -0.05f; // drifts up
    SoundOnAwake(root, engine::AudioClip::Explosion(), 1);
}

// The firework's burst: three rings of coloured sparks that sag as they fade, and a sharp crack.
void FireworkBurst(engine::GameObject& root) {
    const Color colours[] = {{1, 0.25f, 0.3f, 1}, {1, 0.85f, 0.25f, 1}, {0.3f, 0.85f, 1, 1}};
    int i = 0;
    for (Color c : colours) {
        // The speeds are 6, 8.5 and 11, which spreads the three colours into separate shells
        // although they start together.
        auto& sparks =
            Burst(Particles(root, "Sparks", {}, {}), 90, 6.0f + 2.5f * i++, 1.6f, c, {c.r, c.g, c.b, 0.4f});
        sparks.startSize = 0.5f;
        sparks.endSize = 0.12f;
        sparks.gravityModifier = 0.25f;
        // `i` has already been raised above, so the seeds are 102, 103 and 104. Different seeds
        // keep the rings from repeating one pattern.
        sparks.SetRandomSeed(101u + static_cast<unsigned>(i));
    }
    SoundOnAwake(root, engine::AudioClip::Explosion(), 1.6f);
}

void MuzzleFlash(engine::GameObject& root) {
    // The system sits on the root itself, not on a child, and the turret takes it from this
    // template's prototype by its type.
    auto& flash = root.AddComponent<ParticleSystem>();
    flash.loop = false;
    flash.duration = 0.15f;
    flash.emissionRate = 0;
    flash.bursts = {{0, 14}};
    flash.shape = ParticleShape::Cone;
    flash.coneAngle = 20;
    flash.shapeRadius = 0.05f;
    flash.startSpeed = 5;
    flash.startLifetime = 0.15f;
    flash.startSize = 0.45f;
    flash.endSize = 0.05f;
    flash.startColor = {1, 0.9f, 0.5f, 1};
    flash.endColor = {1, 0.5f, 0.1f, 0};
}

void TurretBullet(engine::GameObject& root) {
    auto& bullet = root.AddComponent<kit::Bullet>();
    bullet.damage = 10;
    bullet.speed = 45;
    auto& tracer = AddShape(root, "Tracer", engine::PrimitiveType::Capsule, {1, 0.85f, 0.3f, 1}, {},
                            {0.06f, 0.06f, 0.3f});
    tracer.transform().SetLocalEulerAngles({90, 0, 0}); // the capsule's long axis along the flight
    tracer.GetComponent<engine::MeshRenderer>()->castShadows = false;
}
} // namespace

// Gadget behaviours fetch these templates by name while a gadget is being built, so they must be
// registered by then and the names must match on both sides.
void RegisterEffectTemplates() {
    engine::Template::Register("Blast", Blast);
    engine::Template::Register("FireworkBurst", FireworkBurst);
    engine::Template::Register("MuzzleFlash", MuzzleFlash);
    engine::Template::Register("TurretBullet", TurretBullet);
}

ParticleSystem& AddFlame(engine::GameObject& parent, engine::Vector3 localPosition) {
    // Stopped until its owner plays it, so a resting engine shows no flame.
    auto& flame = Particles(parent, "Flame", localPosition, {0, 90, 0}); // forward = the parent's +X
    flame.playOnAwake = false;
    flame.emissionRate = 90;
    flame.coneAngle = 12;
    flame.shapeRadius = 0.1f;
    flame.startSpeed = 7;
    flame.startLifetime = 0.3f;
    flame.startSize = 0.32f;
    flame.endSize = 0.06f;
    flame.startColor = {1, 0.9f, 0.45f, 1};
    flame.endColor = {1, 0.25f, 0.05f, 0};
    // A child of the flame, so its offset is in the flame's turned frame: 0.3 forward is 0.3
    // further along the parent's +X. With the rocket engine's flame at x = 0.9, smoke starts at
    // 1.2.
    auto& smoke = Particles(flame.gameObject(), "Smoke", {0, 0, 0.3f}, {});
    smoke.playOnAwake = false;
    smoke.emissionRate = 25;
    smoke.coneAngle = 20;
    smoke.startSpeed = 3;
    smoke.startLifetime = 0.9f;
    smoke.startSize = 0.3f;
    smoke.endSize = 0.9f;
    smoke.startColor = {0.45f, 0.43f, 0.42f, 0.5f};
    smoke.endColor = {0.6f, 0.6f, 0.6f, 0};
    return flame;
}

ParticleSystem& AddTrail(engine::GameObject& parent, engine::Vector3 localPosition) {
    // The quarter turn about X points the cone downwards, so sparks trail behind a firework that
    // climbs along its up axis.
    auto& trail = Particles(parent, "Trail", localPosition, {90, 0, 0}); // forward = the parent's -Y
    trail.playOnAwake = false;
    trail.emissionRate = 120;
    trail.coneAngle = 15;
    trail.shapeRadius = 0.05f;
    trail.startSpeed = 2.5f;
    trail.startLifetime = 0.7f;
    trail.startSize = 0.22f;
    trail.endSize = 0.04f;
    trail.startColor = {1, 0.85f, 0.4f, 1};
    trail.endColor = {1, 0.35f, 0.1f, 0};
    trail.gravityModifier = 0.2f;
    return trail;
}

} // namespace content
