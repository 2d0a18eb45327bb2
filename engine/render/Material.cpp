/*
 * Creates the shared default material on first use and keeps it.
 */
#include "engine/render/Material.h"

namespace engine {

const std::shared_ptr<Material>& Material::Default() {
    static const std::shared_ptr<Material> material = Create(Color::white(), "Default");
    return material;
}

} // namespace engine
