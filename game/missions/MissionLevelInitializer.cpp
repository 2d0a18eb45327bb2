/*
 * Chooses which list and index the scene is built from, then leaves the instantiating to
 * SpawnListEntry. A daily level takes precedence over any mission id.
 */
#include "game/missions/MissionLevelInitializer.h"

#include "engine/core/Log.h"
#include "game/levels/InterSceneSettings.h"
#include "game/levels/LevelsData.h"
#include "game/missions/LevelSpawning.h"

#include <algorithm>

namespace Levels {

using Management::InterSceneSettings;
using Management::LevelsData;

void MissionLevelInitializer::Start() {
    if (InterSceneSettings::isPlayingDaily()) {
        // The scene switcher draws the id below the number of daily levels.
        SpawnLevel(*InterSceneSettings::dailyLevelId, true);
        return;
    }
    int id = InterSceneSettings::missionLevelId.value_or(0);
    const int count = LevelsData::instance() ? LevelsData::instance()->missionLevelsCount() : 0;
    // The outer max has the last word. With 10 missions, id 12 becomes 9 and -1 becomes 0; with
    // none, min gives -1 and max brings it back to 0, leaving SpawnLevel or SpawnListEntry to
    // report the failure.
    id = std::max(std::min(id, count - 1), 0);
    SpawnLevel(id, false);
}

void MissionLevelInitializer::SpawnLevel(int levelIndex, bool isDaily) {
    auto* data = LevelsData::instance();
    if (!data || !data->levels) {
        engine::Log::Error("No level lists to build the mission from");
        return;
    }
    const auto& list = isDaily ? data->levels->dailyLevels : data->levels->missionLevels;
    SpawnListEntry(list, levelIndex, isDaily ? "daily level" : "mission");
}

} // namespace Levels
