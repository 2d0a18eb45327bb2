#pragma once
// A pickup that a collect mission counts in its zone: the tool book can drag it but never delete it,
// and it never connects or freezes.
#include "game/sandbox/ConstructionObject.h"

namespace ConstructionSystem {

class CollectObject : public ConstructionObject {
public:
    bool OnBeginConnect() override;
    void ChangeFreezeState() override;
    void Destroy() override;
};

} // namespace ConstructionSystem
