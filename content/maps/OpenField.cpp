// Map 0: an open field with a grid on its grass, a few ramps and things to knock over, the car, and a ring of
// zombies in a far corner. Nothing here shares a name with the gadgets that scenarios spawn and look for.
#include "content/maps/MapBuilders.h"
#include "content/maps/MapKit.h"
#include "content/templates/Characters.h"
#include "content/templates/SandboxProps.h"

namespace content::maps {

namespace {
const engine::Color grass{0.36f, 0.62f, 0.3f, 1};
const engine::Color rampGrey{0.62f, 0.62f, 0.68f, 1};
constexpr float kHalf = 50;
} // namespace

void OpenField(engine::GameObject& map) {
    Sun(map, {50, -30, 0}, {1, 0.96f, 0.88f, 1});
    Sky(map, {0.49f, 0.69f, 0.92f, 1});
    SpawnPoint(map, {0, 0.05f, 0});
    Ground(map, 2 * kHalf + 2, grass);
    Bounds(map, kHalf, {0.75f, 0.72f, 0.65f, 1});

    // The line from the spawn to the zombie ring stays clear, so the player can shoot at them from there.
    Prop(map, "Ramp", {14, 0, -4})
        .SetSurface(Surface::Tiles)
        .Wedge(rampGrey, {0, 0.75f, 0}, {4, 1.5f, 6}, {0, 180, 0});
    Prop(map, "Ramp", {-14, 0, 20})
        .SetSurface(Surface::Tiles)
        .Wedge(rampGrey, {0, 1.5f, 0}, {5, 3, 10}, {0, 90, 0});
    Prop(map, "Jump", {0, 0, 30})
        .SetSurface(Surface::Tiles)
        .Wedge(rampGrey, {0, 1, 0}, {6, 2, 5}, {0, 180, 0});

    // A stack of cubes and a row of balls to knock over; planks across two pillars.
    for (int row = 0; row < 3; ++row)
        for (int i = 0; i < 3 - row; ++i)
            Place(map, "Cube",
                  {-6.0f + 1.05f * static_cast<float>(i) + 0.52f * static_cast<float>(row),
                   1.0f * static_cast<float>(row), 10});
    for (int i = 0; i < 4; ++i)
        Place(map, "Ball", {4.0f + 1.2f * static_cast<float>(i), 0, 14});
    Place(map, "Log", {-10, 0, 4}, 20);
    Place(map, "Log", {-10, 0.5f, 4.2f}, 25);
    Place(map, "Car", {-5, 0.05f, 3}, 30);
    AddZombieRing(map, {35, 0.05f, 35}, 4, 6);
    PlaceSandboxProps(); // the firework props and the katana's practice targets
}

} // namespace content::maps
