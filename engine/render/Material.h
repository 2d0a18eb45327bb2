#pragma once
// Surface settings shared by every renderer that points at the same Material. Renderers of one template
// share its material until one of them asks for its own instance (MeshRenderer::material()).
#include "engine/core/Color.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Material {
public:
    explicit Material(Color color = Color::white(), std::string name = "Default")
        : color(color), name(name) {}

    static std::shared_ptr<Material> Create(Color color, std::string name = "Material") {
        return std::make_shared<Material>(color, std::move(name));
    }
    // The engine's white default, used by renderers that have no material.
    static const std::shared_ptr<Material>& Default();

    Color color;                     // main colour; alpha below 1 draws blended
    Color emission = Color::black(); // added to the lit colour
    float glow = 0;                  // 0..1: how much of the colour shows whatever the light (neon tubes)
    // Multiplies the colour; none: plain colour. Shared, never copied.
    std::shared_ptr<Texture> texture;
    // Metres of surface one repeat of the texture covers, laid over each face by the object's scale, so a
    // long wall and a small box show the same grain; 0: the mesh's own uvs, one repeat per unit.
    float textureScale = 0;
    std::string name;
};

} // namespace engine
