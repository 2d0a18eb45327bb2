/*
 * Fills the tile container from one template when the scene starts. The level data decides each
 * tile's look, and playable tiles get a click handler that asks the level switcher for their
 * mission.
 */
#include "game/ui/MissionMenu.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Object.h"
#include "game/levels/LevelSwitchManager.h"
#include "game/levels/LevelsData.h"
#include "game/ui/LevelButton.h"

namespace UI {

using Management::LevelsData;
using Management::LevelSwitchManager;

void MissionMenu::Start() {
    if (!_levelButtonsContainer || !_levelButtonTemplate) {
        engine::Log::Warning("MissionMenu on {0} has no tile template or container", gameObject().name());
        return;
    }
    // A container that already has children is left as it is, neither added to nor bound.
    if (_levelButtonsContainer->transform().childCount() > 0)
        return;
    for (int i = 0; i < _levelButtonsCount; ++i) {
        auto* levels = LevelsData::instance();
        const int count = levels ? levels->missionLevelsCount() : 0;
        const int progress = levels ? levels->levelProgress() : 0;
        auto* tile = engine::Instantiate(*_levelButtonTemplate, &_levelButtonsContainer->transform());
        if (!tile)
            continue;
        if (!tileNamePrefix.empty())
            tile->SetName(tileNamePrefix + std::to_string(i));
        auto* button = tile->GetComponent<LevelButton>();
        if (!button)
            continue;
        // With progress 2 and 5 missions, tiles 1 to 3 are open, 4 and 5 are locked, and 6 onward
        // lie past the last mission.
        button->SetVisual(i + 1, i <= progress, i < count);
        // Without level data the count is 0, so no tile becomes clickable. The handler copies i,
        // so each tile keeps its own mission.
        if (i < count && i <= progress && button->button())
            button->button()->onClick.Add(button, "open mission", [i] {
                if (auto* switcher = LevelSwitchManager::instance())
                    switcher->OpenMission(i);
            });
    }
}

} // namespace UI
