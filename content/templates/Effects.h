#pragma once
// Particle effects and the small templates the gadgets spawn: the blast of barrels and mines
// ("Blast"), the firework's burst ("FireworkBurst"), the turret's muzzle flash ("MuzzleFlash") and
// bullet ("TurretBullet"); plus the flame and trail that sit on a gadget itself.
#include "engine/core/GameObject.h"

namespace engine {
class ParticleSystem;
}

namespace content {

void RegisterEffectTemplates();

// A rocket flame (with a smoke child) on a child of `parent`, jetting along the parent's +X; stopped.
engine::ParticleSystem& AddFlame(engine::GameObject& parent, engine::Vector3 localPosition);
// A spark trail on a child of `parent`, streaming down its -Y; stopped.
engine::ParticleSystem& AddTrail(engine::GameObject& parent, engine::Vector3 localPosition);

} // namespace content
