#pragma once
// The ghost of a construction object that the tool book shows at its look point. It has no body: moving
// and turning set the transform directly.
#include "engine/core/Behaviour.h"
#include "game/sandbox/IMovable.h"
#include "game/sandbox/ITurnable.h"

namespace ConstructionSystem {

class PreviewObject : public engine::Behaviour, public Interfaces::IMovable, public Interfaces::ITurnable {
public:
    void MoveToPosition(engine::Vector3 position) override;
    void Turn(engine::Vector3 eulerRotation) override;
};

} // namespace ConstructionSystem
