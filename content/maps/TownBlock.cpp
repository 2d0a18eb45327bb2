// Map 1: a town block: asphalt streets round four buildings, sidewalks, a car park with ramps onto a roof,
// stairs up to a terrace, walls to climb and cones along the kerb.
#include "content/maps/MapBuilders.h"
#include "content/maps/MapKit.h"

namespace content::maps {

namespace {
const engine::Color asphalt{0.25f, 0.26f, 0.28f, 1};
const engine::Color pavement{0.68f, 0.66f, 0.62f, 1};
const engine::Color marking{0.95f, 0.92f, 0.75f, 1};
const engine::Color glass{0.45f, 0.65f, 0.8f, 1};
constexpr float kHalf = 45;

void Building(engine::GameObject& map, engine::Vector3 at, engine::Vector3 size, engine::Color color) {
    auto parts = Prop(map, "Building", at);
    parts.SetSurface(Surface::Concrete).Box(color, {0, size.y / 2, 0}, size);
    parts.SetSurface(Surface::Plain);
    // Rows of windows on the street sides, drawn only.
    for (float y = 2; y < size.y - 1; y += 3) {
        parts.Decal(glass, {0, y, size.z / 2 + 0.02f}, {size.x * 0.8f, 1.2f, 0.02f});
        parts.Decal(glass, {0, y, -size.z / 2 - 0.02f}, {size.x * 0.8f, 1.2f, 0.02f});
        parts.Decal(glass, {size.x / 2 + 0.02f, y, 0}, {0.02f, 1.2f, size.z * 0.8f});
        parts.Decal(glass, {-size.x / 2 - 0.02f, y, 0}, {0.02f, 1.2f, size.z * 0.8f});
    }
}
} // namespace

void TownBlock(engine::GameObject& map) {
    Sun(map, {40, 60, 0}, {1, 0.9f, 0.78f, 1});
    Sky(map, {0.62f, 0.72f, 0.85f, 1});
    SpawnPoint(map, {0, 0.05f, -6});
    Ground(map, 2 * kHalf + 2, asphalt, Surface::Concrete);
    Bounds(map, kHalf, {0.55f, 0.45f, 0.4f, 1});

    // Sidewalks round the blocks and the dashed centre lines of the two streets.
    auto kerbs = Prop(map, "Sidewalks", {});
    kerbs.SetSurface(Surface::Tiles);
    for (float x : {-20.0f, 20.0f})
        for (float z : {-20.0f, 20.0f})
            kerbs.Box(pavement, {x, 0.1f, z}, {28, 0.2f, 28});
    auto lines = Prop(map, "Markings", {0, 0.004f, 0});
    for (float at = -42; at <= 42; at += 6) {
        lines.Decal(marking, {at, 0, 0}, {3, 0.005f, 0.2f});
        lines.Decal(marking, {0, 0, at}, {0.2f, 0.005f, 3});
    }

    Building(map, {-22, 0.2f, -22}, {18, 12, 18}, {0.75f, 0.55f, 0.45f, 1});
    Building(map, {24, 0.2f, -24}, {14, 18, 14}, {0.6f, 0.62f, 0.7f, 1});
    Building(map, {-24, 0.2f, 24}, {14, 6, 20}, {0.85f, 0.78f, 0.6f, 1});

    // The car park: a low deck with a ramp up from the street.
    auto deck = Prop(map, "CarPark", {22, 0.2f, 22});
    deck.SetSurface(Surface::Concrete);
    deck.Box({0.55f, 0.55f, 0.58f, 1}, {0, 1.5f, 0}, {18, 0.4f, 18});
    for (float x : {-8.0f, 8.0f})
        for (float z : {-8.0f, 8.0f})
            deck.Box(pavement, {x, 0.65f, z}, {0.8f, 1.3f, 0.8f});
    Prop(map, "CarParkRamp", {22, 0.2f, 7})
        .SetSurface(Surface::Concrete)
        .Wedge({0.5f, 0.5f, 0.52f, 1}, {0, 0.85f, 0}, {6, 1.7f, 12}, {0, 180, 0});

    // Stairs up to a terrace, a wall to climb, a free-standing ramp in the street.
    auto stairs = Prop(map, "Stairs", {-8, 0.2f, 8}, 180);
    stairs.SetSurface(Surface::Concrete);
    for (int i = 0; i < 8; ++i) {
        float h = 0.3f * static_cast<float>(i + 1);
        stairs.Box(pavement, {0, h / 2, -0.5f * static_cast<float>(i)}, {3, h, 0.5f});
    }
    Prop(map, "Terrace", {-8, 0.2f, 12.5f})
        .SetSurface(Surface::Concrete)
        .Box(pavement, {0, 1.2f, 0}, {6, 2.4f, 5});
    Prop(map, "Wall", {8, 0.2f, -9})
        .SetSurface(Surface::Concrete)
        .Box({0.72f, 0.38f, 0.3f, 1}, {0, 1, 0}, {8, 2, 0.4f});
    Prop(map, "Wall", {-9, 0.2f, -8}, 90)
        .SetSurface(Surface::Concrete)
        .Box({0.72f, 0.38f, 0.3f, 1}, {0, 1.5f, 0}, {6, 3, 0.4f});
    Prop(map, "StreetRamp", {0, 0, -30})
        .SetSurface(Surface::Tiles)
        .Wedge({0.62f, 0.62f, 0.68f, 1}, {0, 0.6f, 0}, {4, 1.2f, 5});

    for (int i = 0; i < 5; ++i)
        Place(map, "Cone", {5.5f, 0, -4.0f - 3.0f * static_cast<float>(i)});
    Place(map, "Car", {-3, 0.05f, -14}, 0);
    Place(map, "Truck", {3, 0.05f, 24}, 180);
    Place(map, "Cube", {-20, 12.2f, -20});
    Place(map, "ExplosiveBarrel", {4, 0, 4});
}

} // namespace content::maps
