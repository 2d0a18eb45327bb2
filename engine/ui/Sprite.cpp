/*
 * Makes sprites from raw pixels, a shape test or a single colour, and hands them out as shared
 * pointers to const. Shape fills its own buffer and passes it through the size check in Create.
 */
#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace engine {

SpritePtr Sprite::Create(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                         bool repeat) {
    // The cast comes first so that the whole product is computed in size_t instead of int.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Warning("Sprite {0} has {1} bytes for {2}x{3} pixels; using plain white", name, rgba.size(),
                     width, height);
        return std::make_shared<Sprite>(std::move(name), 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255},
                                        repeat);
    }
    return std::make_shared<Sprite>(std::move(name), width, height, std::move(rgba), repeat);
}

SpritePtr Sprite::Shape(std::string name, int size, const std::function<bool(float x, float y)>& inside,
                        Color colour) {
    constexpr int kSamples = 4; // per axis
    size = std::max(1, size);
    std::vector<std::uint8_t> rgba(static_cast<size_t>(size) * size * 4, 0);
    auto channel = [](float v) {
        return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            int hits = 0;
            // Samples sit at 0.125, 0.375, 0.625 and 0.875 within the pixel on each axis, so
            // `inside` runs 16 times per pixel.
            for (int sy = 0; sy < kSamples; ++sy)
                for (int sx = 0; sx < kSamples; ++sx)
                    hits += inside(x + (sx + 0.5f) / kSamples, y + (sy + 0.5f) / kSamples) ? 1 : 0;
            if (hits == 0)
                continue;
            std::uint8_t* p = &rgba[static_cast<size_t>((y * size + x) * 4)];
            p[0] = channel(colour.r);
            p[1] = channel(colour.g);
            p[2] = channel(colour.b);
            // Coverage goes into alpha alone and the colour stays unscaled: 8 hits of 16 with an
            // alpha of 1 give 0.5 * 255 + 0.5, stored as 128.
            p[3] = channel(colour.a * static_cast<float>(hits) / (kSamples * kSamples));
        }
    return Create(std::move(name), size, size, std::move(rgba));
}

SpritePtr Sprite::Solid(std::string name, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return std::make_shared<Sprite>(std::move(name), 1, 1, std::vector<std::uint8_t>{r, g, b, a}, false);
}

} // namespace engine
