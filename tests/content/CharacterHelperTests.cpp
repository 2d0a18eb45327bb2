/*
 * Plays the sandbox map and checks what happens around a character's health: the bar, the player's
 * respawn and the refilling of a zombie ring. Each test launches the sandbox, causes damage or a
 * fall, then steps frames until the helpers have reacted. The small queries in the fixture read
 * the live scene on every call, so their answers hold only for the current frame.
 */
#include "engine/core/Object.h"
#include "game/sandbox/AutoRespawn.h"
#include "game/sandbox/ZombieSpawnRange.h"
#include "kit/ai/ZombieAI.h"
#include "kit/character/CharacterController.h"
#include "kit/character/Health.h"
#include "tests/content/SandboxScenario.h"

#include <cmath>
#include <vector>

namespace {

struct CharacterHelpers : SandboxScenario {
    static kit::Health& health() { return *player().health(); }
    static bool BarShown() { return Shown("HealthBarCanvas") != nullptr; }
    // The ring's zombies: those within its range (the map has others elsewhere).
    static std::vector<kit::ZombieAI*> RingZombies(const ZombieSpawnRange& ring) {
        std::vector<kit::ZombieAI*> found;
        for (auto* zombie : engine::FindObjectsOfType<kit::ZombieAI>()) {
            // The range is a box around the ring seen from above: x and z are tested separately
            // and height is ignored. The 0.01 allows for rounding at the edge, so with a range of
            // 5 a zombie at 5.005 counts and one at 5.02 does not. Dead zombies are included as
            // long as their objects exist.
            const auto p = zombie->transform().position() - ring.transform().position();
            if (std::abs(p.x) <= ring._spawnRange.x + 0.01f && std::abs(p.z) <= ring._spawnRange.z + 0.01f)
                found.push_back(zombie);
        }
        return found;
    }
    static int Zombies(const ZombieSpawnRange& ring) {
        int alive = 0;
        // Adds 1 for a living zombie and 0 for a dead one.
        for (auto* zombie : RingZombies(ring))
            alive += !zombie->GetComponent<kit::Health>()->isDead();
        return alive;
    }
};

} // namespace

TEST_F(CharacterHelpers, AHealthBarShowsOnlyWhileTheHealthIsNeitherFullNorEmpty) {
    LaunchSandbox();
    for (auto* zombie : engine::FindObjectsOfType<kit::ZombieAI>())
        engine::Destroy(zombie->gameObject()); // their bars would count too
    Step();
    EXPECT_FALSE(BarShown());
    // The two hits cover both ends: 30 leaves the player hurt but alive, and 500 is more than what
    // remains, so the bar has to go at zero as well as at full health.
    health().DoDamage(30, {}, nullptr);
    Step();
    EXPECT_TRUE(BarShown());
    health().DoDamage(500, {}, nullptr);
    Step();
    EXPECT_FALSE(BarShown());
}

TEST_F(CharacterHelpers, ThePlayerComesBackToLifeOnceAfterItsRespawnDelay) {
    LaunchSandbox();
    auto& respawn = *player().GetComponent<AutoRespawn>();
    health().DoDamage(500, {}, nullptr);
    ASSERT_TRUE(RunUntil([] { return player().isDead(); }, 1));
    // Dying has already started the wait. If this call started another one, isRespawning could
    // still be true at the end of the test.
    respawn.DelayedRespawn(); // a second call while waiting is ignored
    ASSERT_TRUE(respawn.isRespawning());
    // The limit is the component's own delay plus 0.2 s of slack, so changing the delay does not
    // break the test.
    ASSERT_TRUE(RunUntil([] { return !player().isDead(); }, respawn._delay + 0.2f));
    EXPECT_FLOAT_EQ(health().currentHealth, health().maxHealth);
    EXPECT_FALSE(respawn.isRespawning());
}

TEST_F(CharacterHelpers, APlayerWhoFallsOffTheMapDiesAndRespawnsWhereItStarted) {
    LaunchSandbox();
    // Copied before the move, as the position read later is the one after the respawn.
    const engine::Vector3 start = player().transform().position();
    player().transform().SetPosition({300, -40, 300});
    ASSERT_TRUE(RunUntil([] { return player().isDead(); }, 1));
    // The 5 s must cover the whole respawn delay. The 30 frames after it let the player settle
    // before the distance is measured.
    ASSERT_TRUE(RunUntil([] { return !player().isDead(); }, 5));
    Step(30);
    EXPECT_LT(engine::Vector3::Distance(player().transform().position(), start), 1.0f);
}

TEST_F(CharacterHelpers, AZombieRingKeepsItsCountAliveWithOneNewZombiePerDeath) {
    LaunchSandbox();
    auto* ring = engine::FindObjectOfType<ZombieSpawnRange>();
    ASSERT_NE(ring, nullptr) << "the sandbox map has a zombie ring";
    EXPECT_EQ(Zombies(*ring), ring->_startCount) << "every zombie of the ring spawns within its range";
    // Takes any zombie of the ring; front() needs at least one, so the map's ring must have a
    // start count above zero.
    RingZombies(*ring).front()->GetComponent<kit::Health>()->DoDamage(1000, {}, nullptr);
    Step(2);
    EXPECT_EQ(Zombies(*ring), ring->_startCount);
    // With a start count of 5, one death leaves 5 alive and 6 in range, because the body stays
    // while its replacement is already there. A second replacement would show up as 7.
    EXPECT_EQ(static_cast<int>(RingZombies(*ring).size()), ring->_startCount + 1)
        << "the dead one lies there until it is cleared away";
}
