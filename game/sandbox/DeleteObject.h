#pragma once
// An object the tool book can delete but never drag or turn (its layers still change while it is
// grabbed); it never connects or freezes.
#include "game/sandbox/ConstructionObject.h"

namespace ConstructionSystem {

class DeleteObject : public ConstructionObject {
public:
    bool OnBeginConnect() override;
    void ChangeFreezeState() override;
    void MoveToPosition(engine::Vector3 position) override;
    void Turn(engine::Vector3 eulerRotation) override;
};

} // namespace ConstructionSystem
