#pragma once
// The tutorial scene's race: its win only opens the win screen. No analytics, no progress, no cooldown and
// no onEnd.
#include "game/missions/RaceLevel.h"

namespace Levels {

class TutorialRaceLevel : public RaceLevel {
protected:
    void OnCompleteMission() override;
};

} // namespace Levels
