#pragma once
// Marks the mesh of this object's MeshRenderer as cuttable. `root` names the object the mesh belongs to
// (a character or a prop whose visuals are children), or none.
#include "engine/core/Behaviour.h"

namespace engine {

class MeshRenderer;

class CutTarget : public Behaviour {
public:
    Ref<GameObject> root;

    // The renderer whose mesh a cut splits (on this object), or none.
    MeshRenderer* meshRenderer() const;
};

} // namespace engine
