#pragma once
// The sandbox maps, in the order of the main menu's map picker: 0 "OpenField" (a grid floor with a few ramps
// and things to knock over), 1 "TownBlock" (streets between buildings, with ramps, walls and stairs), 2
// "HillArena" (a walled round arena of hills). Each map template builds its ground, sun, bounding walls and
// props; the sky colour and the player's spawn point come with it here.
#include "engine/core/Color.h"
#include "engine/core/Vector3.h"

#include <optional>
#include <vector>

namespace engine {
class Template;
}

namespace content {

struct SandboxMap {
    const char* templateName;
    engine::Color sky;
    engine::Vector3 spawn; // the player's feet
    float spawnYaw;        // degrees
};

void RegisterSandboxMaps();
// The map templates by id, for the level lists.
std::vector<const engine::Template*> SandboxMapTemplates();
// The map of that id; a missing or unknown id is logged and gives map 0, so the player never lands nowhere.
const SandboxMap& SandboxMapFor(std::optional<int> id);

} // namespace content
