/*
 * Adds the finish line as a further way to win, feeding the base's OnCompleteMission.
 */
#include "game/missions/RaceLevel.h"

#include "engine/core/Log.h"
#include "game/missions/EndLevelTrigger.h"

namespace Levels {

void RaceLevel::Awake() {
    // The base call connects the countdown and the collect zone; without it a race could not be
    // lost on time.
    MissionLevel::Awake();
    if (_levelTrigger)
        _levelTrigger->onPlayerTouchEvent.Add(this, &RaceLevel::OnCompleteMission);
    else
        engine::Log::Warning("Race level {0} has no finish", gameObject().name());
}

void RaceLevel::OnDestroy() {
    MissionLevel::OnDestroy();
    if (_levelTrigger)
        _levelTrigger->onPlayerTouchEvent.Remove(this, &RaceLevel::OnCompleteMission);
}

} // namespace Levels
