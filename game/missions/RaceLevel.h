#pragma once
// A race: touching the finish wins it.
#include "game/missions/MissionLevel.h"

namespace Levels {

class EndLevelTrigger;

class RaceLevel : public MissionLevel {
public:
    // Level data: the finish; required.
    engine::Ref<EndLevelTrigger> _levelTrigger;

    void Awake() override;
    void OnDestroy() override;
};

} // namespace Levels
