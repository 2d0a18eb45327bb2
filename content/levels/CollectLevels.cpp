// The collect missions, easiest first: push the crates into the yellow zone, with the tool book's move
// action or by walking them there.
#include "content/levels/LevelBuilders.h"
#include "content/levels/LevelKit.h"
#include "game/missions/CollectTrigger.h"
#include "game/missions/EndLevelTrigger.h"
#include "game/missions/LevelTimer.h"
#include "game/missions/PuzzleLevel.h"

namespace content::levels {

using engine::GameObject;

namespace {
Levels::PuzzleLevel& Puzzle(GameObject& root, engine::Vector3 zone, int crates, float seconds,
                            std::vector<int> prizes) {
    auto& level = root.AddComponent<Levels::PuzzleLevel>();
    level.collector = &CollectZone(root, zone, {4, 2.5f, 4}, crates);
    if (seconds > 0)
        level._timer = &Countdown(root, seconds);
    level.prizeIds = std::move(prizes);
    return level;
}
} // namespace

// Two crates on either side of the way to the zone, which lies within the tool book's reach from the start;
// no hurry.
void CollectFirstCrates(GameObject& root) {
    Puzzle(root, {0, 0, 10}, 2, 0, {10}).closeJumpButton = true;
    CollectCrate(root, {-2.5f, 0, 4});
    CollectCrate(root, {2.5f, 0, 6});
    Block(root, "BackWall", {0, 1, 13.5f}, {8, 2, 0.5f}, colors::brick);
}

// Three crates spread over a walled courtyard.
void CollectCourtyard(GameObject& root) {
    Puzzle(root, {0, 0, 20}, 3, 90, {12});
    CollectCrate(root, {-7, 0, 8});
    CollectCrate(root, {7, 0, 10});
    CollectCrate(root, {0, 0, 28});
    Block(root, "WallNorth", {0, 1, 32}, {20, 2, 0.5f}, colors::brick);
    Block(root, "WallWest", {-10, 1, 16}, {0.5f, 2, 32}, colors::brick);
    Block(root, "WallEast", {10, 1, 16}, {0.5f, 2, 32}, colors::brick);
    Block(root, "Pillar", {-3, 1.5f, 14}, {1, 3, 1}, colors::stone);
    Block(root, "Pillar", {3, 1.5f, 14}, {1, 3, 1}, colors::stone);
}

// The zone waits on a raised deck; the crates have to go up the ramp.
void CollectUpTheSteps(GameObject& root) {
    auto& level = Puzzle(root, {0, 1.5f, 26}, 3, 75, {28});
    level.closeJumpButton = true;
    Ramp(root, {0, 0.72f, 14}, {6, 0.4f, 6.5f}, 13);
    Block(root, "Deck", {0, 0.75f, 24}, {10, 1.5f, 14}, colors::stone);
    for (float x : {-4.0f, 0.0f, 4.0f})
        CollectCrate(root, {x, 0, 5});
}

// Five crates behind walls and a moat of blocks, against the clock.
void CollectBehindWalls(GameObject& root) {
    Puzzle(root, {0, 0, 5}, 5, 120, {25, 28}).closeJumpButton = true;
    const float far = 14;
    CollectCrate(root, {-far, 0, far});
    CollectCrate(root, {far, 0, far});
    CollectCrate(root, {-far, 0, -far});
    CollectCrate(root, {far, 0, -far});
    CollectCrate(root, {0, 0, 20});
    for (float sign : {-1.0f, 1.0f}) {
        Block(root, "InnerWall", {sign * 8, 1, 6}, {0.5f, 2, 8}, colors::brick);
        Block(root, "InnerWall", {sign * 8, 1, -6}, {0.5f, 2, 8}, colors::brick);
        Block(root, "OuterWall", {0, 1, sign * 22}, {44, 2, 0.5f}, colors::stone);
        Block(root, "OuterWall", {sign * 22, 1, 0}, {0.5f, 2, 44}, colors::stone);
    }
}

} // namespace content::levels
