#pragma once
// The gadgets' construction templates, all Dynamic: "ExplosiveBarrel", "Mine", "Firework", "Trampoline",
// "RocketEngine", "NeonLight" and "Turret". Each is a plain object with its parts; what it does is added as
// its `behaviour` from GadgetBehaviours.cpp (the blast, the jump pad, the thrust, the light, the turret's aim
// and fire), and the effects they spawn are registered with them.
namespace content {

void RegisterGadgetTemplates();

} // namespace content
