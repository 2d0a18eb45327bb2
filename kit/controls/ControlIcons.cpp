/*
 * Draws each icon from a point test that says whether a pixel position lies inside the shape. A
 * getter's first call runs the test through Made, which builds and registers the sprite; a
 * function-local static then hands the same sprite to later calls. Coordinates are in pixels with
 * y growing upward, so shapes are centred on 32 in the small icons and on 64 in the round faces.
 */
#include "kit/controls/ControlIcons.h"

#include "engine/ui/SpriteRegistry.h"

#include <cmath>
#include <functional>
#include <string>

namespace kit::ControlIcons {

namespace {
constexpr int kIcon = 64, kFace = 128;

engine::SpritePtr Made(const std::string& name, int size, const std::function<bool(float, float)>& inside) {
    auto sprite = engine::Sprite::Shape(name, size, inside);
    engine::SpriteRegistry::Register(sprite);
    return sprite;
}

float Distance(float x, float y, float cx, float cy) {
    return std::hypot(x - cx, y - cy);
}

// A triangle pointing along (dx, dy) from the icon's centre: its tip `reach` ahead, its base `reach`
// behind and `half` to each side.
bool Triangle(float x, float y, float dx, float dy, float reach, float half) {
    // Splits the offset from the centre into a part along the direction and a part across it,
    // which needs (dx, dy) to be of unit length. The allowed width shrinks linearly: with reach 20
    // and half 24 it is 24 at the base, 12 at the centre and 0 at the tip.
    const float along = (x - 32) * dx + (y - 32) * dy, across = std::abs((x - 32) * -dy + (y - 32) * dx);
    return along >= -reach && along <= reach && across <= half * (reach - along) / (2 * reach);
}

engine::SpritePtr Pointer(const std::string& name, float dx, float dy) {
    return Made(name, kIcon, [dx, dy](float x, float y) { return Triangle(x, y, dx, dy, 20, 24); });
}
} // namespace

engine::SpritePtr Disc() {
    // Radius 63 round the centre of a 128 pixel square keeps the edge just inside the picture.
    static const auto sprite =
        Made("ControlDisc", kFace, [](float x, float y) { return Distance(x, y, 64, 64) <= 63; });
    return sprite;
}

engine::SpritePtr Rim() {
    static const auto sprite = Made("ControlRim", kFace, [](float x, float y) {
        const float d = Distance(x, y, 64, 64);
        // The outer radius equals the disc's, so the six pixel band lies on the disc's border when
        // both are drawn at one size.
        return d <= 63 && d >= 57;
    });
    return sprite;
}

engine::SpritePtr Jump() {
    static const auto sprite = Made("JumpIcon", kIcon, [](float x, float y) {
        const bool head = y >= 34 && y <= 58 && std::abs(x - 32) <= (58 - y) * 0.9f;
        // The stem runs up to 36 while the head starts at 34, so the two overlap and no seam
        // shows.
        const bool stem = y >= 18 && y < 36 && std::abs(x - 32) <= 6;
        const bool ground = y >= 6 && y <= 12 && std::abs(x - 32) <= 22;
        return head || stem || ground;
    });
    return sprite;
}

engine::SpritePtr Use() {
    static const auto sprite = Made("UseIcon", kIcon, [](float x, float y) {
        const float d = Distance(x, y, 32, 32);
        const bool ring = d <= 22 && d >= 17;
        // The ticks run from 10 to 30 pixels out and so cross the ring, which lies between 17 and
        // 22.
        const bool ticks = (std::abs(x - 32) <= 3 && std::abs(y - 32) >= 10 && std::abs(y - 32) <= 30) ||
                           (std::abs(y - 32) <= 3 && std::abs(x - 32) >= 10 && std::abs(x - 32) <= 30);
        return ring || ticks || d <= 4;
    });
    return sprite;
}

namespace {
// Four ticks round a dot; `grow` widens every stroke, for the dark edge drawn under the white mark.
engine::SpritePtr ReticleShape(const std::string& name, float grow) {
    return Made(name, kIcon, [grow](float x, float y) {
        const float dx = std::abs(x - 32), dy = std::abs(y - 32);
        // Growing lowers near and raises far, so a tick spreads at both ends as well as sideways.
        // With grow 2 it covers 9 to 28 instead of 11 to 26, leaving a two pixel border round the
        // plain mark.
        const float half = 2.5f + grow, near = 11 - grow, far = 26 + grow;
        const bool ticks = (dx <= half && dy >= near && dy <= far) || (dy <= half && dx >= near && dx <= far);
        return ticks || Distance(x, y, 32, 32) <= 3.5f + grow;
    });
}
} // namespace

engine::SpritePtr Reticle() {
    static const auto sprite = ReticleShape("ReticleIcon", 0);
    return sprite;
}

engine::SpritePtr ReticleEdge() {
    static const auto sprite = ReticleShape("ReticleEdgeIcon", 2);
    return sprite;
}

engine::SpritePtr Gas() {
    static const auto sprite = Pointer("GasIcon", 0, 1);
    return sprite;
}

engine::SpritePtr Brake() {
    static const auto sprite = Pointer("BrakeIcon", 0, -1);
    return sprite;
}

engine::SpritePtr Left() {
    static const auto sprite = Pointer("LeftIcon", -1, 0);
    return sprite;
}

engine::SpritePtr Right() {
    static const auto sprite = Pointer("RightIcon", 1, 0);
    return sprite;
}

// Side on: a body, a cabin with a window, two wheels standing clear of the body.
engine::SpritePtr Car() {
    static const auto sprite = Made("CarIcon", kIcon, [](float x, float y) {
        const float back = Distance(x, y, 18, 20), front = Distance(x, y, 46, 20);
        const bool wheel = back <= 7 || front <= 7;
        // A three pixel ring round each wheel, cut out of the body so that the wheels stay
        // distinct in a single-colour icon.
        const bool gap = (back > 7 && back <= 10) || (front > 7 && front <= 10);
        const bool body = x >= 4 && x <= 60 && y >= 18 && y <= 32;
        // Both sides lean inward with height: the cabin spans about 16 to 48 at its foot and 23 to
        // 39.6 at the roof.
        const bool cabin = y > 32 && y <= 46 && x >= 16 + (y - 32) * 0.5f && x <= 48 - (y - 32) * 0.6f;
        const bool window = y > 35 && y <= 43 && x >= 22 + (y - 35) * 0.5f && x <= 42 - (y - 35) * 0.6f &&
                            std::abs(x - 32) > 1.5f;
        // The wheel test comes first, because the cut-outs apply to the body and cabin alone.
        return wheel || ((body || cabin) && !gap && !window);
    });
    return sprite;
}

} // namespace kit::ControlIcons
