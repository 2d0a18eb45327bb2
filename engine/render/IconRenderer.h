#pragma once
// Draws meshes into a small square picture on the CPU, the same with every backend (the null backend of
// tests included): a three-quarter view from the front right and above, fitted to the parts' bounds, flat
// shaded by one light, on a transparent background. Menus show the pictures as item icons.
#include "engine/core/Color.h"
#include "engine/core/Matrix4x4.h"

#include <cstdint>
#include <vector>

namespace engine {

class Mesh;

struct IconPart {
    const Mesh* mesh = nullptr; // not owned; parts without a mesh are skipped
    Matrix4x4 model;            // mesh space to the icon's world space
    Color color = Color::white();
};

class IconRenderer {
public:
    // RGBA8 pixels, `size` x `size`, rows bottom to top (as Sprite takes them); transparent when there is
    // nothing to draw.
    static std::vector<std::uint8_t> Render(const std::vector<IconPart>& parts, int size);
};

} // namespace engine
