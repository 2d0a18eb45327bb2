#pragma once
// An RGBA8 picture that materials lay over their surfaces, multiplying their colour. Textures are shared
// through shared_ptr; the GL backend uploads one once (with mipmaps, repeating) and again whenever its
// version changes. Procedural() hands out one cached texture per kind, generated on first use, so a map
// full of crates shares a single wooden picture. The kinds are greyish and seamless: they tint the
// material's colour with surface detail and repeat without visible edges.
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

enum class TextureType { Grid, Checker, Noise, Wood, Metal };

class Texture {
public:
    // A white picture; sizes below 1 count as 1.
    Texture(int width, int height);

    int width() const { return _width; }
    int height() const { return _height; }
    // Rows from v = 0 upwards, four bytes a pixel.
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    Color GetPixel(int x, int y) const;
    // Coordinates wrap around.
    void SetPixel(int x, int y, Color color);
    // The nearest pixel at `uv`, repeating outside 0..1.
    Color Sample(Vector2 uv) const;
    void MarkChanged() { ++_version; }
    unsigned version() const { return _version; }

    // New procedural pictures, `size` pixels square.
    static std::shared_ptr<Texture> Grid(int size = 256);    // a cell with a darker border line
    static std::shared_ptr<Texture> Checker(int size = 256); // two by two checks
    static std::shared_ptr<Texture> Noise(int size = 256);   // mottled, like plaster or concrete
    static std::shared_ptr<Texture> Wood(int size = 256);    // four boards along u with grain and seams
    static std::shared_ptr<Texture> Metal(int size = 256);   // brushed along u, ribs near v = 0 and 1
    // The shared default-size texture of a kind; do not edit it.
    static std::shared_ptr<Texture> Procedural(TextureType type);

private:
    int _width, _height;
    std::vector<std::uint8_t> _pixels;
    unsigned _version = 0;
};

} // namespace engine
