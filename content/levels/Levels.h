#pragma once
// The mission and daily level templates, in play order.
#include <vector>

namespace engine {
class Template;
}

namespace content::levels {

void RegisterLevelTemplates();
std::vector<const engine::Template*> MissionLevels();
std::vector<const engine::Template*> DailyLevels();

} // namespace content::levels
