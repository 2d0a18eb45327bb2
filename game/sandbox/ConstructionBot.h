#pragma once
// A bot the player spawns: it never connects and never freezes.
#include "game/sandbox/ConstructionObject.h"

namespace ConstructionSystem {

class ConstructionBot : public ConstructionObject {
public:
    bool OnBeginConnect() override;
    void ChangeFreezeState() override;
};

} // namespace ConstructionSystem
