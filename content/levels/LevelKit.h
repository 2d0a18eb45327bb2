#pragma once
// The pieces mission levels are built from, each a child of the level's root: props that collide, the
// finish of a race, a collect zone with its floating count, a countdown and zombie spawn points.
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector3.h"

#include <string>

namespace engine {
class Text;
}
namespace Levels {
class CollectTrigger;
class EndLevelTrigger;
class LevelTimer;
class ZombieSpawner;
} // namespace Levels

namespace content::levels {

namespace colors {
const engine::Color stone{0.62f, 0.6f, 0.58f, 1};
const engine::Color wood{0.72f, 0.5f, 0.28f, 1};
const engine::Color brick{0.72f, 0.32f, 0.24f, 1};
const engine::Color finish{0.25f, 0.85f, 0.4f, 1};
const engine::Color zone{0.98f, 0.78f, 0.16f, 1};
const engine::Color spawn{0.45f, 0.2f, 0.2f, 1};
} // namespace colors

// A label floating in the world, `metres` wide, read by a player coming from the start (-z).
engine::Text& FloatingLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                            engine::Vector3 position, float metres);
// A static box that collides, `size` metres, centred at `position`, turned `yaw` degrees.
engine::GameObject& Block(engine::GameObject& root, const std::string& name, engine::Vector3 position,
                          engine::Vector3 size, engine::Color color, float yaw = 0);
// A sloped static box: `pitch` degrees up towards +z.
engine::GameObject& Ramp(engine::GameObject& root, engine::Vector3 position, engine::Vector3 size,
                         float pitch, float yaw = 0);
// The race finish: a trigger pad under an arch, `width` metres across, facing the start.
Levels::EndLevelTrigger& Finish(engine::GameObject& root, engine::Vector3 position, float width = 6);
// A collect zone (a trigger `size` metres) with its floating "n / target" label.
Levels::CollectTrigger& CollectZone(engine::GameObject& root, engine::Vector3 position, engine::Vector3 size,
                                    int targetCount);
// The collectable crate template "CollectCrate": the tool book moves it but cannot delete it.
void RegisterCollectCrate();
// A collectable crate standing at `position` (its bottom); none when the template is missing.
engine::GameObject* CollectCrate(engine::GameObject& root, engine::Vector3 position);
Levels::LevelTimer& Countdown(engine::GameObject& root, float seconds);
Levels::ZombieSpawner& Spawner(engine::GameObject& root, engine::Vector3 position);

} // namespace content::levels
