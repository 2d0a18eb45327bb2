/*
 * Keeps the population steady by subscribing the spawn method to the death event of each zombie it
 * creates, so every death leads to one new spawn.
 */
#include "game/sandbox/ZombieSpawnRange.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "engine/core/Random.h"
#include "kit/character/Health.h"

void ZombieSpawnRange::Start() {
    for (int i = 0; i < _startCount; ++i)
        SpawnZombie();
}

void ZombieSpawnRange::SpawnZombie() {
    // Without a template no zombie appears, so no death event can start another spawn.
    if (!_zombieTemplate) {
        engine::Log::Warning("{0} has no zombie template", name());
        return;
    }
    const engine::Vector3 p = transform().position();
    // A half-width of 5 gives offsets from -5 to 5.
    const float dx = engine::Random::Range(-_spawnRange.x, _spawnRange.x);
    const float dz = engine::Random::Range(-_spawnRange.z, _spawnRange.z);
    // A whole-degree heading; the zombie walks upright, so it turns about the vertical axis only.
    const auto rotation = engine::Quaternion::Euler(0, static_cast<float>(engine::Random::Range(0, 360)), 0);
    auto* zombie = engine::Instantiate(*_zombieTemplate, {p.x + dx, p.y, p.z + dz}, rotation);
    auto* health = zombie ? zombie->GetComponentInChildren<kit::Health>(true) : nullptr;
    if (health)
        health->onDeath.Add(this, &ZombieSpawnRange::SpawnZombie);
}
