/*
 * Ties winning the level to the deaths of the zombies its spawners make. Awake spawns them, counts
 * them and subscribes to each death; OnPlayerKillEnemy then counts the deaths and ends the mission
 * when they reach the total. OnDestroy takes the subscriptions back.
 */
#include "game/missions/ShootLevel.h"

#include "engine/core/Object.h"
#include "engine/core/Vector3.h"
#include "game/missions/ZombieSpawner.h"
#include "game/sandbox/CharacterWeaponHandler.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"

namespace Levels {

namespace {
kit::Health* HealthOf(const engine::Ref<ZombieSpawner>& spawner) {
    auto* zombie = spawner ? spawner->zombie() : nullptr;
    return zombie ? zombie->health() : nullptr;
}
} // namespace

void ShootLevel::Awake() {
    MissionLevel::Awake();
    for (auto& spawner : _spawners) {
        if (!spawner)
            continue;
        spawner->SpawnZombie();
        // A spawner that yields no zombie, or one without health, is left out of the total;
        // counting it would make the total unreachable.
        if (auto* health = HealthOf(spawner)) {
            ++_zombieCount;
            health->onDeath.Add(this, &ShootLevel::OnPlayerKillEnemy);
        }
    }
}

void ShootLevel::Start() {
    MissionLevel::Start();
    // The player begins with the weapon last chosen in the weapon menu.
    if (auto* weapons = engine::FindObjectOfType<Character::CharacterWeaponHandler>())
        weapons->SetLastChoicedWeapon();
}

void ShootLevel::OnDestroy() {
    MissionLevel::OnDestroy();
    // HealthOf gives null where no zombie or health is left, so those spawners are skipped.
    for (auto& spawner : _spawners)
        if (auto* health = HealthOf(spawner))
            health->onDeath.Remove(this, &ShootLevel::OnPlayerKillEnemy);
}

void ShootLevel::OnPlayerKillEnemy() {
    ++_deadZombieCount;
    onKillZombie.Raise();
    if (_deadZombieCount >= _zombieCount)
        OnCompleteMission();
}

void ShootLevel::OnCompleteMission() {
    MissionLevel::OnCompleteMission();
    // The zombies left die too; the kit reports each death a frame later, which keeps the count in step.
    for (auto& spawner : _spawners) {
        auto* zombie = spawner ? spawner->zombie() : nullptr;
        auto* health = zombie ? zombie->health() : nullptr;
        // The damage is one point above the health left, so 40 health takes 41. Zombies already
        // dead are skipped, so they take no second hit.
        if (health && !zombie->isDead())
            health->DoDamage(health->currentHealth + 1, engine::Vector3(), nullptr);
    }
}

} // namespace Levels
