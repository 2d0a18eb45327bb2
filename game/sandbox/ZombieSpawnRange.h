#pragma once
// Keeps `_startCount` zombies alive around its object: spawns them when it starts, each at a random point
// of the area (x and z half-widths of `_spawnRange`) facing a random way, and one new zombie per death.
#include "engine/core/Behaviour.h"
#include "engine/core/Vector3.h"

namespace engine {
class Template;
}

class ZombieSpawnRange : public engine::Behaviour {
public:
    // Object data.
    const engine::Template* _zombieTemplate = nullptr; // carries the kit's zombie AI and a Health
    int _startCount = 0;
    engine::Vector3 _spawnRange; // x, z: half-widths; y is not used

    void Start() override;

private:
    void SpawnZombie();
};
