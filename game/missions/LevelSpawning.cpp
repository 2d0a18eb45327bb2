/*
 * Checks the index and the template before instantiating, so both kinds of unusable entry leave by
 * the same path.
 */
#include "game/missions/LevelSpawning.h"

#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/levels/LevelSwitchManager.h"

namespace Levels {

engine::GameObject* SpawnListEntry(const std::vector<const engine::Template*>& list, int index,
                                   std::string_view what) {
    // The sign is tested before the index is cast to size_t. In an empty list even index 0 fails,
    // since 0 < 0 is false.
    const bool inList = index >= 0 && index < static_cast<int>(list.size());
    const engine::Template* chosen = inList ? list[static_cast<size_t>(index)] : nullptr;
    if (!chosen) {
        engine::Log::Error("There is no {0} {1} among {2}; back to the main menu", what, index, list.size());
        // Without a switcher the failure is only logged.
        if (auto* switcher = Management::LevelSwitchManager::instance())
            switcher->OpenMainMenu();
        return nullptr;
    }
    return engine::Instantiate(*chosen, engine::Vector3(), engine::Quaternion::identity());
}

} // namespace Levels
