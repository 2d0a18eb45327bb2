#pragma once
// The gadgets' construction templates, all Dynamic: "ExplosiveBarrel", "Mine", "Firework", "Trampoline",
// "RocketEngine", "NeonLight" and "Turret". Each is a plain object with its parts; what it does is added in
// its `behaviour` here (the explosion, the jump pad, the thrust, the light, the turret's aim and fire).
namespace content {

void RegisterGadgetTemplates();

} // namespace content
