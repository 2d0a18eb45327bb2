#pragma once
// What every sandbox map is made of: a solid ground, a sun and a sky, the player's spawn point, walls round
// its edge that neither the player nor a car gets over, static props with colliders, and construction
// objects placed to play with.
#include "content/templates/Parts.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"

namespace content::maps {

// A ground slab `size` metres square with its top at y = 0.
void Ground(engine::GameObject& map, float size, engine::Color color, Surface surface = Surface::Ground);
void Sun(engine::GameObject& map, engine::Vector3 euler, engine::Color color, float intensity = 1);
// The map's sky: `horizon` along the horizon, a deeper shade of it overhead.
void Sky(engine::GameObject& map, engine::Color horizon);
// Where the player stands when the map opens (the feet), facing `yaw` degrees.
void SpawnPoint(engine::GameObject& map, engine::Vector3 position, float yaw = 0);
// Low visible walls on the edge of the square of half-width `half`, and above them colliders that reach
// far up, so nothing jumps or drives out.
void Bounds(engine::GameObject& map, float half, engine::Color color);
// A static object of the map: its parts collide but it has no body.
Parts Prop(engine::GameObject& map, const char* name, engine::Vector3 position, float yaw = 0);
// A construction object from the catalogue's templates, standing on the ground at `position`.
void Place(engine::GameObject& map, const char* templateName, engine::Vector3 position, float yaw = 0);

} // namespace content::maps
