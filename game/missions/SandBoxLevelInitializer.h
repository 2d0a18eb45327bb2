#pragma once
// The sandbox scene's builder: when the scene starts it instantiates the chosen map (clamped into the list;
// map 0 when none was chosen) at the world origin.
#include "engine/core/Behaviour.h"

namespace Levels {

class SandBoxLevelInitializer : public engine::Behaviour {
public:
    void Start() override;
};

} // namespace Levels
