// The shoot missions, easiest first: every zombie the level raises must die. More of them, from more sides,
// against the clock later on.
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/EndLevelTrigger.h"
#include "game/missions/LevelTimer.h"
#include "game/missions/ShootLevel.h"
#include "game/missions/ZombieSpawner.h"

#include <cmath>

namespace content::levels {

using engine::GameObject;
using engine::Vector3;

namespace {
Levels::ShootLevel& Shoot(GameObject& root, const std::vector<Vector3>& spawns, float seconds,
                          std::vector<int> prizes) {
    auto& level = root.AddComponent<Levels::ShootLevel>();
    level.closeToolBook = true;
    for (Vector3 at : spawns)
        level._spawners.push_back(&Spawner(root, at));
    if (seconds > 0)
        level._timer = &Countdown(root, seconds);
    level.prizeIds = std::move(prizes);
    return level;
}

void Cover(GameObject& root, Vector3 at, float yaw = 0) {
    Block(root, "Cover", at + Vector3{0, 0.6f, 0}, {2.5f, 1.2f, 0.6f}, colors::stone, yaw);
}
} // namespace

// Two zombies straight ahead, one behind the other.
void ShootFirstZombies(GameObject& root) {
    Shoot(root, {{0, 0.05f, 12}, {0.6f, 0.05f, 16}}, 0, {5});
    Cover(root, {-4, 0, 8});
    Cover(root, {4, 0, 10});
}

// Four zombies from the four roads of a crossing, close enough to see the player and come.
void ShootCrossroads(GameObject& root) {
    Shoot(root, {{0, 0.05f, 18}, {18, 0.05f, 0}, {-18, 0.05f, 0}, {0, 0.05f, -18}}, 90, {6});
    for (float x : {-1.0f, 1.0f})
        for (float z : {-1.0f, 1.0f})
            Block(root, "House", {x * 9, 2, z * 9}, {10, 4, 10}, colors::brick);
}

// Six zombies in a yard full of crates.
void ShootYard(GameObject& root) {
    Shoot(root,
          {{-8, 0.05f, 20}, {0, 0.05f, 24}, {8, 0.05f, 20}, {-14, 0.05f, 8}, {14, 0.05f, 8}, {0, 0.05f, 30}},
          90, {23});
    for (int i = 0; i < 6; ++i)
        Block(root, "Crate", {-10.0f + 4 * i, 0.6f, 12.0f + (i % 3) * 2}, {1.2f, 1.2f, 1.2f}, colors::wood);
    Block(root, "YardWall", {0, 1.25f, 34}, {36, 2.5f, 0.5f}, colors::stone);
}

// Eight zombies close in from every side; the clock runs out after a minute and a half.
void ShootSiege(GameObject& root) {
    std::vector<Vector3> ring;
    for (int i = 0; i < 8; ++i) {
        const float angle = 0.785398f * i;
        ring.push_back({18 * std::sin(angle), 0.05f, 18 * std::cos(angle)});
    }
    Shoot(root, ring, 90, {18, 31});
    for (int i = 0; i < 4; ++i)
        Cover(root, {i < 2 ? -5.0f : 5.0f, 0, i % 2 ? 5.0f : -5.0f}, 45.0f * i);
}

} // namespace content::levels
