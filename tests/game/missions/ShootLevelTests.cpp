/*
 * Checks how a shoot level counts its zombies and settles on one outcome. The fixture builds the
 * level under an inactive root, wires spawners and an optional collect zone into it, switches it
 * on and then records how many zombies are left at each onKillZombie. The tests kill zombies
 * spawner by spawner, raise the zone's event or kill the player, and compare the recorded counts
 * and the outcome flags.
 */
#include "tests/support/MissionWorld.h"

#include "engine/core/Object.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/ShootLevel.h"
#include "game/missions/ZombieSpawner.h"

using namespace Levels;

namespace {
// A shoot level with spawners at the given points; a spawner of `empty` has no template.
struct ShootLevels : MissionWorld {
    ShootLevel* level = nullptr;
    std::vector<int> counts; // zombies left at each onKillZombie

    ShootLevel& Build(int spawners, int empty = -1, bool withZone = false) {
        auto& root = engine::GameObject::Create("Level");
        // The root stays inactive while the spawner list and the collector are filled, and goes
        // live only with the wiring complete.
        root.SetActive(false);
        level = &root.AddComponent<ShootLevel>();
        for (int i = 0; i < spawners; ++i) {
            auto& point = engine::GameObject::Create("Spawner", &root.transform());
            point.transform().SetPosition({-6.0f + 3 * i, 0.05f, 30});
            auto& spawner = point.AddComponent<ZombieSpawner>();
            if (i != empty)
                spawner.zombieTemplate = engine::Template::Get("TestZombie");
            level->_spawners.push_back(&spawner);
        }
        if (withZone) {
            auto& zone = engine::GameObject::Create("Zone", &root.transform());
            level->collector = &zone.AddComponent<CollectTrigger>();
        }
        root.SetActive(true);
        level->onKillZombie.Add(
            level, "count", [this] { counts.push_back(level->zombieCount() - level->deadZombieCount()); });
        return *level;
    }
    // Current health plus one is lethal whatever the health is; the two frames let the death reach
    // the level. The spawner must have made a zombie, since zombie() is dereferenced unchecked.
    void Kill(int spawner) {
        auto* health = level->_spawners[static_cast<size_t>(spawner)]->zombie()->health();
        health->DoDamage(health->currentHealth + 1, {}, nullptr);
        engine.RunFrames(2);
    }
};
} // namespace

TEST_F(ShootLevels, OnlySpawnersThatMadeAZombieCountAndTheLastDeathWins) {
    Build(3, 1);
    EXPECT_EQ(level->zombieCount(), 2);
    Kill(0);
    EXPECT_FALSE(level->isLevelCompleted());
    Kill(2);
    EXPECT_EQ(counts, (std::vector<int>{1, 0}));
    EXPECT_TRUE(level->isLevelCompleted());
    EXPECT_TRUE(log.Contains("The scene has no win screen to show"));
}

TEST_F(ShootLevels, AWinByTheZoneKillsTheZombiesLeftAndCountsEachDeath) {
    Build(3, -1, true);
    Kill(1);
    level->collector->onCollectAll.Raise(); // the zone reports its target reached
    EXPECT_TRUE(level->isLevelCompleted());
    engine.RunFrames(2);
    EXPECT_EQ(level->deadZombieCount(), 3);
    // The kill by hand leaves 2; the win then kills the other two, which report 1 and 0.
    EXPECT_EQ(counts, (std::vector<int>{2, 1, 0}));
}

TEST_F(ShootLevels, ThePlayersDeathLosesTheLevelAndLaterKillsChangeNothing) {
    Build(1);
    engine.RunFrames(1); // the level starts and listens to the player
    player->health()->DoDamage(1000, {}, nullptr);
    engine.RunFrames(2);
    EXPECT_TRUE(level->isLevelLosted());
    Kill(0);
    EXPECT_FALSE(level->isLevelCompleted()) << "the first outcome is final";
}
