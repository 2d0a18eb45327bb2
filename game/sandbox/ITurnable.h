#pragma once
// What the tool book turns each frame: a real construction object or its preview ghost.
#include "engine/core/Vector3.h"

namespace Interfaces {

class ITurnable {
public:
    virtual ~ITurnable() = default;
    // The target rotation as Euler angles in degrees (the engine's convention), world space.
    virtual void Turn(engine::Vector3 eulerRotation) = 0;
};

} // namespace Interfaces
