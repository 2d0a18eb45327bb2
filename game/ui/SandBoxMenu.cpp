#include "game/ui/SandBoxMenu.h"

#include "game/levels/LevelSwitchManager.h"

namespace UI {

void SandBoxMenu::OpenSandBoxLevel(int mapId) {
    StartRoutine(OpenAfterDelay(mapId));
}

// A routine of this component: it ends with the component, so a wait outliving the menu opens nothing.
engine::Routine SandBoxMenu::OpenAfterDelay(int mapId) {
    co_await engine::WaitForSeconds{_changeLevelDelay};
    if (auto* switcher = Management::LevelSwitchManager::instance())
        switcher->OpenSandBox(mapId);
}

} // namespace UI
