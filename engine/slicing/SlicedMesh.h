#pragma once
// The two closed halves of a cut mesh, in the space the plane was given in. `above` lies on the side the
// plane's normal points to.
#include "engine/render/Mesh.h"

#include <memory>

namespace engine {

struct SlicedMesh {
    std::shared_ptr<Mesh> above;
    std::shared_ptr<Mesh> below;
};

} // namespace engine
