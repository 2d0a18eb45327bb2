#pragma once
// The mission scene's builder: when the scene starts it instantiates the chosen daily level, or the chosen
// mission (clamped into the list; mission 0 when none was chosen), at the world origin.
#include "engine/core/Behaviour.h"

namespace Levels {

class MissionLevelInitializer : public engine::Behaviour {
public:
    void Start() override;

private:
    void SpawnLevel(int levelIndex, bool isDaily);
};

} // namespace Levels
