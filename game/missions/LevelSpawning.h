#pragma once
// What the two scene initializers share: instantiating entry `index` of a level list at the world origin,
// and the way out when the list has no such entry.
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Template;
} // namespace engine

namespace Levels {

// The new level's root; none when the list is empty or has no template at `index`: that is logged and the
// player goes back to the main menu rather than standing in an empty scene.
engine::GameObject* SpawnListEntry(const std::vector<const engine::Template*>& list, int index,
                                   std::string_view what);

} // namespace Levels
