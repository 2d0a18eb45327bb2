#pragma once
// An image the UI draws: RGBA8 pixels made in code (procedural icons, tile backgrounds). Immutable once
// made; shared between the images that show it. The renderer uploads it on first use.
#include "engine/core/Color.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Sprite;
using SpritePtr = std::shared_ptr<const Sprite>;

class Sprite {
public:
    // `rgba` holds width*height*4 bytes, rows bottom to top; a wrong size gives a log line and a white 1x1.
    static SpritePtr Create(std::string name, int width, int height, std::vector<std::uint8_t> rgba,
                            bool repeat = false);
    // A `size` x `size` picture of a shape in `colour` on a clear ground: `inside` answers for points in
    // pixels (0..size, y up); each pixel takes the share of 4x4 points inside it, so edges are smooth.
    static SpritePtr Shape(std::string name, int size, const std::function<bool(float x, float y)>& inside,
                           Color colour = Color::white());
    // A 1x1 sprite of one colour (0..255 channels).
    static SpritePtr Solid(std::string name, std::uint8_t r, std::uint8_t g, std::uint8_t b,
                           std::uint8_t a = 255);

    const std::string& name() const { return _name; }
    int width() const { return _width; }
    int height() const { return _height; }
    const std::vector<std::uint8_t>& pixels() const { return _pixels; }
    // Sampled with wrap-around (for scrolling raw images) rather than clamped at the edges.
    bool repeat() const { return _repeat; }

    Sprite(std::string name, int width, int height, std::vector<std::uint8_t> rgba, bool repeat)
        : _name(std::move(name)), _width(width), _height(height), _pixels(std::move(rgba)), _repeat(repeat) {}

private:
    std::string _name;
    int _width;
    int _height;
    std::vector<std::uint8_t> _pixels;
    bool _repeat;
};

} // namespace engine
