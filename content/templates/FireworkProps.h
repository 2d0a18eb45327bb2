#pragma once
// Firework props for the sandbox: a battery of three firecrackers and a rocket on its stand. Each burns
// (its flame objects shown) until its prop timers put it out, freeze it and stop its thrust.
namespace content {

void RegisterFireworkPropTemplates(); // "Firecrackers", "FireworkRocket"

} // namespace content
