#pragma once
// A cut to be finished by a Cutter at its next step: the target, the plane through a world point with a
// world normal, and what to call when it is done. `onCut` runs once the geometry is known, before the
// pieces exist; `onCreated` once they do. Either may be empty.
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/slicing/CreationData.h"
#include "engine/slicing/CutInfo.h"

#include <any>
#include <functional>

namespace engine {

class CutTarget;

struct CutRequest {
    Ref<CutTarget> target;
    Vector3 planePoint;
    Vector3 planeNormal;
    std::function<void(const CutInfo&)> onCut;
    std::function<void(const CutInfo&, const CreationData&)> onCreated;
    std::any userData;
};

} // namespace engine
