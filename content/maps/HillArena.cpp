// Map 2: a round arena of sand walled in by an octagon, with grassy hills to drive over, pillars, a central
// mound and balls and barrels to send flying.
#include "content/maps/MapBuilders.h"
#include "content/maps/MapKit.h"

#include <cmath>

namespace content::maps {

namespace {
const engine::Color sand{0.86f, 0.76f, 0.55f, 1};
const engine::Color hillGreen{0.45f, 0.62f, 0.32f, 1};
const engine::Color stone{0.6f, 0.57f, 0.52f, 1};
constexpr float kHalf = 45;
constexpr float kArenaRadius = 38;

// A hill: the cap of a big ball sunk into the ground, so its slopes are gentle enough to drive on.
void Hill(engine::GameObject& map, float x, float z, float width, float height) {
    // A sphere of radius r cut at height h above the ground has a footprint of radius sqrt(2rh - h^2).
    float footprint = width / 2;
    float radius = (footprint * footprint + height * height) / (2 * height);
    Prop(map, "Hill", {x, height - radius, z}).SetSurface(Surface::Grass).Ball(hillGreen, {}, 2 * radius);
}
} // namespace

void HillArena(engine::GameObject& map) {
    Sun(map, {30, 25, 0}, {1, 0.82f, 0.62f, 1}, 1.1f);
    Sky(map, {0.95f, 0.72f, 0.55f, 1});
    SpawnPoint(map, {0, 0.05f, -20});
    Ground(map, 2 * kHalf + 2, sand, Surface::Grass);
    Bounds(map, kHalf, stone);

    // The octagon wall of the arena proper, high enough to keep a car in.
    const float side = 2 * kArenaRadius * std::tan(3.14159265f / 8) + 0.5f;
    for (int i = 0; i < 8; ++i) {
        float angle = 45.0f * static_cast<float>(i);
        float rad = angle * 3.14159265f / 180;
        Prop(map, "ArenaWall", {kArenaRadius * std::sin(rad), 0, kArenaRadius * std::cos(rad)}, angle)
            .SetSurface(Surface::Concrete)
            .Box(stone, {0, 1.5f, 0}, {side, 3, 1});
    }

    Hill(map, 0, 0, 14, 2.5f);
    Hill(map, -18, 12, 16, 3);
    Hill(map, 16, 16, 12, 2);
    Hill(map, 14, -18, 18, 3.5f);
    Hill(map, -16, -16, 10, 1.5f);
    for (int i = 0; i < 4; ++i) {
        float rad = (45.0f + 90.0f * static_cast<float>(i)) * 3.14159265f / 180;
        Prop(map, "Pillar", {26 * std::sin(rad), 0, 26 * std::cos(rad)})
            .SetSurface(Surface::Concrete)
            .Cylinder(stone, {0, 2, 0}, 1.2f, 4);
    }

    Place(map, "BigBall", {6, 0, 24});
    Place(map, "Ball", {-4, 0, 22});
    Place(map, "Ball", {-6, 0, 23});
    Place(map, "ExplosiveBarrel", {24, 0, 0});
    Place(map, "ExplosiveBarrel", {24, 0, 1.2f});
    Place(map, "Trampoline", {-24, 0, 0});
    Place(map, "Cart", {0, 0.05f, -26}, 0);
}

} // namespace content::maps
