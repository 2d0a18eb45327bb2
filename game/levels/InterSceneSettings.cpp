/*
 * Empties all three level choices, so the isPlaying tests answer false until a level is chosen.
 */
#include "game/levels/InterSceneSettings.h"

#include "engine/core/Log.h"

namespace Management {

void InterSceneSettings::Clear() {
    engine::Log::Info("Clearing interSceneSettings");
    sandBoxLevelId.reset();
    missionLevelId.reset();
    dailyLevelId.reset();
}

} // namespace Management
