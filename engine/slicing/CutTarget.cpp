/*
 * Looks the renderer up anew on each call; nothing is cached.
 */
#include "engine/slicing/CutTarget.h"

#include "engine/render/MeshRenderer.h"

namespace engine {

MeshRenderer* CutTarget::meshRenderer() const {
    return GetComponent<MeshRenderer>();
}

} // namespace engine
