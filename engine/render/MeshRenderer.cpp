#include "engine/render/MeshRenderer.h"

namespace engine {

Material& MeshRenderer::material() {
    // A new sharedMaterial assigned after the first instance is instanced again.
    if (!_instance || _instance != sharedMaterial) {
        _instance = std::make_shared<Material>(drawnMaterial());
        _instance->name += " (Instance)";
        sharedMaterial = _instance;
    }
    return *_instance;
}

} // namespace engine
