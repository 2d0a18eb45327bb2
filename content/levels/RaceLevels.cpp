// The race missions, easiest first: run to the finish, around walls, over a jump, and a long road that
// only the car covers in time.
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "engine/core/Object.h"
#include "engine/core/Template.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/EndLevelTrigger.h"
#include "game/missions/LevelTimer.h"
#include "game/missions/RaceLevel.h"

namespace content::levels {

using engine::GameObject;

namespace {
Levels::RaceLevel& Race(GameObject& root, engine::Vector3 finish, float seconds, std::vector<int> prizes) {
    auto& level = root.AddComponent<Levels::RaceLevel>();
    level._levelTrigger = &Finish(root, finish);
    if (seconds > 0)
        level._timer = &Countdown(root, seconds);
    level.prizeIds = std::move(prizes);
    return level;
}

void Car(GameObject& root, engine::Vector3 position) {
    if (auto* car = engine::Template::Get("Car"))
        engine::Instantiate(*car, position, engine::Quaternion::identity(), &root.transform());
}
} // namespace

// A straight run past a few crates.
void RaceSprint(GameObject& root) {
    Race(root, {0, 0, 28}, 20, {0}).closeToolBook = true;
    for (int i = 0; i < 4; ++i)
        Block(root, "Crate", {i % 2 ? 2.5f : -2.5f, 0.5f, 7.0f + 5 * i}, {1, 1, 1}, colors::wood);
    Block(root, "SideWallLeft", {-6, 0.75f, 15}, {0.5f, 1.5f, 34}, colors::stone);
    Block(root, "SideWallRight", {6, 0.75f, 15}, {0.5f, 1.5f, 34}, colors::stone);
}

// Walls across the track leave a gap on alternate sides.
void RaceSlalom(GameObject& root) {
    Race(root, {0, 0, 48}, 30, {34}).closeToolBook = true;
    for (int i = 0; i < 4; ++i) {
        const float gapSide = i % 2 ? 1.0f : -1.0f;
        Block(root, "Barrier", {-gapSide * 1.5f, 1, 10.0f + 9 * i}, {9, 2, 0.6f}, colors::brick);
    }
    Block(root, "SideWallLeft", {-6.3f, 1, 25}, {0.6f, 2, 54}, colors::stone);
    Block(root, "SideWallRight", {6.3f, 1, 25}, {0.6f, 2, 54}, colors::stone);
}

// Up a ramp, over a low wall and across a raised deck to a finish on top.
void RaceRamps(GameObject& root) {
    auto& level = Race(root, {0, 2, 44}, 35, {14, 37});
    level.closeItemMenu = true;
    Ramp(root, {0, 0.9f, 12}, {5, 0.4f, 8}, 14);
    Block(root, "Deck", {0, 0.9f, 26}, {5, 1.8f, 20}, colors::stone);
    Block(root, "LowWall", {0, 2.15f, 22}, {5, 0.7f, 0.5f}, colors::brick);
    Block(root, "TopDeck", {0, 1, 43}, {6, 2, 6}, colors::stone);
    Ramp(root, {0, 1, 38}, {5, 0.4f, 6}, 2);
    for (float z : {18.0f, 30.0f})
        Block(root, "Crate", {1.6f, 2.3f, z}, {1, 1, 1}, colors::wood);
}

// A long road: the car makes it in time, running does not. The finish stands on a platform at its end,
// up a short ramp, so the last metres are on foot.
void RaceRoad(GameObject& root) {
    auto& level = Race(root, {0, 1.2f, 152}, 32, {21, 34});
    level.closeToolBook = true;
    Car(root, {3, 0.05f, 4});
    Block(root, "Road", {0, 0.02f, 75}, {8, 0.04f, 150}, {0.25f, 0.25f, 0.28f, 1});
    for (int i = 0; i < 6; ++i)
        Block(root, "Cone", {i % 2 ? 3.2f : -3.2f, 0.4f, 25.0f + 20 * i}, {0.6f, 0.8f, 0.6f},
              {0.95f, 0.45f, 0.1f, 1});
    Block(root, "Platform", {0, 0.6f, 152}, {8, 1.2f, 6}, colors::stone);
    Ramp(root, {0, 0.6f, 146.6f}, {3, 0.3f, 5}, 14);
}

} // namespace content::levels
