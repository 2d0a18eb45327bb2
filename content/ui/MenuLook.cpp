/*
 * Paints the menu's pictures into memory buffers and stacks panels into a carousel card. Each
 * sprite function fills a square RGBA buffer through Put, with Disc giving the round shapes, and
 * hands it to Sprite::Create. The result is held in a function-local static, so the painting runs
 * on the first call and later calls return the same sprite.
 */
#include "content/ui/MenuLook.h"

#include "content/ui/UiFactory.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace content::ui {

namespace {
using Pixels = std::vector<std::uint8_t>;

// Pixels are packed row by row, four bytes each: with size 64, pixel (3, 2) starts at byte (2 * 64
// + 3) * 4 = 524. Nothing is clamped, so x and y must lie in 0..size-1 and the channels in 0..1.
// The cast truncates: 0.17 becomes 43.
void Put(Pixels& pixels, int size, int x, int y, engine::Color c) {
    auto* p = &pixels[(static_cast<std::size_t>(y) * size + x) * 4];
    p[0] = static_cast<std::uint8_t>(c.r * 255);
    p[1] = static_cast<std::uint8_t>(c.g * 255);
    p[2] = static_cast<std::uint8_t>(c.b * 255);
    p[3] = static_cast<std::uint8_t>(c.a * 255);
}

// Coverage of a disc of radius r around the centre at pixel (x, y), softened over one pixel.
float Disc(int x, int y, float cx, float cy, float r) {
    // The 0.5 samples the pixel's middle. With r = 30, a distance up to 29.5 gives 1, 30 gives
    // 0.5, and 30.5 or more gives 0.
    float d = std::hypot(x + 0.5f - cx, y + 0.5f - cy);
    return std::clamp(r - d + 0.5f, 0.0f, 1.0f);
}
} // namespace

engine::SpritePtr StripesSprite() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 64;
        Pixels pixels(size * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                // The pattern repeats every 32 steps of x + y, and 64 is a multiple of 32, so
                // neighbouring copies of the tile join without a seam.
                bool light = ((x + y) / 16) % 2 == 0;
                Put(pixels, size, x, y,
                    light ? engine::Color{0.17f, 0.24f, 0.42f, 1} : engine::Color{0.14f, 0.2f, 0.36f, 1});
            }
        return engine::Sprite::Create("MenuStripes", size, size, std::move(pixels), true);
    }();
    return sprite;
}

engine::SpritePtr CookieSprite() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 128;
        const float c = size / 2.0f;
        const float chips[][2] = {{40, 44}, {78, 36}, {90, 74}, {52, 86}, {64, 60}, {30, 70}, {86, 98}};
        Pixels pixels(size * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x) {
                float body = Disc(x, y, c, c, 60);
                engine::Color color{0.84f, 0.6f, 0.32f, body};
                // A chip covers the pixels closer than 7 to its middle, with a hard edge. It keeps
                // the body's alpha, so it can't paint outside the cookie.
                for (auto& chip : chips)
                    if (Disc(x, y, chip[0], chip[1], 7) > 0.5f)
                        color = {0.35f, 0.2f, 0.1f, body};
                Put(pixels, size, x, y, color);
            }
        return engine::Sprite::Create("Cookie", size, size, std::move(pixels));
    }();
    return sprite;
}

engine::SpritePtr DiscSprite() {
    static engine::SpritePtr sprite = [] {
        constexpr int size = 64;
        Pixels pixels(size * size * 4);
        for (int y = 0; y < size; ++y)
            for (int x = 0; x < size; ++x)
                Put(pixels, size, x, y, {1, 1, 1, Disc(x, y, 32, 32, 30)});
        return engine::Sprite::Create("Disc", size, size, std::move(pixels));
    }();
    return sprite;
}

engine::Button& MakeCard(engine::RectTransform& parent, const std::string& name, const std::string& title,
                         const std::string& subtitle, engine::Vector2 position, engine::Color color) {
    const engine::Vector2 size{500, 420};
    auto& card = MakePanel(parent, name, anchor::center, size, position, color);
    auto& shadow = MakePanel(card, name + "Shadow", anchor::center, size, {10, -12}, {0, 0, 0, 0.35f});
    auto& face = MakePanel(card, name + "Face", anchor::center, size, {}, color);
    // Face, shadow and band ignore raycasts so that a tap reaches the card's own image, on the
    // object that carries the Button.
    face.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    shadow.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    engine::Color band{color.r * 0.7f, color.g * 0.7f, color.b * 0.7f, 1};
    // An offset of 65, half the band's height of 130, rests its lower edge on the face's lower
    // edge.
    auto& bottom = MakePanel(face, name + "Band", anchor::bottom, {size.x, 130}, {0, 65}, band);
    bottom.gameObject().GetComponent<engine::Image>()->raycastTarget = false;
    MakeText(face, name + "Label", title, anchor::center, {480, 120}, {0, 60}, 64);
    MakeText(bottom, name + "Subtitle", subtitle, anchor::center, {480, 110}, {}, 34);
    // The card's own image only catches taps; the face draws it.
    card.gameObject().GetComponent<engine::Image>()->color = {0, 0, 0, 0};
    return card.gameObject().AddComponent<engine::Button>();
}

} // namespace content::ui
