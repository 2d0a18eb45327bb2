/*
 * Reduces a win to setting the completed flag and opening the menu, once and only while the level
 * is undecided.
 */
#include "game/missions/TutorialRaceLevel.h"

namespace Levels {

void TutorialRaceLevel::OnCompleteMission() {
    if (_isLevelLosted || _isLevelCompleted)
        return;
    _isLevelCompleted = true;
    ShowWinMenu();
}

} // namespace Levels
