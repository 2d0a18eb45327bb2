#pragma once
// The sandbox map picker: a map tap waits a short delay of game time, then opens that map. Each tap
// starts its own wait; one that ends after the menu was left does nothing.
#include "engine/core/Behaviour.h"
#include "engine/core/Routine.h"

namespace UI {

class SandBoxMenu : public engine::Behaviour {
public:
    // Scene data: seconds between a map tap and the scene change.
    float _changeLevelDelay = 0.3f;

    void OpenSandBoxLevel(int mapId);

private:
    engine::Routine OpenAfterDelay(int mapId);
};

} // namespace UI
