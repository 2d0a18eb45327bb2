#pragma once
// The sandbox maps, in the order of the main menu's map picker: 0 "OpenField" (a grid floor with a few ramps
// and things to knock over), 1 "TownBlock" (streets between buildings, with ramps, walls and stairs), 2
// "HillArena" (a walled round arena of hills). Each map template builds its ground, sun, sky, the player's
// spawn point, bounding walls and props.
#include <vector>

namespace engine {
class Template;
}

namespace content {

void RegisterSandboxMaps();
// The map templates by id, for the level lists.
std::vector<const engine::Template*> SandboxMapTemplates();

} // namespace content
