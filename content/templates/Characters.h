#pragma once
// What every character carries besides its body: a health bar over its head, a respawn after death and
// after a fall off the map; and the zombie template ("Zombie") with the ring that keeps zombies alive.
#include "engine/core/Vector3.h"

namespace engine {
class GameObject;
}
namespace kit {
class Health;
}

namespace content {

// A standing character's capsule body (1.8 m, on its feet at the origin) on the characters' layer, and its
// health.
kit::Health& AddCharacterBody(engine::GameObject& root);
// A world-space health bar over the character's head.
void AddHealthBar(engine::GameObject& character, kit::Health& health);
// Back to life `respawnDelay` seconds after its death, and after a fall off the map where it started.
void AddRespawn(engine::GameObject& character, kit::Health& health, float respawnDelay);
void RegisterCharacterTemplates();
// A spawner that keeps `count` zombies alive within +-halfWidth of `position` on x and z.
void AddZombieRing(engine::GameObject& map, engine::Vector3 position, int count, float halfWidth);

} // namespace content
