#pragma once
// What a finished cut reports to its callbacks: the target that was cut and the plane, in world space.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

#include <any>

namespace engine {

class CutTarget;

struct CutInfo {
    Ref<CutTarget> target;
    Vector3 planePoint;
    Vector3 planeNormal; // unit length; the first created piece lies on the side it points to
    std::any userData;   // as given with the request
};

} // namespace engine
