#pragma once
// A shoot level: its spawners make the zombies while the level is created, and when every one of them has
// died the level is won. A win by other means kills the zombies left; their deaths are counted as well.
#include "game/missions/MissionLevel.h"

#include <vector>

namespace Levels {

class ZombieSpawner;

class ShootLevel : public MissionLevel {
public:
    // Level data: the spawn points, in order.
    std::vector<engine::Ref<ZombieSpawner>> _spawners;

    // Raised after each counted zombie death, before the win test.
    engine::Event<> onKillZombie;

    int zombieCount() const { return _zombieCount; }         // zombies the spawners made
    int deadZombieCount() const { return _deadZombieCount; } // of those, how many died

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

protected:
    void OnCompleteMission() override;

private:
    void OnPlayerKillEnemy();

    int _zombieCount = 0;
    int _deadZombieCount = 0;
};

} // namespace Levels
