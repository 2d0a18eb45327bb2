/*
 * Picks the sandbox map chosen before the scene loaded, or map 0 when none was chosen.
 */
#include "game/missions/SandBoxLevelInitializer.h"

#include "engine/core/Log.h"
#include "game/levels/InterSceneSettings.h"
#include "game/levels/LevelsData.h"
#include "game/missions/LevelSpawning.h"

#include <algorithm>

namespace Levels {

void SandBoxLevelInitializer::Start() {
    auto* data = Management::LevelsData::instance();
    if (!data || !data->levels) {
        engine::Log::Error("No level lists to build the sandbox map from");
        return;
    }
    const auto& maps = data->levels->sandBoxLevels;
    int id = Management::InterSceneSettings::sandBoxLevelId.value_or(0);
    // std::clamp needs its low bound not above its high one, so an empty list's -1 is raised to 0.
    // With 4 maps, id 7 becomes 3.
    id = std::clamp(id, 0, std::max(static_cast<int>(maps.size()) - 1, 0));
    SpawnListEntry(maps, id, "sandbox map");
}

} // namespace Levels
