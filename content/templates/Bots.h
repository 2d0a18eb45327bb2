#pragma once
// The AI construction objects: "Bot" (stands and takes hits, team Blue), "SoldierBot" (an armed bot of
// team Red that fights the player) and "ZombieBot" (walks at the player and hits). Each is a kit character on
// the character layer.
namespace content {

void RegisterBotTemplates();

} // namespace content
