#pragma once
// What the tool book moves each frame: a real construction object or its preview ghost.
#include "engine/core/Vector3.h"

namespace Interfaces {

class IMovable {
public:
    virtual ~IMovable() = default;
    // `position` in world space.
    virtual void MoveToPosition(engine::Vector3 position) = 0;
};

} // namespace Interfaces
