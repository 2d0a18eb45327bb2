#pragma once
// What the gadgets do, added to their construction templates (Gadgets.cpp) as each one's `behaviour`: the
// components of game/sandbox with their effects, sounds, triggers and data, fitted to the gadgets' shapes.
// The gadget sounds (shot, blast, launch, hiss) are synthesised at set-up, by SynthesiseGadgetSounds.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

#include <vector>

namespace content {

void SynthesiseGadgetSounds();

void ExplosiveBarrelBehaviour(engine::GameObject& root);
void MineBehaviour(engine::GameObject& root);
void FireworkBehaviour(engine::GameObject& root);
void TrampolineBehaviour(engine::GameObject& root);
void RocketEngineBehaviour(engine::GameObject& root);
void NeonLightBehaviour(engine::GameObject& root);
void TurretBehaviour(engine::GameObject& root);

// The neon light's colours, in the order the player steps through them.
const std::vector<engine::Color>& NeonColors();

} // namespace content
