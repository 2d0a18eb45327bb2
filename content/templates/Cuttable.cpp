/*
 * Tags each mesh below a root with a cut target that leads back to that root.
 */
#include "content/templates/Cuttable.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/slicing/CutTarget.h"

namespace content {

void MakeCuttable(engine::GameObject& root, bool solidPartsOnly) {
    for (auto* renderer : root.GetComponentsInChildren<engine::MeshRenderer>(true)) {
        auto& part = renderer->gameObject();
        // A part that already has a target keeps the root it names, so a second call adds no
        // duplicates.
        if (part.GetComponent<engine::CutTarget>() ||
            (solidPartsOnly && !part.GetComponent<engine::Collider>()))
            continue;
        part.AddComponent<engine::CutTarget>().root = &root;
    }
}

} // namespace content
