#pragma once
// The builders of the sandbox map templates, one per file.
namespace engine {
class GameObject;
}

namespace content::maps {

void OpenField(engine::GameObject& map);
void TownBlock(engine::GameObject& map);
void HillArena(engine::GameObject& map);

} // namespace content::maps
