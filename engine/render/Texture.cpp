/*
 * Stores RGBA8 pixels and reaches them through wrapped coordinates, so positions outside the
 * picture land back inside it. Procedural builds a kind at its first request and keeps it for the
 * life of the process.
 */
#include "engine/render/Texture.h"

#include "engine/core/Mathf.h"

#include <algorithm>
#include <cmath>
#include <iterator>

namespace engine {

namespace {
int Wrap(int i, int n) {
    // C++ remainders keep the sign of i, so n is added: for n = 4, -1 gives -1 and then 3, while 4
    // gives 0.
    return ((i % n) + n) % n;
}

std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(Mathf::Clamp01(v) * 255.0f));
}
} // namespace

Texture::Texture(int width, int height)
    : _width(std::max(1, width)), _height(std::max(1, height)),
      _pixels(static_cast<size_t>(_width) * _height * 4, 255) {}

Color Texture::GetPixel(int x, int y) const {
    const std::uint8_t* p = &_pixels[(static_cast<size_t>(Wrap(y, _height)) * _width + Wrap(x, _width)) * 4];
    return Color::FromRGBA8(p[0], p[1], p[2], p[3]);
}

// Leaves the version alone; call MarkChanged after editing so that the GL backend uploads the
// picture again.
void Texture::SetPixel(int x, int y, Color c) {
    std::uint8_t* p = &_pixels[(static_cast<size_t>(Wrap(y, _height)) * _width + Wrap(x, _width)) * 4];
    p[0] = Byte(c.r), p[1] = Byte(c.g), p[2] = Byte(c.b), p[3] = Byte(c.a);
}

Color Texture::Sample(Vector2 uv) const {
    // Uses floor, not truncation: at width 4, u = -0.1 gives -0.4, then -1, which wraps to pixel 3
    // instead of 0.
    return GetPixel(static_cast<int>(std::floor(uv.x * _width)),
                    static_cast<int>(std::floor(uv.y * _height)));
}

std::shared_ptr<Texture> Texture::Procedural(TextureType type) {
    using Make = std::shared_ptr<Texture> (*)();
    // Entries must stay in TextureType order, as the enum value is the index; values past the end
    // become Noise.
    static const Make make[] = {[] { return Grid(); }, [] { return Checker(); }, [] { return Noise(); },
                                [] { return Wood(); },
                                [] {
                                    return Metal();
                                }};
    static std::shared_ptr<Texture> cache[std::size(make)];
    auto index = static_cast<size_t>(type);
    if (index >= std::size(make))
        index = static_cast<size_t>(TextureType::Noise);
    if (!cache[index])
        cache[index] = make[index]();
    return cache[index];
}

} // namespace engine
