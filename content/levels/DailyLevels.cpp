// The daily levels, one of which the daily mission draws: a dash, a delivery and a horde, each a little
// harder than the missions of its kind and with two prizes.
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/EndLevelTrigger.h"
#include "game/missions/LevelTimer.h"
#include "game/missions/PuzzleLevel.h"
#include "game/missions/RaceLevel.h"
#include "game/missions/ShootLevel.h"
#include "game/missions/ZombieSpawner.h"

namespace content::levels {

using engine::GameObject;

// A winding dash between walls against a tight clock.
void DailyDash(GameObject& root) {
    auto& level = root.AddComponent<Levels::RaceLevel>();
    level.closeToolBook = true;
    level._levelTrigger = &Finish(root, {0, 0, 60});
    level._timer = &Countdown(root, 25);
    level.prizeIds = {21, 23};
    for (int i = 0; i < 5; ++i) {
        const float side = i % 2 ? 1.0f : -1.0f;
        Block(root, "Barrier", {side * 1.8f, 1, 10.0f + 10 * i}, {8, 2, 0.6f}, colors::brick);
    }
    Block(root, "SideWallLeft", {-6, 1, 30}, {0.6f, 2, 64}, colors::stone);
    Block(root, "SideWallRight", {6, 1, 30}, {0.6f, 2, 64}, colors::stone);
}

// Four crates to deliver into the zone within a minute.
void DailyDelivery(GameObject& root) {
    auto& level = root.AddComponent<Levels::PuzzleLevel>();
    level.collector = &CollectZone(root, {0, 0, 16}, {4, 2.5f, 4}, 4);
    level._timer = &Countdown(root, 60);
    level.prizeIds = {18, 25};
    for (float x : {-6.0f, -2.0f, 2.0f, 6.0f})
        CollectCrate(root, {x, 0, 6});
    Block(root, "Divider", {0, 0.6f, 11}, {3, 1.2f, 0.5f}, colors::stone);
}

// Five zombies at once, no cover, one minute; they stand within a zombie's sight, so they all come.
void DailyHorde(GameObject& root) {
    auto& level = root.AddComponent<Levels::ShootLevel>();
    level.closeToolBook = true;
    for (float x : {-8.0f, -4.0f, 0.0f, 4.0f, 8.0f})
        level._spawners.push_back(&Spawner(root, {x, 0.05f, 18}));
    level._timer = &Countdown(root, 60);
    level.prizeIds = {6, 31};
}

} // namespace content::levels
