#pragma once
#include <vector>

namespace engine {
class Template;
}

namespace Management {

// The level lists asset; its lists are content data. Templates are registered for the whole run.
struct LevelsHandler {
    std::vector<const engine::Template*> sandBoxLevels;
    // Roots carry the mission level component; a mission's id is its index, in play order.
    std::vector<const engine::Template*> missionLevels;
    std::vector<const engine::Template*> dailyLevels;
};

} // namespace Management
