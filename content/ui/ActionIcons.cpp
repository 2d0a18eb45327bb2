/*
 * Draws the tool book's icons from small tests that say whether a point lies inside the shape.
 * Each set is made on the first call and kept in a function static, so later calls hand out the
 * same sprites.
 */
#include "content/ui/ActionIcons.h"

#include <cmath>
#include <functional>
#include <string>

namespace content::ui {

namespace {
constexpr int kSize = 64;

// A white shape on a clear ground; `inside` answers for points, y up, both in 0..64.
engine::SpritePtr Icon(const std::string& name, const std::function<bool(float x, float y)>& inside) {
    return engine::Sprite::Shape(name, kSize, inside);
}

// A bar centred on the origin, edges included. Swapping the first two arguments turns it a
// quarter, which is how the crosses below are made.
bool Bar(float along, float across, float halfLength, float halfWidth) {
    return std::abs(along) <= halfLength && std::abs(across) <= halfWidth;
}
} // namespace

engine::SpritePtr BookIcon() {
    static const engine::SpritePtr icon = Icon("ToolBookIcon", [](float x, float y) {
        const bool cover = x >= 12 && x <= 52 && y >= 8 && y <= 56;
        const bool spine = x >= 16 && x <= 20 && y >= 8 && y <= 56;
        // Cuts the page lines out of the cover: two rows in every eight, so from 12 to 52 they
        // fall at 16, 24, 32, 40 and 48.
        const bool pages = x >= 24 && x <= 48 && y >= 12 && y <= 52 && static_cast<int>(y) % 8 < 2;
        return cover && !spine && !pages;
    });
    return icon;
}

std::vector<engine::SpritePtr> ActionIcons() {
    static const std::vector<engine::SpritePtr> icons{
        Icon("SpawnIcon",
             [](float x, float y) { return Bar(x - 32, y - 32, 24, 6) || Bar(y - 32, x - 32, 24, 6); }),
        Icon("DestroyIcon",
             [](float x, float y) {
                 // Turns the axes by 45 degrees; dividing by the root of 2 keeps lengths true. The
                 // point (42, 42) gives u about 14.1 and v 0, on the middle line of the first bar.
                 const float u = (x - 32 + y - 32) / std::sqrt(2.0f),
                             v = (x - 32 - (y - 32)) / std::sqrt(2.0f);
                 return Bar(u, v, 26, 6) || Bar(v, u, 26, 6);
             }),
        Icon("MoveIcon",
             [](float x, float y) {
                 const float dx = x - 32, dy = y - 32;
                 // A cross of bars with an arrow head at each end.
                 const bool bars = Bar(dx, dy, 20, 3.5f) || Bar(dy, dx, 20, 3.5f);
                 const float ax = std::abs(dx), ay = std::abs(dy);
                 // A triangle 12 to each side at 18 from the centre, narrowing to a point at 30.
                 // It starts before the bar ends at 20, so no gap shows between them.
                 const bool headsX = ax >= 18 && ax <= 30 && ay <= 30 - ax;
                 const bool headsY = ay >= 18 && ay <= 30 && ax <= 30 - ay;
                 return bars || headsX || headsY;
             }),
    };
    return icons;
}

} // namespace content::ui
