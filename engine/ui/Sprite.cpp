#include "engine/ui/Sprite.h"

#include "engine/core/Log.h"

namespace engine {

SpritePtr Sprite::Create(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                         bool repeat) {
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Warning("Sprite {0} has {1} bytes for {2}x{3} pixels; using plain white", name, rgba.size(),
                     width, height);
        return std::make_shared<Sprite>(std::move(name), 1, 1, std::vector<std::uint8_t>{255, 255, 255, 255},
                                        repeat);
    }
    return std::make_shared<Sprite>(std::move(name), width, height, std::move(rgba), repeat);
}

SpritePtr Sprite::Solid(std::string name, std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a) {
    return std::make_shared<Sprite>(std::move(name), 1, 1, std::vector<std::uint8_t>{r, g, b, a}, false);
}

} // namespace engine
